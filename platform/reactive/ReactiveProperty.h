#pragma once

#include <memory>
#include <utility>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

namespace platform {

// A value whose changes can be observed. Each observer hears the current value when it subscribes and
// then every change; setting an equal value is not a change.
template <class T>
class ReactiveProperty {
 public:
  ReactiveProperty() : state_(std::make_shared<State>()) {}
  explicit ReactiveProperty(T initial) : state_(std::make_shared<State>()) { state_->value = std::move(initial); }
  ReactiveProperty(const ReactiveProperty&) = delete;
  ReactiveProperty& operator=(const ReactiveProperty&) = delete;

  const T& Value() const { return state_->value; }

  void SetValue(T value) {
    if (state_->value == value) return;
    SetValueAndForceNotify(std::move(value));
  }

  // Stores and announces the value even when it equals the current one.
  void SetValueAndForceNotify(T value) {
    state_->value = std::move(value);
    // A copy: a handler may set the property again while this value is delivered.
    const T delivered = state_->value;
    state_->changes.OnNext(delivered);
  }

  Observable<T> AsObservable() const {
    std::shared_ptr<State> state = state_;
    return Observable<T>([state](const std::shared_ptr<IObserver<T>>& observer) {
      const T current = state->value;
      observer->OnNext(current);
      return state->changes.Subscribe(observer);
    });
  }

  Disposable Subscribe(std::function<void(const T&)> onNext) const { return AsObservable().Subscribe(std::move(onNext)); }

  // Ends the stream of every observer; later changes are still stored but announced to nobody.
  void Dispose() { state_->changes.OnCompleted(); }

 private:
  struct State {
    T value{};
    Subject<T> changes;
  };

  std::shared_ptr<State> state_;
};

}  // namespace platform
