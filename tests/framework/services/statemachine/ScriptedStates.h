/*
 * Supplies states whose behaviour a test can dictate and observe through a shared Journal.
 * ScriptedState runs a given function on entry, and Completing and Waiting build its two common
 * forms; ProbeInterruptible records which operation its base class chose. States report back by
 * calling StateCompleted or StateFailed on the machine, and without such a call they stay current.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/services/statemachine/IStackStateMachine.h"
#include "framework/services/statemachine/InstantState.h"
#include "framework/services/statemachine/InterruptibleState.h"

namespace core::testing {

using Journal = std::vector<std::string>;

// A state whose entries run a script; it writes "name" on its first entry and "name#n" on later ones.
class ScriptedState final : public IStackState {
 public:
  using Script = std::function<void(ScriptedState& self, const StackStateMachinePtr& machine)>;

  // The journal is kept by reference and must outlive the state, while the name and script are
  // moved in.
  ScriptedState(std::string name, Journal& journal, Script script) : name(std::move(name)), journal(journal), script(std::move(script)) {}

  void Enter(const StackStateMachinePtr& machine) override {
    // Counted before the script runs, so a script sees entries == 1 on its first entry and 2 when
    // it is entered again after a pushed state ends.
    ++entries;
    journal.push_back(entries == 1 ? name : name + "#" + std::to_string(entries));
    // An empty script is allowed and means that the state simply waits; calling an empty
    // std::function would throw.
    if (script) script(*this, machine);
  }
  void HandleMessage(const StackStateMachinePtr&, std::string_view context) override {
    journal.push_back(name + " heard " + std::string(context));
  }
  std::string ToString() const override { return name; }

  std::string name;
  Journal& journal;
  Script script;
  int entries = 0;
};

inline std::shared_ptr<ScriptedState> Completing(std::string name, Journal& journal) {
  return std::make_shared<ScriptedState>(std::move(name), journal,
                                         [](ScriptedState& self, const StackStateMachinePtr& machine) { machine->StateCompleted(self); });
}

// Enters and stays until told.
inline std::shared_ptr<ScriptedState> Waiting(std::string name, Journal& journal) {
  return std::make_shared<ScriptedState>(std::move(name), journal, nullptr);
}

// An interruptible state that writes which of its operations ran; it waits in PerformState until
// Finish is called.
class ProbeInterruptible final : public InterruptibleState {
 public:
  ProbeInterruptible(std::string name, Journal& journal) : name(std::move(name)), journal(journal) {}

  // Takes the machine from the base class rather than from an argument, so call it only after the
  // state has been entered.
  void Finish() { StateMachine()->StateCompleted(*this); }
  std::string ToString() const override { return name; }

 protected:
  void PerformState(const StackStateMachinePtr&) override { journal.push_back(name + " perform"); }
  void InterruptAndComplete(const StackStateMachinePtr& machine) override {
    journal.push_back(name + " interrupt");
    machine->StateCompleted(*this);
  }
  // Reports failure without an error, so a cancelled machine is failed yet has no error object.
  void Cancel(const StackStateMachinePtr& machine) override {
    journal.push_back(name + " cancel");
    machine->StateFailed(*this);
  }
  // Runs in place of PerformState, so the journal shows this line and no "perform" line for the
  // same entry.
  void CompleteOnStart(const StackStateMachinePtr& machine) override {
    journal.push_back(name + " complete on start");
    machine->StateCompleted(*this);
  }

 private:
  std::string name;
  Journal& journal;
};

}  // namespace core::testing
