/*
 * Lists the living characters who matter to the hero and keeps the list current while the screen
 * shows. An outer subscription on the hero's relations component rebuilds an inner set, held in
 * sub, that watches each character's friendship and romance. Both lead to Refresh, which builds
 * the whole list anew and hands it to the group.
 */
#include "game/screens/relations/RelationsScreen.h"

#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/ui/elements/ObservableTriggerExtensions.h"
#include "framework/ui/screens/UiOpenedEvent.h"
#include "game/life/creatures/Hero.h"
#include "game/life/relations/Relation.h"
#include "game/life/relations/RelationsComponent.h"
#include "game/life/relations/RelationsController.h"
#include "game/life/social/FriendshipAndRomance.h"
#include "game/life/social/FriendshipStat.h"
#include "game/life/social/RomanceStat.h"
#include "game/spine/Game.h"
#include "platform/engine/objects/ObjectHandle.h"

namespace project {

namespace {

constexpr core::TransitionMode OpenOrClose = core::TransitionMode::OpenOrClose;

// Family and consorts are listed whatever the feelings; anyone else needs friendship or romance
// above 0. An acquaintance at 0 and 0 is left out, one at 0 and 5 is listed.
bool Matters(const Npc& npc) {
  if (const auto relation = npc.GetRelation(); relation && (relation->IsFamily() || relation->IsConsort())) return true;
  const auto& feelings = npc.GetFriendshipAndRomance();
  return feelings && (feelings->Friendship() > 0 || feelings->Romance() > 0);
}

}  // namespace

std::vector<std::shared_ptr<Npc>> RelationsScreen::ListedCharacters(const Hero& hero) {
  std::vector<std::shared_ptr<Npc>> listed;
  if (!hero.Relations()) return listed;
  for (const auto& npc : hero.Relations()->GetAliveNpcs())
    if (npc && Matters(*npc)) listed.push_back(npc);
  return listed;
}

void RelationsScreen::ShowSelf(const core::UiContext&, core::TransitionMode) {
  core::UiOpenedEvent("Social").AutoLog();
  const auto hero = Game::Hero();
  // With no component to watch, one Refresh still runs, so the group is shown from the present
  // state.
  if (!hero || !hero->Relations() || !hero->Relations()->Component()) {
    Refresh();
    return;
  }
  const platform::ObjectHandle<RelationsScreen> self(std::dynamic_pointer_cast<RelationsScreen>(shared_from_this()));
  const std::weak_ptr<Hero> watched = hero;
  // Passing true delivers the present component first, so this subscription also causes the first
  // WatchCharacters and, through it, the first Refresh.
  core::ObservableTriggerExtensions::UntilPurge(
      core::EcsReactiveExtensions::OnChanged<RelationsComponent>(*hero->GetEntity(), true), *this)
      .Subscribe([self, watched](const auto&) {
        const auto screen = self.Get();
        const auto current = watched.lock();
        if (screen && current) screen->WatchCharacters(*current);
      });
}

void RelationsScreen::WatchCharacters(const Hero& hero) {
  // Without this, each change of the relations would add two more subscriptions per character, and
  // one stat change would refresh the list several times.
  if (sub) sub->Dispose();
  sub = std::make_shared<platform::CompositeDisposable>();
  const platform::ObjectHandle<RelationsScreen> self(std::dynamic_pointer_cast<RelationsScreen>(shared_from_this()));
  const auto refresh = [self](const auto&) {
    if (const auto screen = self.Get()) screen->Refresh();
  };
  // Watches the living characters who are not listed as well: one whose friendship rises from 0 to
  // 1 has to enter the list.
  for (const auto& npc : hero.Relations()->GetAliveNpcs()) {
    if (!npc || !npc->GetEntity()) continue;
    auto& entity = *npc->GetEntity();
    sub->Add(core::ObservableTriggerExtensions::UntilPurge(core::EcsReactiveExtensions::OnChanged<FriendshipStat>(entity), *this)
                 .Subscribe(refresh));
    sub->Add(core::ObservableTriggerExtensions::UntilPurge(core::EcsReactiveExtensions::OnChanged<RomanceStat>(entity), *this)
                 .Subscribe(refresh));
  }
  // The stat subscriptions above do not ask for present values, so this call fills the list, once
  // for all characters.
  Refresh();
}

void RelationsScreen::Refresh() {
  const auto group = npcsGroup.Get();
  if (!group) return;
  const auto hero = Game::Hero();
  std::vector<core::UiContext> items;
  // Without a hero the group is shown with an empty list, which replaces the earlier one.
  if (hero)
    for (const auto& npc : ListedCharacters(*hero)) items.emplace_back(npc);
  group->Show(core::UiContext(std::move(items)), OpenOrClose);
}

void RelationsScreen::HideSelf(core::TransitionMode) {
  // Covers the inner set only; the outer subscription is not in sub and ends with the element's
  // purge.
  if (sub) sub->Dispose();
  sub.reset();
  if (const auto group = npcsGroup.Get()) group->Hide(OpenOrClose);
}

void RelationsScreen::OnDestroyed() {
  // Ends the character watches even when the screen is destroyed without being hidden first.
  if (sub) sub->Dispose();
  core::UiElementsRoot::OnDestroyed();
}

void RelationsScreen::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  core::UiElementsRoot::VisitJsonFields(visitor);
  visitor.Field("npcsGroup", npcsGroup);
}

void RelationsScreen::VisitReferences(platform::TemplateReferenceVisitor& visitor) {
  core::UiElementsRoot::VisitReferences(visitor);
  visitor.Required("npcsGroup", npcsGroup);
}

}  // namespace project
