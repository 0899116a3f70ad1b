#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace core {

class ScenarioStep;

// Every kind of scenario step and trigger, by the name designer data writes under "kind" (the class
// name). Built on first use from every registrar added before; a new kind is one line in a registrar:
//   kinds.Add<WaitTrigger>("WaitTrigger");
class ScenarioStepKinds {
 public:
  using Factory = std::function<std::shared_ptr<ScenarioStep>()>;
  using Registrar = void (*)(ScenarioStepKinds& kinds);

  // Raises InvalidOperationException once the kinds are built; a registrar added twice counts once.
  static void AddRegistrar(Registrar registrar);
  static const ScenarioStepKinds& Get();

  // T is made with its parameterless constructor, which sets the kind's defaults. A kind added twice
  // raises DuplicateKeyException.
  template <class T>
  void Add(std::string kind) {
    Add(std::move(kind), [] { return std::shared_ptr<ScenarioStep>(std::make_shared<T>()); });
  }
  void Add(std::string kind, Factory factory);

  bool Contains(std::string_view kind) const { return factories.find(kind) != factories.end(); }
  // A new step of the kind, its kind set; nothing for an unknown kind.
  std::shared_ptr<ScenarioStep> Make(std::string_view kind) const;

 private:
  std::map<std::string, Factory, std::less<>> factories;
};

}  // namespace core
