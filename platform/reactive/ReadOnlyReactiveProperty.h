#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"

namespace platform {

// A value that follows a stream: it starts at the initial value and takes every value of the source
// until it is disposed or destroyed, so a property nobody holds any more stops listening. Observers
// hear the current value when they subscribe, then every change.
template <class T>
class ReadOnlyReactiveProperty {
 public:
  ReadOnlyReactiveProperty(T initial, const Observable<T>& source)
      : value_(std::make_shared<ReactiveProperty<T>>(std::move(initial))) {
    // The source may outlive the property: it reaches the value only weakly.
    const std::weak_ptr<ReactiveProperty<T>> value = value_;
    subscription_ = source.Subscribe([value](const T& next) {
      if (const auto live = value.lock()) live->SetValue(next);
    });
  }
  ReadOnlyReactiveProperty(const ReadOnlyReactiveProperty&) = delete;
  ReadOnlyReactiveProperty& operator=(const ReadOnlyReactiveProperty&) = delete;
  ~ReadOnlyReactiveProperty() { Dispose(); }

  const T& Value() const { return value_->Value(); }
  Observable<T> AsObservable() const { return value_->AsObservable(); }
  Disposable Subscribe(std::function<void(const T&)> onNext) const { return value_->Subscribe(std::move(onNext)); }

  // Stops following the source and ends every observer's stream; the value stays readable.
  void Dispose() {
    if (const auto subscription = std::exchange(subscription_, nullptr)) subscription->Dispose();
    value_->Dispose();
  }

 private:
  std::shared_ptr<ReactiveProperty<T>> value_;
  Disposable subscription_;
};

}  // namespace platform
