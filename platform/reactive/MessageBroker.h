#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/SubjectBase.h"

namespace platform {

// Messages keyed by their class: whoever receives T hears every T published on this broker,
// delivered inside Publish. Publishing a class nobody ever received costs nothing.
class MessageBroker {
 public:
  MessageBroker() = default;
  MessageBroker(const MessageBroker&) = delete;
  MessageBroker& operator=(const MessageBroker&) = delete;

  template <class T>
  void Publish(const T& message) {
    const auto found = subjects_.find(std::type_index(typeid(T)));
    if (found == subjects_.end()) return;
    // Held for the delivery: a handler may drop the broker's last other reference.
    std::shared_ptr<SubjectBase> subject = found->second;
    static_cast<Subject<T>&>(*subject).OnNext(message);
  }

  template <class T>
  Observable<T> Receive() {
    std::shared_ptr<SubjectBase>& slot = subjects_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<Subject<T>>();
    return static_cast<Subject<T>&>(*slot).AsObservable();
  }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<SubjectBase>> subjects_;
};

}  // namespace platform
