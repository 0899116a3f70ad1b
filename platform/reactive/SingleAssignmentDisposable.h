#pragma once

#include "platform/reactive/IDisposable.h"

namespace platform {

// A slot for a disposable that arrives later. Streams may end inside their own Subscribe call, before
// the subscription handle exists; disposing the slot first makes the handle be disposed on arrival.
class SingleAssignmentDisposable final : public IDisposable {
 public:
  void Set(Disposable inner);
  void Dispose() override;
  bool IsDisposed() const { return disposed_; }

 private:
  Disposable inner_;
  bool disposed_ = false;
};

}  // namespace platform
