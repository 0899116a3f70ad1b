#pragma once

#include <any>
#include <string>
#include <string_view>
#include <typeindex>

#include <fmt/format.h>

#include "framework/foundation/serialization/StaticMethodDelegate.h"
#include "platform/core/Exceptions.h"
#include "platform/core/TypeName.h"

namespace core {

// The closed table of static methods that saved records may refer to. Reading a reference only
// looks it up here, so bytes from a save can never choose what code runs.
class StaticMethodTable {
 public:
  struct Entry {
    StaticMethodReference reference;
    std::any function;  // the Function pointer of its signature
  };

  // Registers Declaring's static method under its name and answers the delegate that refers to it.
  // The same function again answers the same; another function under a taken name raises
  // DuplicateKeyException.
  template <class Declaring, class R, class... Args>
  static StaticMethodDelegate<R(Args...)> Register(std::string methodName, R (*function)(Args...)) {
    if (!function) throw platform::ArgumentException("A static method is registered without a function");
    StaticMethodReference reference{typeid(Declaring), platform::TypeNameOf<Declaring>(), std::move(methodName)};
    if (const Entry* existing = Find(reference.declaringType, reference.methodName)) {
      const auto* same = std::any_cast<R (*)(Args...)>(&existing->function);
      if (!same || *same != function)
        throw platform::DuplicateKeyException(fmt::format("An item with the same key has already been added. Key: {}.{}",
                                                          reference.declaringName, reference.methodName));
    } else {
      Add(Entry{reference, std::any(function)});
    }
    return StaticMethodDelegate<R(Args...)>(std::move(reference), function);
  }

  // The registered method as a delegate of the signature; nothing when the pair is not registered,
  // InvalidCastException when it is registered with another signature.
  template <class Signature>
  static std::optional<StaticMethodDelegate<Signature>> Get(std::type_index declaringType, std::string_view methodName);

  static const Entry* Find(std::type_index declaringType, std::string_view methodName);

 private:
  static void Add(Entry entry);

  template <class R, class... Args>
  static StaticMethodDelegate<R(Args...)> MakeDelegate(const Entry& entry, R (*)(Args...)) {
    const auto* function = std::any_cast<R (*)(Args...)>(&entry.function);
    if (!function)
      throw platform::InvalidCastException(fmt::format("{}.{} is not a method of signature {}",
                                                       entry.reference.declaringName, entry.reference.methodName,
                                                       platform::TypeNameOf<R(Args...)>()));
    return StaticMethodDelegate<R(Args...)>(entry.reference, *function);
  }
};

template <class Signature>
std::optional<StaticMethodDelegate<Signature>> StaticMethodTable::Get(std::type_index declaringType,
                                                                      std::string_view methodName) {
  const Entry* entry = Find(declaringType, methodName);
  if (!entry) return std::nullopt;
  return MakeDelegate(*entry, static_cast<Signature*>(nullptr));
}

}  // namespace core
