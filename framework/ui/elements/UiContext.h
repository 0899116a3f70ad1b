#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include "framework/foundation/registry/ITypeAlias.h"
#include "platform/engine/objects/EngineObject.h"

namespace core {

// What an element is shown with: nothing, a whole number, an object, or a list of contexts (a group's
// items). Objects are held weakly, as handles: the model owns them, and a context whose object is gone
// answers nothing. A typed element accepts an object of its class or of a class derived from it (found
// through the common bases of records and scene objects, ITypeAlias and EngineObject).
class UiContext {
 public:
  UiContext() = default;
  UiContext(std::int32_t number) : value_(number) {}
  UiContext(std::vector<UiContext> list) : value_(std::move(list)) {}
  template <class T>
  UiContext(const std::shared_ptr<T>& object) {
    if (object) value_ = ObjectRef::Of(object);
  }

  bool IsEmpty() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsList() const { return std::holds_alternative<std::vector<UiContext>>(value_); }
  std::optional<std::int32_t> Int() const {
    if (const auto* number = std::get_if<std::int32_t>(&value_)) return *number;
    return std::nullopt;
  }
  // The items when the context is a list, else nothing.
  const std::vector<UiContext>* List() const { return std::get_if<std::vector<UiContext>>(&value_); }

  // The object as a T while it lives and is a T; else nothing.
  template <class T>
  std::shared_ptr<T> As() const {
    const auto* object = std::get_if<ObjectRef>(&value_);
    return object ? object->template As<T>() : nullptr;
  }
  template <class T>
  bool Is() const {
    return As<T>() != nullptr;
  }

 private:
  struct ObjectRef {
    std::weak_ptr<void> exact;
    std::type_index type = typeid(void);
    std::weak_ptr<ITypeAlias> record;
    std::weak_ptr<platform::EngineObject> engineObject;

    template <class T>
    static ObjectRef Of(const std::shared_ptr<T>& object) {
      ObjectRef ref;
      ref.exact = std::const_pointer_cast<std::remove_const_t<T>>(object);
      ref.type = typeid(std::remove_const_t<T>);
      if constexpr (std::is_base_of_v<ITypeAlias, T>) ref.record = std::const_pointer_cast<std::remove_const_t<T>>(object);
      if constexpr (std::is_base_of_v<platform::EngineObject, T>)
        ref.engineObject = std::const_pointer_cast<std::remove_const_t<T>>(object);
      return ref;
    }

    template <class T>
    std::shared_ptr<T> As() const {
      if (const auto engine = engineObject.lock(); engine && engine->IsDestroyed()) return nullptr;
      if (type == typeid(std::remove_const_t<T>)) return std::static_pointer_cast<T>(exact.lock());
      if constexpr (std::is_base_of_v<ITypeAlias, T>)
        if (auto found = std::dynamic_pointer_cast<T>(record.lock())) return found;
      if constexpr (std::is_base_of_v<platform::EngineObject, T>)
        if (auto found = std::dynamic_pointer_cast<T>(engineObject.lock())) return found;
      return nullptr;
    }
  };

  std::variant<std::monostate, std::int32_t, ObjectRef, std::vector<UiContext>> value_;
};

}  // namespace core
