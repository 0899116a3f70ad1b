#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/objects/ObjectHandle.h"
#include "platform/engine/objects/SceneObject.h"

namespace platform {

// A component's link to another object of its template or instance, or to a component on it. Designer
// data writes it as the path from the template's root ("Viewport/Content", see SceneObjectPath); the
// template reader binds it once the tree is read, and copies of the tree are bound to their own objects.
// An object carrying several components of the kind names a later one by its place among them after a
// '#' ("Icon#1": the second), which the path itself leaves out.
class SceneReferenceBase {
 public:
  virtual ~SceneReferenceBase() = default;

  const std::string& Path() const { return path_; }
  void SetPath(std::string path) { path_ = std::move(path); }
  std::size_t ComponentIndex() const { return componentIndex_; }
  void SetComponentIndex(std::size_t index) { componentIndex_ = index; }

  // The object it leads to, while it lives.
  virtual std::shared_ptr<SceneObject> TargetObject() const = 0;
  // Leads to the object (or its component of the kind); false, and unbound, when it has none.
  virtual bool Bind(const std::shared_ptr<SceneObject>& object) = 0;
  // The kind it needs, for messages.
  virtual const char* KindName() const = 0;

 private:
  std::string path_;
  std::size_t componentIndex_ = 0;
};

// T is SceneObject or a component class (or interface).
template <class T>
class SceneReference final : public SceneReferenceBase {
 public:
  SceneReference() = default;
  SceneReference(const std::shared_ptr<T>& target) : target_(target) {}

  std::shared_ptr<T> Get() const { return target_.Get(); }
  void Set(const std::shared_ptr<T>& target) { target_ = target; }
  explicit operator bool() const { return !target_.IsDestroyed(); }

  std::shared_ptr<SceneObject> TargetObject() const override {
    const auto target = target_.Get();
    if constexpr (std::is_same_v<T, SceneObject>)
      return target;
    else
      return target ? target->GetSceneObject() : nullptr;
  }

  bool Bind(const std::shared_ptr<SceneObject>& object) override {
    if constexpr (std::is_same_v<T, SceneObject>) {
      target_ = object;
    } else if (!object) {
      target_ = ObjectHandle<T>();
    } else if (ComponentIndex() == 0) {
      target_ = object->GetComponent<T>();
    } else {
      const auto found = object->GetComponents<T>();
      target_ = ComponentIndex() < found.size() ? ObjectHandle<T>(found[ComponentIndex()]) : ObjectHandle<T>();
    }
    return !target_.IsDestroyed();
  }

  const char* KindName() const override { return std::is_same_v<T, SceneObject> ? "scene object" : "component"; }

 private:
  ObjectHandle<T> target_;
};

template <class T>
void to_json(nlohmann::json& json, const SceneReference<T>& reference) {
  json = reference.ComponentIndex() == 0 ? reference.Path() : reference.Path() + "#" + std::to_string(reference.ComponentIndex());
}

template <class T>
void from_json(const nlohmann::json& json, SceneReference<T>& reference) {
  std::string path = json.get<std::string>();
  std::size_t index = 0;
  const auto mark = path.rfind('#');
  if (mark != std::string::npos && mark + 1 < path.size() &&
      path.find_first_not_of("0123456789", mark + 1) == std::string::npos) {
    index = std::stoul(path.substr(mark + 1));
    path.resize(mark);
  }
  reference.SetPath(std::move(path));
  reference.SetComponentIndex(index);
}

}  // namespace platform
