/*
 * Shows one game event instance and turns the player's choice into a call on that instance. OnShow
 * fills the picture, texts and effect groups, then hands over to ShowOutcomes, which puts up
 * either the outcome buttons or the finish button. One frame later the bottom padding of the
 * content is set to the height of the outcomes. The instance is held weakly, so the delayed and
 * button callbacks look it up again and do nothing once it is gone. OnHide drops it, which leaves
 * the panel ready for the next event.
 */
#include "game/screens/events/GameEventPanel.h"

#include <algorithm>
#include <string>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/Entity.h"
#include "game/events/effects/GameEffect.h"
#include "game/events/effects/life/SexWithGameEffect.h"
#include "game/events/gameevents/GameEvent.h"
#include "game/events/gameevents/GameEventSettings.h"
#include "game/life/creatures/Hero.h"
#include "game/spine/Game.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/Picture.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"

namespace project {

namespace {

constexpr core::TransitionMode OpenOrClose = core::TransitionMode::OpenOrClose;

// Picks the group a result goes to. The sex-with effect is tested first, so it lands with the hero
// even when its target is an Npc. An empty target id, or an id that finds no entity, also falls
// back to the hero, as does an entity of any type other than Npc or Hero.
core::EntityId KeyOf(const GameEffectResult& result, const core::EntityId& heroId) {
  if (std::dynamic_pointer_cast<SexWithGameEffect>(result.gameEffect)) return heroId;
  const auto target = result.targetId.IsEmpty() ? nullptr : core::EntityBindingsUtility::Entity(result.targetId);
  if (!target) return heroId;
  const core::TypeAlias type = target->Type();
  return type == core::TypeAlias::Npc || type == core::TypeAlias::Hero ? result.targetId : heroId;
}

}  // namespace

// The preparation flag, template picture, listener and pending layout task are left at their
// defaults, so a clone runs Prepare for itself and binds its own finish button instead of acting
// for the panel it was copied from.
GameEventPanel::GameEventPanel(const GameEventPanel& other)
    : core::UIElementOf<GameEventInstance>(other),
      platform::ITemplateReferences(other),
      picture(other.picture),
      nameText(other.nameText),
      headerGO(other.headerGO),
      descriptionText(other.descriptionText),
      gameEffectsGroupsGroup(other.gameEffectsGroupsGroup),
      outcomesGroup(other.outcomesGroup),
      finishWithoutOutcomeButton(other.finishWithoutOutcomeButton),
      scrollRect(other.scrollRect),
      contentVLGroup(other.contentVLGroup) {}

// Results with the keys A, hero, A and an item give the groups A (first, third) and hero (second,
// fourth); the hero's group is then moved to the front. Within a group the results keep their
// input order.
std::vector<std::shared_ptr<GameEffectResultsGroup>> GameEventPanel::GroupByCharacter(
    const std::vector<std::shared_ptr<GameEffectResult>>& results, const core::EntityId& heroId) {
  std::vector<std::shared_ptr<GameEffectResultsGroup>> groups;
  for (const auto& result : results) {
    // Null results are dropped here, because KeyOf dereferences its argument.
    if (!result) continue;
    const core::EntityId key = KeyOf(*result, heroId);
    auto group = std::find_if(groups.begin(), groups.end(), [&key](const auto& candidate) { return candidate->key == key; });
    if (group == groups.end()) {
      groups.push_back(std::make_shared<GameEffectResultsGroup>(GameEffectResultsGroup{key, {}}));
      // The push may have reallocated the vector, so the iterator is taken anew before it is used
      // below.
      group = groups.end() - 1;
    }
    (*group)->results.push_back(result);
  }
  const auto hero = std::find_if(groups.begin(), groups.end(), [&heroId](const auto& group) { return group->key == heroId; });
  // Rotating this one element to the front shifts the groups before it by one place and keeps
  // their order: A, B, hero, C becomes hero, A, B, C. A swap would have put A behind B.
  if (hero != groups.end()) std::rotate(groups.begin(), hero, hero + 1);
  return groups;
}

void GameEventPanel::OnCreated() {
  core::UIElementOf<GameEventInstance>::OnCreated();
  Prepare();
}

// Called from both OnCreated and OnShow, whichever comes first; the flag turns the later calls
// into no-ops.
void GameEventPanel::Prepare() {
  // The stack hides its panels as it is made, so a panel may first run when it is first shown.
  if (prepared) return;
  prepared = true;
  // This has to be read before OnShow first calls SetPicture; afterwards the image may carry an
  // event's own picture, and events without one would inherit it.
  if (const auto image = picture.Get()) templatePicture = image->GetPicture();
  // The listener is a member of the panel, so it captures a handle and not a shared pointer, which
  // would make the panel keep itself alive.
  const platform::ObjectHandle<GameEventPanel> self(std::dynamic_pointer_cast<GameEventPanel>(shared_from_this()));
  // The action asks for the current instance at the moment of the press, so setting it once serves
  // every event shown later. A null outcome finishes the event without one.
  finishListener.Set(finishWithoutOutcomeButton.Get(), [self] {
    const auto panel = self.Get();
    if (const auto instance = panel ? panel->CurrentGe() : nullptr) instance->FinishAndLaunchOutcome(nullptr);
  });
}

void GameEventPanel::OnShow(std::shared_ptr<GameEventInstance> instance) {
  Prepare();
  // OnHide resets the instance, so one that is still alive here means a second show without a hide
  // between. It is logged, and the new instance replaces the old one.
  if (currentGE.lock()) platform::Log::Error("Something went wrong");
  currentGE = instance;
  const auto event = instance->GetGameEvent();

  if (const auto image = picture.Get()) {
    const auto own = event ? event->Picture() : nullptr;
    // The image is set on each show, also when the event has no picture, since the panel is reused
    // and would otherwise keep the previous event's.
    image->SetPicture(own ? own : templatePicture);
  }
  const std::string name = instance->Name();
  if (const auto label = nameText.Get()) label->SetText(name);
  if (const auto header = headerGO.Get()) header->SetActive(!name.empty());
  if (const auto label = descriptionText.Get()) label->SetText(instance->Description());

  const auto hero = Game::Hero();
  // Without a hero the key is an empty id, and the results that would go to the hero gather under
  // that. The groups are stored in the member before the contexts are built from it, since those
  // do not keep them alive.
  effectGroups = GroupByCharacter(instance->Results(), hero ? hero->GetEntity()->Id() : core::EntityId{});
  if (const auto groups = gameEffectsGroupsGroup.Get()) {
    std::vector<core::UiContext> items(effectGroups.begin(), effectGroups.end());
    groups->Show(core::UiContext(std::move(items)), OpenOrClose);
  }

  ShowOutcomes(instance);
  KeepRoomForOutcomes();
  ResetScrollRectPosition();
}

// Rebuilds the list of offered outcomes and shows exactly one way to answer: the buttons if the
// list has entries, the finish button if it is empty.
void GameEventPanel::ShowOutcomes(const std::shared_ptr<GameEventInstance>& instance) {
  const auto event = instance->GetGameEvent();
  const auto settings = event ? event->GetEntity()->GetShared<GameEventSettings>() : nullptr;
  const core::EntityPtr target = instance->Target();
  outcomeInfos.clear();
  // Passing true selects what is offered at all; OutcomeButton asks again with false to decide
  // whether it can be pressed. The outcome pointer shares ownership with the settings while
  // pointing at one element in them, so no outcome is copied and the settings outlive the button's
  // use of it.
  if (settings)
    for (const Outcome& outcome : settings->outcomes)
      if (outcome.IsAcceptable(target.get(), true))
        outcomeInfos.push_back(std::make_shared<OutcomeInfo>(OutcomeInfo{instance, std::shared_ptr<const Outcome>(settings, &outcome)}));
  // Separates an event that has no outcomes, which is normal, from one whose outcomes were all
  // filtered out, which is logged. Both end with the finish button.
  const bool defined = settings && !settings->outcomes.empty();
  if (defined && outcomeInfos.empty())
    // Nothing to press would hold the year for ever.
    platform::Log::Error(instance->Name() + " offers none of its outcomes to its target; it can only be finished");
  const bool finishOnly = outcomeInfos.empty();
  if (const auto finish = finishWithoutOutcomeButton.Get()) finish->GetSceneObject()->SetActive(finishOnly);
  const auto outcomes = outcomesGroup.Get();
  if (!outcomes) return;
  if (finishOnly) {
    // The group may still show the buttons of an earlier event, so it is hidden and not merely
    // left unfilled.
    outcomes->Hide(OpenOrClose);
    return;
  }
  std::vector<core::UiContext> items(outcomeInfos.begin(), outcomeInfos.end());
  outcomes->Show(core::UiContext(std::move(items)), OpenOrClose);
}

void GameEventPanel::KeepRoomForOutcomes() {
  // A task left from an earlier show is cancelled, so at most one is pending for the panel.
  if (roomForOutcomes) roomForOutcomes->Dispose();
  const platform::ObjectHandle<GameEventPanel> self(std::dynamic_pointer_cast<GameEventPanel>(shared_from_this()));
  // Not owned by the panel: it is shown before its show handler switches its object on.
  roomForOutcomes = platform::Engine::Current().Scheduler().AfterFrames(1, [self] {
    const auto panel = self.Get();
    const auto instance = panel ? panel->CurrentGe() : nullptr;
    // The panel may have been hidden or destroyed during the frame of waiting.
    if (!instance) return;
    const auto layout = panel->contentVLGroup.Get();
    const auto outcomes = panel->outcomesGroup.Get();
    if (!layout || !outcomes) return;
    // The pending layout must be worked out first, or the size read below could predate the new
    // buttons.
    platform::UiLayout::EnsureUpdated();
    const auto rect = outcomes->GetSceneObject()->GetComponent<platform::RectTransform>();
    // The cast cuts the fraction, so a height of 180.7 reserves 180. Without a rect the padding
    // returns to 0 and no room from an earlier event remains.
    layout->padding.bottom = rect ? static_cast<int>(rect->Size().y) : 0;
    // The padding was changed after the layout pass above, so another pass is requested to move
    // the content.
    platform::UiLayout::Invalidate();
    const auto event = instance->GetGameEvent();
    // This counts all outcomes in the settings, not only those offered, so the logged number can
    // exceed the number of buttons.
    const std::size_t defined = event ? event->Settings().outcomes.size() : 0;
    platform::Log::Info("Outcomes number = " + std::to_string(defined) +
                        ". contentVLGroup.padding.bottom = " + std::to_string(layout->padding.bottom));
  });
}

void GameEventPanel::OnHide(core::TransitionMode mode) {
  core::UIElementOf<GameEventInstance>::OnHide(mode);
  if (const auto outcomes = outcomesGroup.Get()) outcomes->Hide(OpenOrClose);
  outcomeInfos.clear();
  // From here CurrentGe returns null, which makes a pending layout task return early and lets the
  // next OnShow pass its check.
  currentGE.reset();
  ResetScrollRectPosition();
}

// Only an axis the scroll rect has enabled is moved. It runs on show and on hide, so an event does
// not open at the position where the last one was left.
void GameEventPanel::ResetScrollRectPosition() {
  const auto scroll = scrollRect.Get();
  if (!scroll) return;
  if (scroll->vertical) scroll->SetVerticalNormalizedPosition(1);
  if (scroll->horizontal) scroll->SetHorizontalNormalizedPosition(0);
}

void GameEventPanel::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UIElementOf<GameEventInstance>::VisitJsonFields(visitor);
  visitor.Field("picture", picture);
  visitor.Field("nameText", nameText);
  visitor.Field("headerGO", headerGO);
  visitor.Field("descriptionText", descriptionText);
  visitor.Field("gameEffectsGroupsGroup", gameEffectsGroupsGroup);
  visitor.Field("outcomesGroup", outcomesGroup);
  visitor.Field("finishWithoutOutcomeButton", finishWithoutOutcomeButton);
  visitor.Field("scrollRect", scrollRect);
  visitor.Field("contentVLGroup", contentVLGroup);
}

// The same nine names as in VisitJsonFields; a new reference has to be added to both and to the
// copy constructor.
void GameEventPanel::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  visitor.Required("picture", picture);
  visitor.Required("nameText", nameText);
  visitor.Required("headerGO", headerGO);
  visitor.Required("descriptionText", descriptionText);
  visitor.Required("gameEffectsGroupsGroup", gameEffectsGroupsGroup);
  visitor.Required("outcomesGroup", outcomesGroup);
  visitor.Required("finishWithoutOutcomeButton", finishWithoutOutcomeButton);
  visitor.Required("scrollRect", scrollRect);
  visitor.Required("contentVLGroup", contentVLGroup);
}

}  // namespace project
