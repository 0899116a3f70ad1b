/*
 * Gives expiry tests a controllable time and ready-made modifier blueprints. Tick moves a manual
 * clock and runs engine frames, the engine drives the time system, and tests find that system
 * through a global lookup set here. Blueprints combine a doubling of the age stat with optional
 * expiry settings and a signal table that writes to the log, and Signals turns that log back into
 * short texts. The time system starts paused, so a test has to call RunTime before anything ages.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/entities/core/InitializedComponentBuilder.h"
#include "framework/entities/core/TypeComponentBuilder.h"
#include "framework/services/expirations/ExpirationSettingsBuilder.h"
#include "framework/services/signals/SignalsEffectsComponentBuilder.h"
#include "framework/services/time/ServerTimeController.h"
#include "framework/services/time/TimeCounter.h"
#include "framework/services/time/TimeSystem.h"
#include "framework/services/time/TimeSystemLookup.h"
#include "platform/core/LogCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/time/ManualClock.h"
#include "tests/framework/services/modifiers/ModifierWorld.h"

namespace core::testing {

// The modifier world with a running game's time: an engine on a manual clock feeding the time system.
class ExpirationWorld : public ModifierWorld {
 protected:
  void SetUp() override {
    // The base goes first because the time system below is created in its gameTemp dimension.
    ModifierWorld::SetUp();
    serverTime = platform::SceneObject::Create("ServerTime")->AddComponent<ServerTimeController>();
    // Pins the server's time to 12:00, so distances to a time of day can be worked out by hand.
    serverTime->SetLoginTimestamp(Start);
    counter = platform::SceneObject::Create("TimeCounter")->AddComponent<TimeCounter>();
    timeSystem = ECF::CreateWithNewEntity<TimeSystem>(gameTemp);
    timeSystem->Initialize();
    TimeSystemLookup::SetSource([this] { return timeSystem; });
  }
  void TearDown() override {
    // The lookup captures this fixture and is cleared before the base takes its dimensions down.
    TimeSystemLookup::SetSource(nullptr);
    ModifierWorld::TearDown();
  }

 public:
  static inline const DateTime Start{2024, 1, 1, 12, 0, 0};

  // Frames of the given seconds of real time.
  void Tick(float seconds, int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      // The clock moves before the frame runs, so code reading it during the frame sees the new
      // time. Tick(1, 4) is four frames of one second, not one frame of four.
      clock->Advance(seconds);
      engine.Tick(seconds);
    }
  }

  static std::shared_ptr<ComponentBuilder> Expiry(ExpirationStarts starts, ExpirationConditions conditions, float countdown,
                                                  std::shared_ptr<TimeInfo> time = nullptr) {
    auto builder = std::make_shared<ExpirationSettingsBuilder>();
    builder->component->expirationStarts = starts;
    builder->component->expirationConditions = conditions;
    builder->component->baseCountdown = countdown;
    // Stays null for a plain countdown; only an expiry at a time of day needs it.
    builder->component->timeInfo = std::move(time);
    return builder;
  }
  // Debug rows for the three contexts an expiry reports, so each signal leaves a log line.
  static std::shared_ptr<ComponentBuilder> DebugSignals() {
    auto table = std::make_shared<SignalsEffectsComponentBuilder>();
    for (const SignalContext context : {SignalContext::Start, SignalContext::Changed, SignalContext::Finish}) {
      SignalEntry row;
      row.context = context;
      // Matches every status, so both a Start and an Update of the same context reach the log.
      row.status = SignalStatus::Any;
      row.handlingType = SignalHandlingType::Debug;
      table->component->signalsEntries.push_back(row);
    }
    return table;
  }
  // A doubling of the hero's age that ends as the settings say, and reports its signals.
  std::string ExpiringBlueprint(const std::string& name, std::shared_ptr<ComponentBuilder> expiry) {
    auto type = std::make_shared<TypeComponentBuilder>();
    type->component->SetAlias(TypeAlias::StatModifier);
    auto statId = std::make_shared<StatIdComponentBuilder>();
    statId->component->statId = TypeAlias::AgeStat;
    auto settings = std::make_shared<NumericalModifierSettingsBuilder>();
    // Turns a base age of 10 into 20 while the modifier is applied, which is how tests see whether
    // it still works.
    settings->component->multiplier = 2;
    auto initialized = std::make_shared<InitializedComponentBuilder>();
    // Both controllers are needed: one applies the number, the other turns the signal rows into
    // log lines.
    initialized->component->initializedControllers = {TypeAlias::NumericalModifierLogicController, TypeAlias::SignalsHandlerController};
    std::vector<std::shared_ptr<ComponentBuilder>> builders{type, statId, settings, initialized, DebugSignals()};
    // A null expiry adds no settings at all, which gives a modifier without an end.
    if (expiry) builders.push_back(std::move(expiry));
    Blueprint(name, builders);
    // Handing the name back lets the call be nested where a blueprint name is expected.
    return name;
  }
  // The signal texts logged so far, as "<context>/<status>".
  std::vector<std::string> Signals() const {
    // Reads every line captured since the fixture was constructed, in order, and skips those
    // without the signal marker. The context runs up to the first closing bracket, and the status
    // from the next opening bracket to " от". A tail like "Changed] [Update от" becomes
    // "Changed/Update".
    std::vector<std::string> signals;
    for (const auto& line : log.Lines()) {
      const auto at = line.text.find("Пришел сигнал [[");
      if (at == std::string::npos) continue;
      // Both find and size count bytes, so the Cyrillic marker is cut off exactly.
      const std::string rest = line.text.substr(at + std::string("Пришел сигнал [[").size());
      const std::string context = rest.substr(0, rest.find(']'));
      const auto statusAt = rest.find("[") + 1;
      signals.push_back(context + "/" + rest.substr(statusAt, rest.find(" от") - statusAt));
    }
    return signals;
  }

  // Declared before the engine, whose initialiser uses it; members are constructed in declaration
  // order.
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  platform::Engine engine{clock};
  std::shared_ptr<ServerTimeController> serverTime;
  std::shared_ptr<TimeCounter> counter;
  std::shared_ptr<TimeSystem> timeSystem;
  platform::LogCapture log;
};

}  // namespace core::testing
