#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

class SceneObject;

// A loaded scene: a name and the root objects it owns.
class Scene {
  struct ConstructionKey {
    explicit ConstructionKey() = default;
  };

 public:
  // Made only by the scene manager.
  Scene(ConstructionKey, std::string name) : name_(std::move(name)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  bool IsLoaded() const { return loaded_; }
  // A copy: the roots may change while the caller walks it.
  std::vector<std::shared_ptr<SceneObject>> RootObjects() const { return roots_; }

 private:
  friend class SceneManager;
  friend class SceneObject;

  std::string name_;
  bool loaded_ = true;
  std::vector<std::shared_ptr<SceneObject>> roots_;
};

}  // namespace platform
