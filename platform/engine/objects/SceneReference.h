#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/engine/objects/ObjectHandle.h"
#include "platform/engine/objects/SceneObject.h"

namespace platform {

// A component's link to another object of its template or instance, or to a component on it. Designer
// data writes it as the path from the template's root ("Viewport/Content", see SceneObjectPath); the
// template reader binds it once the tree is read, and copies of the tree are bound to their own objects.
class SceneReferenceBase {
 public:
  virtual ~SceneReferenceBase() = default;

  const std::string& Path() const { return path_; }
  void SetPath(std::string path) { path_ = std::move(path); }

  // The object it leads to, while it lives.
  virtual std::shared_ptr<SceneObject> TargetObject() const = 0;
  // Leads to the object (or its component of the kind); false, and unbound, when it has none.
  virtual bool Bind(const std::shared_ptr<SceneObject>& object) = 0;
  // The kind it needs, for messages.
  virtual const char* KindName() const = 0;

 private:
  std::string path_;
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
    if constexpr (std::is_same_v<T, SceneObject>)
      target_ = object;
    else
      target_ = object ? object->GetComponent<T>() : nullptr;
    return !target_.IsDestroyed();
  }

  const char* KindName() const override { return std::is_same_v<T, SceneObject> ? "scene object" : "component"; }

 private:
  ObjectHandle<T> target_;
};

template <class T>
void to_json(nlohmann::json& json, const SceneReference<T>& reference) {
  json = reference.Path();
}

template <class T>
void from_json(const nlohmann::json& json, SceneReference<T>& reference) {
  reference.SetPath(json.get<std::string>());
}

}  // namespace platform
