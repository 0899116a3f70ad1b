/*
 * Assignment and disposal may come in either order; the later one disposes the inner handle.
 */
#include "platform/reactive/SingleAssignmentDisposable.h"

#include <utility>

#include "platform/core/Exceptions.h"

namespace platform {

void SingleAssignmentDisposable::Set(Disposable inner) {
  if (inner_) throw InvalidOperationException("The disposable slot is already set");
  if (disposed_) {
    if (inner) inner->Dispose();
    return;
  }
  inner_ = std::move(inner);
}

void SingleAssignmentDisposable::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  // The local keeps the handle alive until its Dispose returns.
  Disposable inner = std::move(inner_);
  inner_ = nullptr;
  if (inner) inner->Dispose();
}

}  // namespace platform
