/*
 * Combines the canvas groups on an object and its ancestors into one effect. EffectOn applies them
 * from the root down, while a caller already walking down the tree can carry the effect along
 * through Apply.
 */
#include "platform/ui/CanvasGroup.h"

#include <vector>

#include "platform/engine/objects/SceneObject.h"

namespace platform {

CanvasGroup::Effect CanvasGroup::Apply(const SceneObject& object, Effect above) {
  for (const auto& group : object.GetComponents<CanvasGroup>()) {
    if (!group->Enabled()) continue;
    // The reset comes before the group's own values: under an alpha of 0.5, a group of 0.8 gives
    // 0.4, or 0.8 with this flag.
    if (group->ignoreParentGroups) above = Effect{};
    above.alpha *= group->alpha;
    above.interactable = above.interactable && group->interactable;
    above.blocksRaycasts = above.blocksRaycasts && group->blocksRaycasts;
  }
  return above;
}

CanvasGroup::Effect CanvasGroup::EffectOn(const SceneObject& object) {
  std::vector<const SceneObject*> chain;
  for (const SceneObject* current = &object; current; current = current->Parent().get()) chain.push_back(current);
  Effect effect;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) effect = Apply(**it, effect);
  return effect;
}

void CanvasGroup::VisitJsonFields(JsonFieldVisitor& visitor) {
  visitor.Field("alpha", alpha);
  visitor.Field("interactable", interactable);
  visitor.Field("blocksRaycasts", blocksRaycasts);
  visitor.Field("ignoreParentGroups", ignoreParentGroups);
}

}  // namespace platform
