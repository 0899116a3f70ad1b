#pragma once

#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "framework/foundation/utilities/IDeepCloneable.h"
#include "platform/core/Exceptions.h"
#include "platform/core/TypeName.h"

namespace core {

// One deep copy in progress: remembers the copy of every object reached so far.
class DeepCloneContext {
 public:
  // The copy of the object; made on first reach, the same copy on every later one. An IDeepCloneable
  // copies itself; any other class is copied with its copy constructor (deep as far as its members are).
  template <class T>
  std::shared_ptr<T> Copy(const std::shared_ptr<T>& original) {
    if (!original) return nullptr;
    if constexpr (std::is_base_of_v<IDeepCloneable, T>) {
      std::shared_ptr<IDeepCloneable> copy = CopyCloneable(original);
      auto typed = std::dynamic_pointer_cast<T>(copy);
      if (!typed) {
        const T& source = *original;
        throw platform::InvalidCastException("The copy of a " + platform::TypeName(typeid(source)) + " is not a " +
                                             platform::TypeNameOf<T>());
      }
      return typed;
    } else {
      static_assert(std::is_copy_constructible_v<T>, "a class reached by a deep copy is copyable or IDeepCloneable");
      const auto key = std::pair<const void*, std::type_index>(original.get(), typeid(T));
      if (const auto found = values_.find(key); found != values_.end()) return std::static_pointer_cast<T>(found->second);
      auto copy = std::make_shared<std::remove_const_t<T>>(*original);
      values_.emplace(key, copy);
      return copy;
    }
  }

  // A weak reference to the copy of what the original names (nothing when it is gone); the copy is
  // kept alive by whoever in the copied graph holds it strongly.
  template <class T>
  std::weak_ptr<T> Copy(const std::weak_ptr<T>& original) {
    return Copy(original.lock());
  }

 private:
  std::shared_ptr<IDeepCloneable> CopyCloneable(const std::shared_ptr<const IDeepCloneable>& original);

  std::map<const void*, std::shared_ptr<IDeepCloneable>> cloneables_;
  std::map<std::pair<const void*, std::type_index>, std::shared_ptr<void>> values_;
};

}  // namespace core
