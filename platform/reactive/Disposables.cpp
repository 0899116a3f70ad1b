#include "platform/reactive/Disposables.h"

#include <utility>

namespace platform {

namespace {

class ActionDisposable final : public IDisposable {
 public:
  explicit ActionDisposable(std::function<void()> action) : action_(std::move(action)) {}
  void Dispose() override {
    // Cleared before the call, so an action that disposes this again does not run twice.
    auto action = std::move(action_);
    action_ = nullptr;
    if (action) action();
  }

 private:
  std::function<void()> action_;
};

}  // namespace

Disposable Disposables::Create(std::function<void()> action) { return std::make_shared<ActionDisposable>(std::move(action)); }

Disposable Disposables::Empty() { return std::make_shared<ActionDisposable>(nullptr); }

}  // namespace platform
