#pragma once

#include <memory>
#include <string>

#include "framework/foundation/utilities/SingletonBehaviour.h"
#include "framework/ui/effects/WorldSpaceEffect.h"
#include "framework/ui/effects/WorldSpaceEffects.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/engine/objects/SceneReference.h"

namespace core {

// The scene's ready-made world effects, each an instance of a template of the asset system named by
// its asset id. The running game takes it when a game starts; the game cycle releases the running
// world-space effects when a game closes. Designer fields: "worldSpaceEffects" (a path),
// "vzhuhEffect", "progressEffect", "groupLocationProgressEffect", "angrySmileEffect" (asset ids),
// "angrySmileOffset" ([0, 1, 0]).
class EffectsManager final : public SingletonBehaviour<EffectsManager>,
                             public platform::JsonFields,
                             public platform::ITemplateReferences {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<EffectsManager>(*this); }

  platform::SceneReference<WorldSpaceEffects> worldSpaceEffects;
  std::string vzhuhEffect;
  std::string progressEffect;
  std::string groupLocationProgressEffect;
  std::string angrySmileEffect;
  platform::Vector3 angrySmileOffset{0, 1, 0};

  // A burst at the point, only when the camera sees it.
  void ShowVzhuh(platform::Vector3 point);
  // A ring filling over the point for the seconds; nothing when the template is missing.
  std::shared_ptr<WorldSpaceEffect> ShowProgress(platform::Vector3 point, float duration);
  std::shared_ptr<WorldSpaceEffect> ShowGroupLocationProgress(platform::Vector3 point, float duration);
  // An angry face popping up above the point.
  void ShowAngrySmile(platform::Vector3 point);
  // Stops every running world-space effect.
  void ReleaseEffects();
  // Called when the running game ends; nothing to do.
  void Disable() {}

  void VisitReferences(platform::TemplateReferenceVisitor& visitor) override { visitor.Required("worldSpaceEffects", worldSpaceEffects); }

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;

 private:
  std::shared_ptr<WorldSpaceEffect> ShowOnRoot(const std::string& assetId, const std::any& context);
};

}  // namespace core
