/*
 * Walks down a tree one name at a time to find an object, giving null at the first name that no
 * child still alive carries, and climbs the parents to spell an object's path.
 */
#include "platform/engine/objects/SceneObjectPath.h"

#include "platform/engine/objects/SceneObject.h"

namespace platform {

std::shared_ptr<SceneObject> SceneObjectPath::Find(const std::shared_ptr<SceneObject>& from, std::string_view path) {
  std::shared_ptr<SceneObject> current = from;
  while (current && !path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // The last name needs its own case: npos + 1 wraps to 0, so substr would hand back the same
    // name and search for it again.
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (name == ".") continue;
    std::shared_ptr<SceneObject> next;
    for (const auto& child : current->Children())
      if (!child->IsDestroyed() && child->Name() == name) {
        next = child;
        break;
      }
    current = std::move(next);
  }
  return current;
}

std::string SceneObjectPath::Of(const SceneObject& object) {
  std::string path = object.Name();
  for (auto parent = object.Parent(); parent; parent = parent->Parent()) path = parent->Name() + "/" + path;
  return path;
}

}  // namespace platform
