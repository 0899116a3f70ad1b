/*
 * Offers game code a few calls that show effects at world points. Three of them share ShowOnRoot,
 * which gets the effect from its asset id and plays it through the WorldSpaceEffects object;
 * ShowVzhuh plays its effect directly. The asset ids and the smile's offset come from JSON fields.
 */
#include "framework/ui/effects/EffectsManager.h"

#include "framework/services/assets/AssetSystem.h"
#include "framework/services/camera/CameraController.h"
#include "framework/services/camera/CameraControllerLookup.h"
#include "framework/ui/effects/ProgressContext.h"
#include "framework/ui/effects/VisualEffect.h"
#include "platform/engine/math/VectorJson.h"
#include "platform/engine/objects/SceneObject.h"

namespace core {

void EffectsManager::ShowVzhuh(platform::Vector3 point) {
  const auto camera = CameraControllerLookup::Get();
  // Tested before the asset is requested, so a point out of view costs no effect.
  if (!camera || !camera->PositionIsVisible(point)) return;
  const auto effect = AssetSystem::GetAsset<VisualEffect>(vzhuhEffect, GetSceneObject());
  if (!effect) return;
  effect->SetPosition(point).Play({});
}

std::shared_ptr<WorldSpaceEffect> EffectsManager::ShowProgress(platform::Vector3 point, float duration) {
  // The effect receives this as std::any, so it has to cast to exactly ProgressContext.
  return ShowOnRoot(progressEffect, ProgressContext{point, duration});
}

std::shared_ptr<WorldSpaceEffect> EffectsManager::ShowGroupLocationProgress(platform::Vector3 point, float duration) {
  return ShowOnRoot(groupLocationProgressEffect, ProgressContext{point, duration});
}

// The sum is passed on as the bare point that AngrySmileEffect expects: (1, 2, 0) with an offset
// of (0, 1, 0) is shown at (1, 3, 0).
void EffectsManager::ShowAngrySmile(platform::Vector3 point) { ShowOnRoot(angrySmileEffect, point + angrySmileOffset); }

void EffectsManager::ReleaseEffects() {
  if (const auto effects = worldSpaceEffects.Get()) effects->ReleaseEffects();
}

// Gives null when the effects object, its root or the asset is missing, so callers of the progress
// methods must check the result.
std::shared_ptr<WorldSpaceEffect> EffectsManager::ShowOnRoot(const std::string& assetId, const std::any& context) {
  const auto effects = worldSpaceEffects.Get();
  const auto root = effects ? effects->root.Get() : nullptr;
  if (!root) return nullptr;
  const auto effect = AssetSystem::GetAsset<WorldSpaceEffect>(assetId, root->GetSceneObject());
  if (!effect) return nullptr;
  effects->Play(*effect, context);
  return effect;
}

void EffectsManager::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("worldSpaceEffects", worldSpaceEffects);
  visitor.Field("vzhuhEffect", vzhuhEffect);
  visitor.Field("progressEffect", progressEffect);
  visitor.Field("groupLocationProgressEffect", groupLocationProgressEffect);
  visitor.Field("angrySmileEffect", angrySmileEffect);
  visitor.Field("angrySmileOffset", angrySmileOffset);
}

}  // namespace core
