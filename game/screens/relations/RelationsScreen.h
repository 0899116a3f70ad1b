#pragma once

#include <memory>
#include <vector>

#include "framework/ui/elements/UiElementsGroup.h"
#include "framework/ui/elements/UiElementsRoot.h"
#include "game/life/creatures/Npc.h"
#include "platform/engine/objects/SceneReference.h"
#include "platform/reactive/CompositeDisposable.h"

namespace project {

class Hero;

// The relations tab: a card for every living character who matters to the hero, in the order the
// hero's relations give them: family, the consort, and anyone whose friendship or romance is above 0.
// While it shows, the list is built anew whenever the hero's relations change or the friendship or
// romance of one of the hero's living characters does; opening it reports "Social" as opened.
// Designer field: "npcsGroup" (path; its child template is an NpcCard).
class RelationsScreen final : public core::UiElementsRoot {
 public:
  RelationsScreen() = default;
  // The reference only; no watch.
  RelationsScreen(const RelationsScreen& other) : core::UiElementsRoot(other), npcsGroup(other.npcsGroup) {}
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<RelationsScreen>(*this); }

  platform::SceneReference<core::UiElementsGroup> npcsGroup;

  core::UiElementType GetUiElementType() const override { return core::UiElementType::Relations; }

  // The hero's living characters the screen lists, in the relations' order.
  static std::vector<std::shared_ptr<Npc>> ListedCharacters(const Hero& hero);

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override;

 protected:
  void ShowSelf(const core::UiContext& context, core::TransitionMode mode) override;
  void HideSelf(core::TransitionMode mode) override;
  void OnDestroyed() override;
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  // The friendship and romance of the living characters of this moment, followed anew.
  void WatchCharacters(const Hero& hero);
  void Refresh();

  std::shared_ptr<platform::CompositeDisposable> sub;
};

}  // namespace project
