#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class SceneObject;

// Objects named by the path of names from an object down: "Panel/Button" below the root; the empty
// path and "." are the object itself. Of two children with one name the first counts.
class SceneObjectPath {
 public:
  static std::shared_ptr<SceneObject> Find(const std::shared_ptr<SceneObject>& from, std::string_view path);
  // The names from the object's root down to it, the root's included: "Root/Panel/Button".
  static std::string Of(const SceneObject& object);
};

}  // namespace platform
