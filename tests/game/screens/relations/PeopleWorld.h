/*
 * Starts a life on the relations tab and gives tests the means to press widgets, find a
 * character's card or panel, and set feelings and action points directly. StartOnTheRelationsTab
 * comes first, because the other helpers use the hero, the life and the screens without checking
 * them. The finders read the screens and the notification stack afresh on each call, so a test
 * asks again after a change and does not keep an old list. Analytics events go to a recorder from
 * construction to destruction.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/events/gameevents/GameEventInstance.h"
#include "game/events/gameevents/GameEventsManager.h"
#include "game/events/outcomes/Outcome.h"
#include "game/life/creatures/Npc.h"
#include "game/life/economy/ActionPointsStat.h"
#include "game/life/economy/MoneyController.h"
#include "game/life/relations/Relation.h"
#include "game/life/relations/RelationInfo.h"
#include "game/life/relations/RelationsController.h"
#include "game/life/skills/SkillsProfileComponent.h"
#include "game/life/social/FriendshipAndRomance.h"
#include "game/life/social/FriendshipStat.h"
#include "game/life/social/RomanceStat.h"
#include "game/screens/events/GameEventPanel.h"
#include "game/screens/events/OutcomeButton.h"
#include "game/screens/interactions/GameEventCard.h"
#include "game/screens/interactions/InteractionsPanel.h"
#include "game/screens/relations/NpcCard.h"
#include "game/screens/relations/NpcDetailsPanel.h"
#include "game/screens/relations/RelationsScreen.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalyticsSink.h"
#include "tests/game/screens/GameScreensWorld.h"

namespace project::testing {

// A life begun on the main screens with the relations tab chosen, the year's first events answered;
// the player reaches the people of the hero's life through the cards and panels.
class PeopleWorld : public GameScreensWorld {
 protected:
  // The recorder is created by its member initializer, which runs before this body. Installing it
  // here, ahead of the life, means that events sent while the life starts are recorded too.
  PeopleWorld() { platform::Analytics::Use(analytics); }
  // The sink is set through a static call and would outlast the fixture; without this, later tests
  // would go on reporting into this recorder.
  ~PeopleWorld() override { platform::Analytics::Use(nullptr); }

  // The events are answered before the tab is tapped, since their panels lie over the main
  // screens.
  void StartOnTheRelationsTab() {
    StartLifeOnTheMainScreens();
    AnswerEventsOnTheirPanels();
    Tap("Main/Tabs/Relations");
  }
  using GameScreensWorld::Tap;
  // Settling after the tap lets a test check the effect of the press on its very next line.
  void Press(const platform::SceneObject& object) {
    Tap(object);
    Settle();
  }
  template <class T>
  void Press(const platform::SceneReference<T>& widget) {
    // An unset widget fails here with a message instead of being dereferenced. The ASSERT returns
    // from this helper only, so the test itself goes on.
    ASSERT_NE(widget.Get(), nullptr);
    Press(*widget.Get()->GetSceneObject());
  }

  std::shared_ptr<RelationsScreen> Relations() { return Screens().GetInstance<RelationsScreen>(core::UiElementType::Relations); }
  // The stack holds this panel under a wider type. The result is null both when the reference is
  // empty and when it leads to some other type, and callers use it unchecked.
  std::shared_ptr<NpcDetailsPanel> Details() const { return std::dynamic_pointer_cast<NpcDetailsPanel>(Stack()->npcDetailsPanel.Get()); }
  std::shared_ptr<InteractionsPanel> Interactions() const { return std::dynamic_pointer_cast<InteractionsPanel>(Stack()->interactionsPanel.Get()); }
  std::shared_ptr<GameEventPanel> EventPanel() const { return Stack()->gameEventPanel.Get(); }
  std::shared_ptr<GameEventInstance> CurrentEvent() const { return life->Events()->CurrentInstance(); }

  // Cards come in the order of the group's children, which is what lets tests compare the order of
  // the list; children of other types are passed over.
  std::vector<std::shared_ptr<NpcCard>> Cards() {
    std::vector<std::shared_ptr<NpcCard>> cards;
    for (const auto& child : Relations()->npcsGroup.Get()->Children())
      if (const auto card = std::dynamic_pointer_cast<NpcCard>(child)) cards.push_back(card);
    return cards;
  }
  // "<full name> / <relation>" of each card, as the player reads them.
  std::vector<std::string> CardTexts() {
    std::vector<std::string> texts;
    for (const auto& card : Cards()) texts.push_back(card->NameAgeText.Get()->GetText() + " / " + card->RelationText.Get()->GetText());
    return texts;
  }
  static std::string CardText(const Npc& npc, const std::string& relation) { return npc.FullName() + " / " + relation; }
  // Matches by address, so two characters with the same name are not confused. Null means that the
  // character is not listed, which tests use to see that someone has left.
  std::shared_ptr<NpcCard> CardOf(const Npc& npc) {
    for (const auto& card : Cards())
      if (card->GetNpc().get() == &npc) return card;
    return nullptr;
  }

  std::vector<std::shared_ptr<GameEventCard>> InteractionCards() const {
    std::vector<std::shared_ptr<GameEventCard>> cards;
    for (const auto& child : Interactions()->acceptableGameEventsGroup.Get()->Children())
      if (const auto card = std::dynamic_pointer_cast<GameEventCard>(child)) cards.push_back(card);
    return cards;
  }
  // The card holds its event weakly, so a card whose event is gone is passed over and its id is
  // not read.
  std::shared_ptr<GameEventCard> InteractionCard(const std::string& eventId) const {
    for (const auto& card : InteractionCards())
      if (const auto info = card->Info(); info && info->gameEvent.lock() && info->gameEvent.lock()->Id() == eventId) return card;
    return nullptr;
  }
  // False stands for two cases, no such card and a card whose button is off. InteractionCard tells
  // them apart.
  bool Pressable(const std::string& eventId) const {
    const auto card = InteractionCard(eventId);
    return card && card->selectGEButton.Get()->Interactable();
  }

  // The hero's relative in the relation, as hero creation made them.
  std::shared_ptr<Npc> Relative(const std::string& relationId) const {
    // Only the living are looked up, so this gives null once the last relative in the relation has
    // died. Of several, the first is taken.
    const auto npcs = hero->Relations()->GetAliveNpcs(relationId);
    return npcs.empty() ? nullptr : npcs.front();
  }
  // A new character standing in the relation, generated as the game generates one.
  std::shared_ptr<Npc> Meet(const std::string& characterId, const std::string& relationId) {
    // Null when what was created is not an Npc, so a test should check the result before setting
    // feelings on it.
    return std::dynamic_pointer_cast<Npc>(hero->Relations()->CreateAndInitCharacter(RelationInfo(characterId, relationId)));
  }
  static void SetFriendship(const Npc& npc, float value) { npc.GetEntity()->Get<FriendshipStat>()->SetBase(value); }
  static void SetRomance(const Npc& npc, float value) { npc.GetEntity()->Get<RomanceStat>()->SetBase(value); }
  void SetActionPoints(int value) { hero->GetEntity()->Get<ActionPointsStat>()->SetBase(value); }

  // Each waiting event answered with its first outcome the hero can take, through its panel.
  void AnswerEventsOnTheirPanels() {
    // Answering one event may bring the next, so the loop asks for the current event each time.
    // After 64 rounds it gives up, and the final check turns an event still waiting into a
    // failure.
    for (int guard = 0; guard < 64 && CurrentEvent(); ++guard) {
      const auto panel = EventPanel();
      // A visible finish button is pressed at once and the outcomes are not looked at, because
      // such an event needs none chosen.
      if (panel->finishWithoutOutcomeButton.Get()->GetSceneObject()->ActiveInHierarchy()) {
        Press(panel->finishWithoutOutcomeButton);
        continue;
      }
      std::shared_ptr<OutcomeButton> pressable;
      for (const auto& child : panel->outcomesGroup.Get()->Children())
        if (const auto button = std::dynamic_pointer_cast<OutcomeButton>(child); button && button->button.Get()->Interactable()) {
          pressable = button;
          break;
        }
      // With every outcome refused, the helper stops here and names the event, where going on
      // would dereference null.
      ASSERT_NE(pressable, nullptr) << "nothing to press on " << CurrentEvent()->Name();
      Press(*pressable->GetSceneObject());
    }
    ASSERT_EQ(CurrentEvent(), nullptr);
  }

  std::vector<std::string> DesignEvents() const { return analytics->EventIds(); }

  std::shared_ptr<platform::RecordingAnalyticsSink> analytics = std::make_shared<platform::RecordingAnalyticsSink>();
};

}  // namespace project::testing
