/*
 * Exercises two panels of the notification stack: the details of a buff, from which a curse can be
 * lifted, and a free text with buttons of its own. Tests put a notification with its target on the
 * stack, fetch the panel for that type, press its buttons and check both what the panel holds and
 * what the stack has left. A panel stays reachable after it closes, so its target is expected to
 * be null by then. AddCurse builds the curses whose lifting event is out of the hero's reach. Most
 * tests end by checking that nothing was logged as an error.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "game/events/buffs/AppliedBuffsController.h"
#include "game/events/buffs/Buff.h"
#include "game/events/gameevents/GameEvent.h"
#include "game/events/gameevents/GameEventInstance.h"
#include "game/screens/buffs/ActionButtonCard.h"
#include "game/screens/buffs/BuffDetailsPanel.h"
#include "game/screens/buffs/FreeTextPanel.h"
#include "platform/engine/assets/Picture.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "tests/framework/ui/ScreenshotRenderer.h"
#include "tests/game/screens/possessions/PossessionsWorld.h"

namespace project::testing {
namespace {

using nlohmann::json;

// The stat on which AddCurse puts the minimum for a lifting event.
constexpr int Health = 20024;

class BuffAndFreeTextPanelsTest : public PossessionsWorld {
 protected:
  std::shared_ptr<AppliedBuffsController> HeroBuffs() const { return std::dynamic_pointer_cast<AppliedBuffsController>(hero->AppliedBuffs()); }
  // Starts the buff, then looks it up by id among those the hero has; null means it is not there.
  // If several share the id, the first in the list is returned.
  std::shared_ptr<Buff> Start(const std::string& buffId) {
    HeroBuffs()->StartBuff(buffId, nullptr);
    for (const auto& buff : HeroBuffs()->Buffs())
      if (buff->Id() == buffId) return buff;
    return nullptr;
  }
  bool HasBuff(const std::string& buffId) const {
    for (const auto& buff : HeroBuffs()->Buffs())
      if (buff->Id() == buffId) return true;
    return false;
  }
  // Null if the stack's panel for this type is of another class; callers use the result directly.
  std::shared_ptr<BuffDetailsPanel> Details() const { return std::dynamic_pointer_cast<BuffDetailsPanel>(Stack()->PanelOf(NotificationType::BuffDetails)); }
  std::shared_ptr<FreeTextPanel> FreeText() const { return std::dynamic_pointer_cast<FreeTextPanel>(Stack()->PanelOf(NotificationType::FreeText)); }
  // The cards come from the group of the free text panel, so that panel has to exist already.
  std::vector<std::shared_ptr<ActionButtonCard>> ActionCards() const { return CardsOf<ActionButtonCard>(*FreeText()->uiElementsGroup.Get()); }

  // The screen as it is, kept under LIFESIM_SCREENSHOTS.
  void Shoot(const std::string& name) {
    // A frame is run and the layout brought up to date before drawing, so that the picture shows
    // the panel in its settled place.
    Frame(0.016f);
    platform::UiLayout::UpdateAll();
    core::testing::ScreenshotRenderer renderer(540, 960);
    renderer.DrawFrame();
    renderer.Save(name);
  }

  // A curse lifted by an event the hero may see only under the condition (0 show, 1 block) that its
  // health be at least the minimum.
  void AddCurse(const std::string& id, int conditionType, float minHealth) {
    // The event's id is derived from the curse's, so each curse gets its own: "Test.HiddenLifting"
    // is lifted by "Test.HiddenLifting.Lifting".
    const std::string eventId = id + ".Lifting";
    // The event's one effect removes the curse, and its one prerequisite sets only a lower bound
    // on the stat. The condition type decides what a failed prerequisite does to the event.
    AddBlueprint(eventId, json::array({
                              {{"component", "TypeComponent"}, {"value", {{"alias", 10021}}}},
                              {{"component", "GameEventSettings"}, {"value", {{"gameEffects", json::array({{{"kind", "CurseRemoveGameEffect"}}})}}}},
                              {{"component", "RestrictionsSettings"},
                               {"value", {{"restrictions", {{"hasHeroRestriction", true},
                                                            {"heroRestriction", {{"typedPrerequisites", json::array({{{"type", conditionType},
                                                                                                                       {"prerequisite", {{"kind", "StatPrerequisite"}, {"targetStatAlias", Health}, {"restrictMin", true}, {"min", minHealth}}}}})}}}}}}}},
                          }));
    // Listed by the event manager, as the catalog's events are, so that the curse finds it.
    const auto event = core::ECF::CreateWithEntityBuilder<GameEvent>(eventId, core::DimensionsUtility::GetDimension(core::DimensionName::Game));
    core::EntityReferenceUtility::AddMultiRef(*life->Events()->GetEntity(), event->GetEntity(), core::TypeAlias::GameEvent);
    event->Initialize();
    // The curse refers to its lifting event by id alone, which is why the same id has to be used
    // in both blueprints.
    AddBlueprint(id, json::array({
                         {{"component", "TypeComponent"}, {"value", {{"alias", 10028}}}},
                         {{"component", "InitializedComponent"}, {"value", {{"initializedControllers", json::array({10048})}}}},
                         {{"component", "BuffSettings"}, {"value", {{"numberOfTurns", 0}, {"blockedBuffsIds", json::array()}}}},
                         {{"component", "CurseComponent"}, {"value", {{"isCurse", true}, {"level", 1}, {"curseRemoveEventId", eventId}}}},
                     }));
  }
};

TEST_F(BuffAndFreeTextPanelsTest, ACursesDetailsOfferItsLiftingAsFarAsTheHeroMayHaveIt) {
  // The hero's health is below 1000, so both conditions fail. Type 0 then hides the lifting
  // button, while type 1 leaves it visible but not pressable.
  AddCurse("Test.HiddenLifting", 0, 1000);
  AddCurse("Test.BlockedLifting", 1, 1000);
  struct Case {
    std::string buffId;
    bool curse;
    bool buttonShows;
    bool buttonPressable;
  };
  // The cases cover a buff that is no curse, a curse that can be lifted, one whose lifting is
  // hidden and one whose lifting is blocked. The first and third both show no button, and only the
  // curse label tells them apart.
  for (const Case& c : {Case{"Fitness", false, false, false}, Case{"GossipCurse", true, true, true}, Case{"Test.HiddenLifting", true, false, false},
                        Case{"Test.BlockedLifting", true, true, false}}) {
    SCOPED_TRACE(c.buffId);
    // Buffs of earlier cases stay on the hero, since closing the details ends none of them; the
    // lookup by id still finds the right one.
    const auto buff = Start(c.buffId);
    ASSERT_NE(buff, nullptr);
    Stack()->AddNotification(buff, NotificationType::BuffDetails);
    const auto details = Details();
    ASSERT_EQ(details->GetBuff(), buff);
    EXPECT_EQ(details->nameText.Get()->GetText(), buff->Name());
    EXPECT_EQ(details->descriptionText.Get()->GetText(), buff->Description());
    EXPECT_EQ(details->curseLabel.Get()->ActiveSelf(), c.curse);
    EXPECT_EQ(details->removeCurseButton.Get()->GetSceneObject()->ActiveSelf(), c.buttonShows);
    EXPECT_EQ(details->removeCurseButton.Get()->Interactable(), c.buttonPressable);
    TapButton(details->closeButton);
    EXPECT_FALSE(Stack()->CurrentNotification().has_value());
    // The panel must let go of its buff on closing, because the next case shows the same panel for
    // another one.
    EXPECT_EQ(details->GetBuff(), nullptr);
    EXPECT_TRUE(HasBuff(c.buffId)) << "closing lifts nothing";
  }
  // Fitness is already on the hero from the first case; any buff found under that id gives the
  // same picture.
  EXPECT_EQ(Start("Fitness")->Picture()->Location(), "pictures/buffs/Fitness.png");
  // The streamed message is evaluated only when the check fails, so front is not called on an
  // empty list.
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(BuffAndFreeTextPanelsTest, LiftingACurseFromItsDetailsQueuesItsEventOnTopAndTheCurseGoes) {
  const auto curse = Start("GossipCurse");
  ASSERT_NE(curse, nullptr);
  Stack()->AddNotification(curse, NotificationType::BuffDetails);
  Shoot("BuffDetails-Curse");
  // The press queues the lifting event and takes the details off the stack. The curse is expected
  // to be gone only after that event has been answered.
  TapButton(Details()->removeCurseButton);
  ASSERT_NE(CurrentEvent(), nullptr);
  // The event waiting on the stack is matched by name with the one the curse gives as its own.
  EXPECT_EQ(CurrentEvent()->Name(), curse->CurseRemoveGameEvent()->Name());
  EXPECT_EQ(Stack()->CurrentNotification()->type, NotificationType::GameEvent);
  EXPECT_EQ(Stack()->Notifications().Count(), 1u) << "the details left the stack";
  EXPECT_EQ(Details()->GetBuff(), nullptr);
  AnswerEvents();
  EXPECT_FALSE(HasBuff("GossipCurse"));
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// Shown again for the buff they hold (another panel came and went above them), the details stay on
// the stack; shown for another buff while they still hold one, they drop the stale entry first.
TEST_F(BuffAndFreeTextPanelsTest, TheBuffDetailsShownAgainForTheirOwnBuffKeepTheirEntry) {
  const auto curse = Start("GossipCurse");
  const auto fitness = Start("Fitness");
  Stack()->AddNotification(curse, NotificationType::BuffDetails);
  // The item's details come to lie above the buff's, so taking them away makes the buff's panel
  // show again for the curse it still holds.
  Stack()->AddNotification(Give("LuckyCoin"), NotificationType::ItemDetails);
  // The item was not kept in a variable, so its target is read from the entry on top, which has to
  // be the item's at this moment.
  Stack()->RemoveNotification(Stack()->CurrentNotification()->target, NotificationType::ItemDetails);
  ASSERT_TRUE(Stack()->CurrentNotification().has_value());
  EXPECT_EQ(Stack()->CurrentNotification()->type, NotificationType::BuffDetails);
  EXPECT_EQ(Details()->GetBuff(), curse);
  EXPECT_TRUE(Details()->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();

  // The details still hold the curse here. The one logged error marks the dropped entry, and the
  // count of one below shows that the new entry replaced it instead of joining it.
  Stack()->AddNotification(fitness, NotificationType::BuffDetails);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Something went wrong"});
  EXPECT_EQ(Details()->GetBuff(), fitness);
  EXPECT_EQ(Stack()->Notifications().Count(), 1u);
  TapButton(Details()->closeButton);
  EXPECT_FALSE(Stack()->CurrentNotification().has_value());
}

TEST_F(BuffAndFreeTextPanelsTest, AFreeTextShowsItsButtonsAndClosesOnAnyOfThemOnlyWhenAsked) {
  // The button actions write into this list by reference, so it is declared outside the loop and
  // outlives the objects that use it.
  std::vector<std::string> pressed;
  // Builds a new text with three actions for each round. The flag at the end of an action says
  // whether its button can be pressed, so "Burn" is the one that cannot.
  const auto Object = [&pressed](bool closeOnAny) {
    auto object = std::make_shared<FreeTextObject>();
    object->header = "A letter";
    object->description = "Someone left you a letter.";
    object->actions = {{"Read", [&pressed] { pressed.push_back("Read"); }, true},
                       {"Burn", [&pressed] { pressed.push_back("Burn"); }, false},
                       {"Keep", [&pressed] { pressed.push_back("Keep"); }, true}};
    object->isClosePanelOnAnyButtonClick = closeOnAny;
    return object;
  };
  for (const bool closeOnAny : {false, true}) {
    SCOPED_TRACE(closeOnAny);
    // Without this the second round would still contain the presses of the first.
    pressed.clear();
    const auto object = Object(closeOnAny);
    Stack()->AddNotification(object, NotificationType::FreeText);
    const auto panel = FreeText();
    ASSERT_EQ(panel->CurrentObj(), object);
    EXPECT_EQ(panel->headerText.Get()->GetText(), "A letter");
    EXPECT_EQ(panel->descriptionText.Get()->GetText(), "Someone left you a letter.");
    // The cards are taken before any press, since closing the panel empties the group they come
    // from.
    auto cards = ActionCards();
    ASSERT_EQ(cards.size(), 3u);
    if (!closeOnAny) Shoot("FreeText");
    std::vector<std::string> captions;
    std::vector<bool> pressable;
    for (const auto& card : cards) {
      captions.push_back(card->text.Get()->GetText());
      pressable.push_back(card->button.Get()->Interactable());
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"Read", "Burn", "Keep"}));
    EXPECT_EQ(pressable, (std::vector<bool>{true, false, true}));

    // "Burn" is tapped first because it must do nothing: it records no press, and even in the
    // round that closes on any button it must leave the panel open for "Read".
    TapButton(cards[1]->button);
    TapButton(cards[0]->button);
    EXPECT_EQ(pressed, std::vector<std::string>{"Read"});
    // After "Read", the entry is still on the stack in the first round and gone in the second.
    EXPECT_EQ(Stack()->CurrentNotification().has_value(), !closeOnAny);
    // Only a panel that stayed open can take a further press. "Keep" is recorded and closes
    // nothing either, so the close button has to end this round.
    if (!closeOnAny) {
      TapButton(cards[2]->button);
      EXPECT_EQ(pressed, (std::vector<std::string>{"Read", "Keep"}));
      TapButton(panel->closeButton);
    }
    EXPECT_FALSE(Stack()->CurrentNotification().has_value());
    EXPECT_EQ(panel->CurrentObj(), nullptr);
    // A closed panel keeps no cards, so the next text starts with an empty group and the count of
    // three holds again.
    EXPECT_TRUE(ActionCards().empty());
  }
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
}  // namespace project::testing
