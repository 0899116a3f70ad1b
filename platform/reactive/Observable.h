#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/reactive/Disposables.h"
#include "platform/reactive/FunctionObserver.h"
#include "platform/reactive/IDisposable.h"
#include "platform/reactive/IObserver.h"
#include "platform/reactive/SingleAssignmentDisposable.h"

namespace platform {

// A stream of values that observers subscribe to. Delivery is synchronous: values reach the observers
// inside the call that produces them. An Observable is a cheap copyable description; subscribing is
// what starts the work, once per observer.
template <class T>
class Observable {
 public:
  using ObserverPtr = std::shared_ptr<IObserver<T>>;
  using SubscribeFunction = std::function<Disposable(const ObserverPtr&)>;

  // A stream that never emits and never ends.
  Observable() : subscribe_([](const ObserverPtr&) { return Disposables::Empty(); }) {}
  explicit Observable(SubscribeFunction subscribe) : subscribe_(std::move(subscribe)) {}

  // The function starts the work for one observer and answers what stops it. That handle should hold
  // the observer only weakly, or the observer lives until the handle is disposed.
  static Observable Create(SubscribeFunction subscribe) { return Observable(std::move(subscribe)); }

  static Observable Empty() {
    return Observable([](const ObserverPtr& observer) {
      observer->OnCompleted();
      return Disposables::Empty();
    });
  }

  static Observable Return(T value) {
    return Observable([value](const ObserverPtr& observer) {
      observer->OnNext(value);
      observer->OnCompleted();
      return Disposables::Empty();
    });
  }

  Disposable Subscribe(const ObserverPtr& observer) const { return subscribe_(observer); }

  Disposable Subscribe(std::function<void(const T&)> onNext) const {
    return Subscribe(std::make_shared<FunctionObserver<T>>(std::move(onNext), nullptr, nullptr));
  }

  Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted) const {
    return Subscribe(std::make_shared<FunctionObserver<T>>(std::move(onNext), nullptr, std::move(onCompleted)));
  }

  Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void(std::exception_ptr)> onError,
                       std::function<void()> onCompleted) const {
    return Subscribe(
        std::make_shared<FunctionObserver<T>>(std::move(onNext), std::move(onError), std::move(onCompleted)));
  }

  // The values that pass the test.
  Observable Where(std::function<bool(const T&)> predicate) const {
    Observable source = *this;
    return Observable([source, predicate](const ObserverPtr& observer) {
      return source.Subscribe(std::make_shared<FunctionObserver<T>>(
          [observer, predicate](const T& value) {
            if (predicate(value)) observer->OnNext(value);
          },
          [observer](std::exception_ptr error) { observer->OnError(error); },
          [observer] { observer->OnCompleted(); }));
    });
  }

  // Each value mapped through the function.
  template <class F>
  auto Select(F map) const -> Observable<std::decay_t<std::invoke_result_t<F&, const T&>>> {
    using U = std::decay_t<std::invoke_result_t<F&, const T&>>;
    Observable source = *this;
    return Observable<U>([source, map](const std::shared_ptr<IObserver<U>>& observer) mutable {
      return source.Subscribe(std::make_shared<FunctionObserver<T>>(
          [observer, map](const T& value) mutable { observer->OnNext(map(value)); },
          [observer](std::exception_ptr error) { observer->OnError(error); },
          [observer] { observer->OnCompleted(); }));
    });
  }

  // The first count values, then the end; the source subscription is released at once.
  Observable Take(int count) const {
    Observable source = *this;
    return Observable([source, count](const ObserverPtr& observer) -> Disposable {
      if (count <= 0) {
        observer->OnCompleted();
        return Disposables::Empty();
      }
      auto upstream = std::make_shared<SingleAssignmentDisposable>();
      auto remaining = std::make_shared<int>(count);
      // Held strongly by the observer: the caller may drop the handle. No cycle, since a subscription
      // holds its source only weakly.
      upstream->Set(source.Subscribe(std::make_shared<FunctionObserver<T>>(
          [observer, remaining, upstream](const T& value) {
            if (*remaining <= 0) return;
            --*remaining;
            observer->OnNext(value);
            if (*remaining == 0) {
              upstream->Dispose();
              observer->OnCompleted();
            }
          },
          [observer](std::exception_ptr error) { observer->OnError(error); },
          [observer] { observer->OnCompleted(); })));
      return upstream;
    });
  }

  // Everything after the first count values.
  Observable Skip(int count) const {
    Observable source = *this;
    return Observable([source, count](const ObserverPtr& observer) {
      auto skipped = std::make_shared<int>(0);
      return source.Subscribe(std::make_shared<FunctionObserver<T>>(
          [observer, skipped, count](const T& value) {
            if (*skipped < count) {
              ++*skipped;
              return;
            }
            observer->OnNext(value);
          },
          [observer](std::exception_ptr error) { observer->OnError(error); },
          [observer] { observer->OnCompleted(); }));
    });
  }

  // The source's values until the other stream gives its first value or ends; then this one ends and
  // both subscriptions are released. When the other has already ended, nothing is heard at all.
  template <class U>
  Observable TakeUntil(Observable<U> other) const {
    Observable source = *this;
    return Observable([source, other](const ObserverPtr& observer) -> Disposable {
      auto done = std::make_shared<bool>(false);
      auto upstream = std::make_shared<SingleAssignmentDisposable>();
      auto trigger = std::make_shared<SingleAssignmentDisposable>();
      auto finish = [observer, done, upstream, trigger] {
        if (*done) return;
        *done = true;
        upstream->Dispose();
        trigger->Dispose();
        observer->OnCompleted();
      };
      trigger->Set(other.Subscribe(std::make_shared<FunctionObserver<U>>(
          [finish](const U&) { finish(); }, [finish](std::exception_ptr) { finish(); }, [finish] { finish(); })));
      if (*done) return Disposables::Empty();
      upstream->Set(source.Subscribe(std::make_shared<FunctionObserver<T>>(
          [observer, done](const T& value) {
            if (!*done) observer->OnNext(value);
          },
          [observer, done, trigger](std::exception_ptr error) {
            if (*done) return;
            *done = true;
            trigger->Dispose();
            observer->OnError(error);
          },
          finish)));
      return Disposables::Create([upstream, trigger] {
        upstream->Dispose();
        trigger->Dispose();
      });
    });
  }

  // The value first, to each observer as it subscribes, then the source.
  Observable StartWith(T first) const {
    Observable source = *this;
    return Observable([source, first](const ObserverPtr& observer) {
      observer->OnNext(first);
      return source.Subscribe(observer);
    });
  }

  // Drops a value equal to the one before it.
  Observable DistinctUntilChanged() const {
    Observable source = *this;
    return Observable([source](const ObserverPtr& observer) {
      auto last = std::make_shared<std::optional<T>>();
      return source.Subscribe(std::make_shared<FunctionObserver<T>>(
          [observer, last](const T& value) {
            if (last->has_value() && **last == value) return;
            *last = value;
            observer->OnNext(value);
          },
          [observer](std::exception_ptr error) { observer->OnError(error); },
          [observer] { observer->OnCompleted(); }));
    });
  }

 private:
  SubscribeFunction subscribe_;
};

}  // namespace platform
