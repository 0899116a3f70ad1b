#include "framework/foundation/utilities/DeepCloneContext.h"

namespace core {

namespace {
bool SameClass(const IDeepCloneable& a, const IDeepCloneable& b) { return typeid(a) == typeid(b); }
}  // namespace

std::shared_ptr<IDeepCloneable> DeepCloneContext::CopyCloneable(const std::shared_ptr<const IDeepCloneable>& original) {
  // The whole object's address, so that one object reached through different bases is one object.
  const void* key = dynamic_cast<const void*>(original.get());
  if (const auto found = cloneables_.find(key); found != cloneables_.end()) return found->second;
  std::shared_ptr<IDeepCloneable> copy = original->MemberwiseCopy();
  const IDeepCloneable& source = *original;
  if (!copy || !SameClass(*copy, source))
    throw platform::InvalidOperationException(platform::TypeName(typeid(source)) +
                                              "::MemberwiseCopy did not answer an object of its own class");
  // Remembered before its references are followed, so a cycle back to it finds this copy.
  cloneables_.emplace(key, copy);
  copy->CopyReferences(*this);
  return copy;
}

}  // namespace core
