#pragma once

#include <cstddef>
#include <vector>

#include "platform/reactive/IDisposable.h"

namespace platform {

// Holds disposables and disposes them all at once. Once disposed it stays disposed, and whatever is
// added afterwards is disposed at once, so late subscriptions of a dead owner cannot leak.
class CompositeDisposable final : public IDisposable {
 public:
  void Add(Disposable item);
  // Disposes the item and forgets it; false when it was not held.
  bool Remove(const Disposable& item);
  // Disposes everything held and stays usable.
  void Clear();
  void Dispose() override;

  bool IsDisposed() const { return disposed_; }
  std::size_t Count() const { return items_.size(); }

 private:
  void DisposeHeld();

  std::vector<Disposable> items_;
  bool disposed_ = false;
};

}  // namespace platform
