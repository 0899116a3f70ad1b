/*
 * Builds and serves the list of scene-object links, matched by alias and number. A refresh scans
 * the loaded scenes and replaces the whole list, and lookups then walk it without scanning again,
 * so links added later stay unknown until the next refresh. The list holds handles, so a link
 * destroyed in the meantime is skipped.
 */
#include "framework/services/scenes/SceneInfoBehaviour.h"

#include <fmt/format.h>

#include "framework/entities/core/DimensionNameText.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/SceneObject.h"

namespace core {

namespace {

std::string ObjectName(const SceneObjectLinkBehaviour& link) {
  const auto object = link.GetSceneObject();
  return object ? object->Name() : std::string();
}

}  // namespace

std::vector<std::shared_ptr<SceneObjectLinkBehaviour>> SceneInfoBehaviour::RefreshSceneObjectLinks() {
  std::vector<std::shared_ptr<SceneObjectLinkBehaviour>> accepted;
  for (const auto& link : platform::Engine::Current().Scenes().FindObjectsOfType<SceneObjectLinkBehaviour>()) {
    // The first link found keeps the pair. For links numbered 1, 2, 1 under one alias, the first
    // two are accepted and the third is logged and left out.
    const auto taken = std::find_if(accepted.begin(), accepted.end(),
                                    [&link](const auto& other) { return other->Links(link->typeAlias, link->number); });
    if (taken != accepted.end()) {
      platform::Log::Error(fmt::format("Scene-object link {} {} of '{}' is already taken by '{}': refused",
                                       ToString(link->typeAlias), link->number, ObjectName(*link), ObjectName(**taken)));
      continue;
    }
    accepted.push_back(link);
  }
  // Set even when no link was accepted, which separates an empty register from one never
  // refreshed.
  links.emplace();
  for (const auto& link : accepted) links->emplace_back(link);
  return accepted;
}

std::shared_ptr<SceneObjectLinkBehaviour> SceneInfoBehaviour::FindSceneObject(TypeAlias typeAlias, std::int32_t number) const {
  if (!links) return nullptr;
  for (const auto& handle : *links)
    if (const auto link = handle.Get(); link && link->Links(typeAlias, number)) return link;
  return nullptr;
}

// Gives nullopt before the first refresh, but an empty vector when the refresh found nothing or
// all its links are gone.
std::optional<std::vector<std::shared_ptr<SceneObjectLinkBehaviour>>> SceneInfoBehaviour::SceneObjectLinks() const {
  if (!links) return std::nullopt;
  std::vector<std::shared_ptr<SceneObjectLinkBehaviour>> alive;
  for (const auto& handle : *links)
    if (const auto link = handle.Get()) alive.push_back(link);
  return alive;
}

}  // namespace core
