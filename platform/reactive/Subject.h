#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/reactive/Disposables.h"
#include "platform/reactive/IObserver.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/SubjectBase.h"

namespace platform {

// A stream that the owner pushes values into; each value goes to the observers in the order they
// subscribed, before OnNext returns.
// During a delivery: an observer that subscribes hears from the next value on; one that is disposed
// is not called any more, also later in the same delivery; a value published from inside a handler is
// delivered at once, in full, before the outer delivery goes on.
// Destroying the subject ends nothing: its observers simply hear nothing more.
template <class T>
class Subject final : public SubjectBase, public IObserver<T> {
 public:
  Subject() : state_(std::make_shared<State>()) {}
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;

  void OnNext(const T& value) override {
    if (state_->stopped) return;
    const std::vector<std::shared_ptr<Entry>> entries = state_->entries;
    for (const auto& entry : entries) {
      std::shared_ptr<IObserver<T>> observer = entry->observer;
      if (observer) observer->OnNext(value);
    }
  }

  void OnError(std::exception_ptr error) override {
    if (state_->stopped) return;
    state_->stopped = true;
    state_->error = error;
    for (const auto& observer : TakeObservers()) observer->OnError(error);
  }

  void OnCompleted() override {
    if (state_->stopped) return;
    state_->stopped = true;
    for (const auto& observer : TakeObservers()) observer->OnCompleted();
  }

  Disposable Subscribe(const std::shared_ptr<IObserver<T>>& observer) { return Subscribe(state_, observer); }

  Disposable Subscribe(std::function<void(const T&)> onNext) {
    return Subscribe(std::make_shared<FunctionObserver<T>>(std::move(onNext), nullptr, nullptr));
  }

  // The subject as a stream; it keeps the subject's observers reachable after the subject is gone.
  Observable<T> AsObservable() const {
    std::shared_ptr<State> state = state_;
    return Observable<T>([state](const std::shared_ptr<IObserver<T>>& observer) { return Subscribe(state, observer); });
  }

  bool HasObservers() const { return !state_->entries.empty(); }
  bool IsStopped() const { return state_->stopped; }

 private:
  struct Entry {
    std::shared_ptr<IObserver<T>> observer;
  };

  struct State {
    std::vector<std::shared_ptr<Entry>> entries;
    bool stopped = false;
    std::exception_ptr error;
  };

  // Holds the entry weakly: only the subject keeps observers alive, so an abandoned subject frees them.
  class Subscription final : public IDisposable {
   public:
    Subscription(std::weak_ptr<State> state, std::weak_ptr<Entry> entry)
        : state_(std::move(state)), entry_(std::move(entry)) {}

    void Dispose() override {
      std::shared_ptr<Entry> entry = entry_.lock();
      if (!entry) return;
      entry_.reset();
      // Released at once: what the observer captured may own this subscription.
      std::shared_ptr<IObserver<T>> observer = std::move(entry->observer);
      entry->observer = nullptr;
      if (std::shared_ptr<State> state = state_.lock()) std::erase(state->entries, entry);
    }

   private:
    std::weak_ptr<State> state_;
    std::weak_ptr<Entry> entry_;
  };

  static Disposable Subscribe(const std::shared_ptr<State>& state, const std::shared_ptr<IObserver<T>>& observer) {
    if (state->stopped) {
      if (state->error)
        observer->OnError(state->error);
      else
        observer->OnCompleted();
      return Disposables::Empty();
    }
    auto entry = std::make_shared<Entry>(Entry{observer});
    state->entries.push_back(entry);
    return std::make_shared<Subscription>(state, entry);
  }

  std::vector<std::shared_ptr<IObserver<T>>> TakeObservers() {
    std::vector<std::shared_ptr<IObserver<T>>> observers;
    for (const auto& entry : state_->entries) {
      if (entry->observer) observers.push_back(std::move(entry->observer));
      entry->observer = nullptr;
    }
    state_->entries.clear();
    return observers;
  }

  std::shared_ptr<State> state_;
};

}  // namespace platform
