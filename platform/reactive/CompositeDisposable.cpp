#include "platform/reactive/CompositeDisposable.h"

#include <algorithm>
#include <utility>

namespace platform {

void CompositeDisposable::Add(Disposable item) {
  if (!item) return;
  if (disposed_) {
    item->Dispose();
    return;
  }
  items_.push_back(std::move(item));
}

bool CompositeDisposable::Remove(const Disposable& item) {
  const auto found = std::find(items_.begin(), items_.end(), item);
  if (found == items_.end()) return false;
  Disposable held = *found;
  items_.erase(found);
  held->Dispose();
  return true;
}

void CompositeDisposable::Clear() { DisposeHeld(); }

void CompositeDisposable::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  DisposeHeld();
}

void CompositeDisposable::DisposeHeld() {
  // An item may add to or clear this composite while it is disposed: work on the taken list.
  std::vector<Disposable> held;
  held.swap(items_);
  for (const Disposable& item : held) item->Dispose();
}

}  // namespace platform
