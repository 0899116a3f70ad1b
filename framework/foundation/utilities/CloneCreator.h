#pragma once

#include <memory>

#include "framework/foundation/utilities/DeepCloneContext.h"
#include "framework/foundation/utilities/IDeepCloneable.h"
#include "platform/core/Exceptions.h"
#include "platform/core/TypeName.h"

namespace core {

// A deep copy of a whole object graph: every object reachable from the original is copied once,
// shared references stay shared and cycles are kept; nothing of the copy is shared with the original.
// The graph's classes take part through IDeepCloneable (a class that does not cannot be passed).
class CloneCreator {
 public:
  // The copy typed as T; nothing for nothing; InvalidCastException when the copy is not a T.
  template <class T>
  static std::shared_ptr<T> DeepClone(const std::shared_ptr<const IDeepCloneable>& original) {
    const std::shared_ptr<IDeepCloneable> copy = DeepClonesObject(original);
    if (!copy) return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(copy);
    if (!typed)
      throw platform::InvalidCastException("Unable to cast object of type '" + platform::DynamicTypeName(*copy) +
                                           "' to type '" + platform::TypeNameOf<T>() + "'.");
    return typed;
  }

  template <class T>
  static std::shared_ptr<T> DeepClones(const std::shared_ptr<const IDeepCloneable>& original) {
    return DeepClone<T>(original);
  }

  static std::shared_ptr<IDeepCloneable> DeepClonesObject(const std::shared_ptr<const IDeepCloneable>& original) {
    DeepCloneContext context;
    return std::const_pointer_cast<IDeepCloneable>(context.Copy(original));
  }
};

}  // namespace core
