#pragma once

#include <memory>

#include <fmt/format.h>

#include "framework/entities/controllers/DisablePriority.h"
#include "framework/entities/controllers/EntityController.h"
#include "framework/entities/core/TypeAliasCollection.h"
#include "platform/core/Exceptions.h"
#include "platform/core/TypeName.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/SubjectBase.h"

namespace core {

// One entity's message hub: one subject per message alias, made by the first request to receive that
// alias with that request's element type. Delivery is synchronous, in subscription order. Disabled
// last of the entity's controllers; it then drops its subjects without completing them, so their
// observers are freed and hear nothing more.
class RxController final : public EntityController {
 public:
  static constexpr TypeAlias Alias = TypeAlias::RxController;
  static constexpr int InitialCapacity = 20;

  RxController() : typeAliasGenericNotifiers(InitialCapacity) {}
  explicit RxController(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }
  int GetDisablePriority() const override { return DisablePriority::RxController; }

  // The stream of the alias. Raises ObjectDisposedException "RxController" once disabled, and
  // InvalidCastException when the alias already has a subject of another element type.
  template <class T>
  platform::Observable<T> ReceiveGeneric(TypeAlias alias) {
    if (isDisposed) throw platform::ObjectDisposedException("RxController");
    const int index = typeAliasGenericNotifiers.BinarySearch(alias);
    const std::shared_ptr<platform::SubjectBase> subject =
        index >= 0 ? typeAliasGenericNotifiers.ElementAt(index)
                   : typeAliasGenericNotifiers.InsertAtIndex(alias, std::make_shared<platform::Subject<T>>(), ~index);
    return SubjectOf<T>(*subject).AsObservable();
  }

  // Delivers the message to the receivers of its alias; nothing once disabled or when nobody ever
  // received the alias. Raises InvalidCastException when the alias has a subject of another type.
  template <class T>
  void PublishGeneric(const T& message) {
    if (isDisposed) return;
    // Held for the delivery: a handler may disable this hub and drop the collection.
    const std::shared_ptr<platform::SubjectBase> subject = typeAliasGenericNotifiers.Get(message.GetTypeAlias());
    if (!subject) return;
    SubjectOf<T>(*subject).OnNext(message);
  }

  void Disable() override;
  bool IsDisposed() const { return isDisposed; }
  // The room for message aliases; grows when full.
  int NotifiersCapacity() const { return typeAliasGenericNotifiers.Capacity(); }

 private:
  template <class T>
  static platform::Subject<T>& SubjectOf(platform::SubjectBase& subject) {
    auto* typed = dynamic_cast<platform::Subject<T>*>(&subject);
    if (!typed)
      throw platform::InvalidCastException(fmt::format("Unable to cast object of type '{}' to type '{}'.",
                                                       platform::TypeName(typeid(subject)),
                                                       platform::TypeNameOf<platform::Subject<T>>()));
    return *typed;
  }

  bool isDisposed = false;
  TypeAliasCollection<std::shared_ptr<platform::SubjectBase>> typeAliasGenericNotifiers;
};

}  // namespace core
