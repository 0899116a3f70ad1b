#pragma once

#include <memory>

namespace core {

class DeepCloneContext;

// A class that CloneCreator can copy as part of an object graph. C++ cannot walk an object's fields,
// so each class copies itself in two steps: MemberwiseCopy makes the new object with this one's
// values, then the copy's CopyReferences sends each reference it holds through the context, which
// copies every reached object once, so shared references stay shared and cycles stay cycles.
class IDeepCloneable {
 public:
  virtual ~IDeepCloneable() = default;
  // A new object with this one's values; its references still name the originals.
  virtual std::shared_ptr<IDeepCloneable> MemberwiseCopy() const = 0;
  // Called on the copy: replaces each held reference r by context.Copy(r).
  virtual void CopyReferences(DeepCloneContext& context) { (void)context; }
};

}  // namespace core
