/*
 * Supplies small components for the engine's tests: one that records its lifecycle hooks, one that
 * is found through an interface, and one that only holds a number. Each implements Clone by
 * copying itself, so the tests can also use them on objects that get cloned.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/objects/EngineComponent.h"
#include "platform/engine/objects/SceneObject.h"

namespace platform::testing {

// Writes each lifecycle hook as "<label>.<hook>" into a shared list; a hook can be given extra work.
class RecordingComponent : public EngineComponent {
 public:
  // The log must not be null, since Record writes to it unchecked. Several components can share
  // one list, which then shows the order of hooks across them.
  RecordingComponent(std::shared_ptr<std::vector<std::string>> log, std::string label)
      : log_(std::move(log)), label_(std::move(label)) {}

  // The copy shares the log and has the same label and callbacks, so its entries look like the
  // original's until SetLabel is called. Anything a callback captured by reference is shared as
  // well.
  std::shared_ptr<EngineComponent> Clone() const override { return std::make_shared<RecordingComponent>(*this); }

  const std::string& Label() const { return label_; }
  void SetLabel(std::string label) { label_ = std::move(label); }

  // These may stay empty. A test sets one to act in the middle of a hook, for instance to destroy
  // an object during its update.
  std::function<void()> onCreated;
  std::function<void()> onEnabled;
  std::function<void()> onUpdate;
  std::function<void()> onDisabled;
  std::function<void()> onDestroyed;

 protected:
  void OnCreated() override { Record("created", onCreated); }
  void OnEnabled() override { Record("enabled", onEnabled); }
  // There is no callback for this hook; the null pointer becomes an empty function, which Record
  // skips.
  void OnStarted() override { Record("started", nullptr); }
  void OnFrameUpdate() override { Record("update", onUpdate); }
  void OnDisabled() override { Record("disabled", onDisabled); }
  void OnDestroyed() override { Record("destroyed", onDestroyed); }

 private:
  void Record(const char* hook, const std::function<void()>& extra) {
    // Written before the extra work runs, so hooks set off by that work come later in the list
    // than the one that caused them.
    log_->push_back(label_ + "." + hook);
    if (extra) extra();
  }

  std::shared_ptr<std::vector<std::string>> log_;
  std::string label_;
};

// An interface and a component answering it, for lookups by interface.
class IGreeter {
 public:
  virtual ~IGreeter() = default;
  virtual std::string Greeting() const = 0;
};

// Derives from the component first and the interface second, so finding it as an IGreeter takes a
// cast across the two bases.
class Greeter final : public EngineComponent, public IGreeter {
 public:
  explicit Greeter(std::string greeting = "hello") : greeting_(std::move(greeting)) {}
  std::shared_ptr<EngineComponent> Clone() const override { return std::make_shared<Greeter>(*this); }
  std::string Greeting() const override { return greeting_; }

 private:
  std::string greeting_;
};

class Marker final : public EngineComponent {
 public:
  std::shared_ptr<EngineComponent> Clone() const override { return std::make_shared<Marker>(*this); }
  // Copied by Clone, so a test can set it and recognise a copy by its number.
  int value = 0;
};

}  // namespace platform::testing
