#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "platform/reactive/IObserver.h"

namespace platform {

// An observer made of functions. After the stream's end it ignores everything, and it lets go of its
// functions, so what they hold is released even while the observer itself is still referenced.
// Without an error function an error is raised again to the publisher: errors are never swallowed.
template <class T>
class FunctionObserver final : public IObserver<T> {
 public:
  using NextFunction = std::function<void(const T&)>;
  using ErrorFunction = std::function<void(std::exception_ptr)>;
  using CompletedFunction = std::function<void()>;

  FunctionObserver(NextFunction onNext, ErrorFunction onError, CompletedFunction onCompleted)
      : onNext_(std::move(onNext)), onError_(std::move(onError)), onCompleted_(std::move(onCompleted)) {}

  void OnNext(const T& value) override {
    if (stopped_ || !onNext_) return;
    // A copy: the function may end this very stream while it runs.
    NextFunction onNext = onNext_;
    onNext(value);
  }

  void OnError(std::exception_ptr error) override {
    if (stopped_) return;
    ErrorFunction onError = std::move(onError_);
    Stop();
    if (onError)
      onError(error);
    else
      std::rethrow_exception(error);
  }

  void OnCompleted() override {
    if (stopped_) return;
    CompletedFunction onCompleted = std::move(onCompleted_);
    Stop();
    if (onCompleted) onCompleted();
  }

 private:
  void Stop() {
    stopped_ = true;
    onNext_ = nullptr;
    onError_ = nullptr;
    onCompleted_ = nullptr;
  }

  NextFunction onNext_;
  ErrorFunction onError_;
  CompletedFunction onCompleted_;
  bool stopped_ = false;
};

}  // namespace platform
