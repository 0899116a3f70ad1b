/*
 * Provides fakes for testing the order in which an entity's parts are created, loaded, initialized
 * and disabled. The recording ones write to one shared list through Record, so entries from
 * components, controllers, logic and behaviours stand in the order the calls happened. Others
 * record nothing and serve only as distinct types to look up or attach. Each class pairs a static
 * Alias with a GetTypeAlias that returns it, and the two must agree.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/entities/controllers/EntityBehaviour.h"
#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/controllers/EntityController.h"
#include "framework/entities/controllers/EntityLogic.h"
#include "framework/entities/controllers/MainController.h"
#include "framework/entities/core/Component.h"
#include "framework/entities/core/IOnAfterCreatedCallbackReceiver.h"
#include "framework/entities/core/IOnAfterLoadedCallbackReceiver.h"
#include "framework/foundation/serialization/IBinarySerializable.h"

namespace core::testing {

// Every hook of the recording fakes below appends "who.Hook" here; tests clear it first.
std::vector<std::string>& LifecycleEvents();
// Joins the two parts with a dot: "main" and "OnAfterCreated" append "main.OnAfterCreated". Tests
// compare such strings, so renaming a label or a hook changes what they see.
inline void Record(const std::string& who, const std::string& hook) { LifecycleEvents().push_back(who + "." + hook); }

// A component that records its two lifecycle callbacks.
class RecordingComponent : public Component, public IBinarySerializable,
                           public IOnAfterCreatedCallbackReceiver, public IOnAfterLoadedCallbackReceiver {
 public:
  static constexpr TypeAlias Alias = TypeAlias::GameEventResultsComponent;  // 20105
  RecordingComponent() = default;
  explicit RecordingComponent(BlankTag) {}
  TypeAlias GetTypeAlias() const override { return Alias; }
  // Saving and loading leave no entry, so the list holds only the two callbacks.
  void SaveBinary(BinaryWriter&, SerializationContext*) const override {}
  void LoadBinary(BinaryReader&, SerializationContext*) override {}
  void OnAfterCreated(Entity&) override { Record("component", "OnAfterCreated"); }
  void OnAfterLoaded(Entity&) override { Record("component", "OnAfterLoaded"); }
};

// The main controller of Hero entities; records every hook under "main".
class RecordingMainController : public MainController {
 public:
  static constexpr TypeAlias Alias = TypeAlias::Hero;
  RecordingMainController() = default;
  explicit RecordingMainController(BlankTag) {}
  TypeAlias GetTypeAlias() const override { return Alias; }
  // Lets a test read the base class's FirstTimeInitialization result from outside.
  bool FirstTime() const { return FirstTimeInitialization(); }

 protected:
  // This and the hooks below only record and do not call the base versions, so nothing the base
  // does in them runs for this controller.
  void InitSceneObject() override { Record("main", "InitSceneObject"); }
  void PrimeInitialization() override { Record("main", "PrimeInitialization"); }
  void OnBeforeCreated() override { Record("main", "OnBeforeCreated"); }
  void OnBeforeLoaded() override { Record("main", "OnBeforeLoaded"); }
  void OnAfterCreated() override { Record("main", "OnAfterCreated"); }
  void OnAfterLoaded() override { Record("main", "OnAfterLoaded"); }
  void FinishInitialization() override { Record("main", "FinishInitialization"); }
  void DisableClearEvents() override { Record("main", "DisableClearEvents"); }
};

// The main controller of Npc entities; records nothing.
class QuietMainController : public MainController {
 public:
  // Overrides no hook, so the base class's own versions run here, unlike in the recording
  // controller above.
  static constexpr TypeAlias Alias = TypeAlias::Npc;
  QuietMainController() = default;
  explicit QuietMainController(BlankTag) {}
  TypeAlias GetTypeAlias() const override { return Alias; }
};

// Further controllers that record their hooks under their name; they differ in alias and priority.
class RecordingController : public EntityController {
 public:
  // The label comes from the virtual Name, so one set of hooks serves all subclasses: the "first"
  // controller leaves "first.Initialize" and the "second" one "second.Initialize".
  void Initialize() override { Record(Name(), "Initialize"); }
  void OnAfterCreated() override { Record(Name(), "OnAfterCreated"); }
  void OnAfterLoaded() override { Record(Name(), "OnAfterLoaded"); }
  void Disable() override { Record(Name(), "Disable"); }
  virtual std::string Name() const = 0;
};

// Keeps the inherited disable priority, as does the second probe, so these two differ only in
// alias and label.
class FirstProbeController : public RecordingController {
 public:
  static constexpr TypeAlias Alias = TypeAlias::MoneyController;
  FirstProbeController() = default;
  explicit FirstProbeController(BlankTag) {}
  TypeAlias GetTypeAlias() const override { return Alias; }
  std::string Name() const override { return "first"; }
};

class SecondProbeController : public RecordingController {
 public:
  static constexpr TypeAlias Alias = TypeAlias::PetsController;
  SecondProbeController() = default;
  explicit SecondProbeController(BlankTag) {}
  TypeAlias GetTypeAlias() const override { return Alias; }
  std::string Name() const override { return "second"; }
};

class FirstToDisableController : public RecordingController {
 public:
  static constexpr TypeAlias Alias = TypeAlias::Inventory;
  FirstToDisableController() = default;
  explicit FirstToDisableController(BlankTag) {}
  TypeAlias GetTypeAlias() const override { return Alias; }
  // Together with LastToDisableController this gives two different priorities, so the order of
  // "priority100.Disable" and "priority0.Disable" in the list shows how priorities are applied.
  int GetDisablePriority() const override { return DisablePriority::DisposableController; }
  std::string Name() const override { return "priority100"; }
};

class LastToDisableController : public RecordingController {
 public:
  static constexpr TypeAlias Alias = TypeAlias::AppliedBuffsController;
  LastToDisableController() = default;
  explicit LastToDisableController(BlankTag) {}
  TypeAlias GetTypeAlias() const override { return Alias; }
  int GetDisablePriority() const override { return DisablePriority::RxController; }
  // The label is fixed text, not computed from the priority; a change to one must be matched by
  // hand in the other.
  std::string Name() const override { return "priority0"; }
};

// A logic asset; each entity gets its own copy, which records under "logic".
class RecordingLogic : public EntityLogic {
 public:
  static constexpr TypeAlias Alias = TypeAlias::StatModifierBuffLogic;
  RecordingLogic() = default;
  explicit RecordingLogic(BlankTag) {}
  TypeAlias GetTypeAlias() const override { return Alias; }
  void Initialize() override { Record("logic", "Initialize"); }
  void Disable() override { Record("logic", "Disable"); }
  // Copies the whole object, setting included, so a later change to one entity's copy reaches
  // neither the asset nor other entities' copies.
  std::shared_ptr<EntityLogic> Instantiate() const override { return std::make_shared<RecordingLogic>(*this); }
  int setting = 0;
};

// Links a second-probe controller from inside its own Initialize.
class LinkingProbeController : public RecordingController {
 public:
  static constexpr TypeAlias Alias = TypeAlias::ReservedExpanses;
  LinkingProbeController() = default;
  explicit LinkingProbeController(BlankTag) {}
  TypeAlias GetTypeAlias() const override { return Alias; }
  std::string Name() const override { return "linking"; }
  void Initialize() override {
    // Recorded before the second controller is requested, so "linking.Initialize" comes ahead of
    // any entry that request causes.
    RecordingController::Initialize();
    // Asks for the controller by alias while this one is still initializing, which exercises a set
    // of controllers that can grow in the middle of initialization.
    EntityBindingsUtility::GetOrCreateController(*e, SecondProbeController::Alias);
  }
};

// A controller class B with an alias, and a subclass D with an alias of its own.
class BaseProbeController : public EntityController {
 public:
  static constexpr TypeAlias Alias = TypeAlias::HeroActionPointsController;
  BaseProbeController() = default;
  explicit BaseProbeController(BlankTag) {}
  TypeAlias GetTypeAlias() const override { return Alias; }
};

// Usable wherever a BaseProbeController is expected, which lets tests tell a lookup by exact alias
// from one by class.
class DerivedProbeController : public BaseProbeController {
 public:
  static constexpr TypeAlias Alias = TypeAlias::FriendshipAndRomance;
  DerivedProbeController() = default;
  explicit DerivedProbeController(BlankTag) {}
  // Without this override the object would report the base's HeroActionPointsController. With it,
  // even a call through a BaseProbeController reference gives FriendshipAndRomance.
  TypeAlias GetTypeAlias() const override { return Alias; }
};

// Writes its label directly, because it derives from EntityBehaviour and so does not share the
// hooks of RecordingController.
class RecordingBehaviour : public EntityBehaviour {
 public:
  static constexpr TypeAlias Alias = TypeAlias::PremiumCurrencyController;
  RecordingBehaviour() = default;
  explicit RecordingBehaviour(BlankTag) {}
  TypeAlias GetTypeAlias() const override { return Alias; }
  void Initialize() override { Record("behaviour", "Initialize"); }
  void OnAfterCreated() override { Record("behaviour", "OnAfterCreated"); }
  void OnAfterLoaded() override { Record("behaviour", "OnAfterLoaded"); }
  void Disable() override { Record("behaviour", "Disable"); }
  // Builds the concrete class, so a clone made through an EngineComponent pointer is still a
  // RecordingBehaviour and keeps recording.
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<RecordingBehaviour>(*this); }
};

// A second behaviour class, so one object can carry behaviours of two classes.
class OtherBehaviour : public EntityBehaviour {
 public:
  static constexpr TypeAlias Alias = TypeAlias::LightAndDarkness;
  OtherBehaviour() = default;
  explicit OtherBehaviour(BlankTag) {}
  TypeAlias GetTypeAlias() const override { return Alias; }
  // Needs its own Clone for the copy to be an OtherBehaviour; it records no hooks.
  std::shared_ptr<platform::EngineComponent> Clone() const override { return std::make_shared<OtherBehaviour>(*this); }
};

}  // namespace core::testing
