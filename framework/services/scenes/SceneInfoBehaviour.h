#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/foundation/registry/TypeAlias.h"
#include "framework/services/scenes/SceneObjectLinkBehaviour.h"
#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/ObjectHandle.h"

namespace core {

// The scene's register of linkable objects, one per scene. The register is filled by a refresh (the
// new-game and load flows refresh before the game's controllers start); before that it finds nothing.
class SceneInfoBehaviour final : public platform::EngineComponent {
 public:
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<SceneInfoBehaviour>(); }

  // Every active link in the loaded scenes. A second link of the same (alias, number) pair is refused
  // and logged with both objects: the later one could never be found.
  std::vector<std::shared_ptr<SceneObjectLinkBehaviour>> RefreshSceneObjectLinks();
  // The link of the pair, or nothing.
  std::shared_ptr<SceneObjectLinkBehaviour> FindSceneObject(TypeAlias typeAlias, std::int32_t number) const;
  // The links found by the last refresh that are still alive; nothing before the first refresh.
  std::optional<std::vector<std::shared_ptr<SceneObjectLinkBehaviour>>> SceneObjectLinks() const;

 private:
  std::optional<std::vector<platform::ObjectHandle<SceneObjectLinkBehaviour>>> links;
};

}  // namespace core
