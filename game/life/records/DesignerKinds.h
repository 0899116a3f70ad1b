#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/life/records/DesignerRecord.h"

namespace project {

// Every kind of polymorphic designer record, by the name designer data writes under "kind" (the class
// name). One erased table of factories; Make<T> is the typed access, answering only kinds that are a T.
// Built on first use from every registrar added before; a new kind is one line in a registrar:
//   kinds.Add<StatGameEffect>("StatGameEffect");
class DesignerKinds {
 public:
  using Factory = std::function<std::shared_ptr<DesignerRecord>()>;
  using Registrar = void (*)(DesignerKinds& kinds);

  // Raises InvalidOperationException once the kinds are built; a registrar added twice counts once.
  static void AddRegistrar(Registrar registrar);
  static const DesignerKinds& Get();

  // T is made with its parameterless constructor, which sets the kind's defaults. A kind added twice
  // raises DuplicateKeyException.
  template <class T>
  void Add(std::string kind) {
    Add(std::move(kind), [] { return std::shared_ptr<DesignerRecord>(std::make_shared<T>()); });
  }
  void Add(std::string kind, Factory factory);

  bool Contains(std::string_view kind) const { return factories.find(kind) != factories.end(); }
  // Every kind, in name order.
  std::vector<std::string> Names() const;
  // A new record of the kind; nothing for an unknown kind.
  std::shared_ptr<DesignerRecord> Make(std::string_view kind) const;
  // The same, only when the kind is a T.
  template <class T>
  std::shared_ptr<T> Make(std::string_view kind) const {
    return std::dynamic_pointer_cast<T>(Make(kind));
  }

 private:
  std::map<std::string, Factory, std::less<>> factories;
};

}  // namespace project
