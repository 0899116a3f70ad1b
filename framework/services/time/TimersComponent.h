#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/services/stats/StatComponent.h"
#include "framework/services/time/Timer.h"

namespace core {

// An entity's timers, a stat so that timer modifiers can change their speed. Saved as a 32-bit
// counted list of tagged Timer records.
class TimersComponent final : public StatComponent {
 public:
  static constexpr TypeAlias Alias = TypeAlias::TimersComponent;

  TimersComponent() = default;
  explicit TimersComponent(BlankTag) {}

  // Appends the timer and lets the owner's modifiers (when it has them) act on it.
  void Add(std::shared_ptr<Timer> timer);
  // The first timer of the name, or nothing.
  std::shared_ptr<Timer> Find(std::string_view timerName) const;
  const std::vector<std::shared_ptr<Timer>>& Timers() const { return timers; }

  // Nobody listens to the timers record as a whole.
  void Changed() override {}
  // Every factor back to 1, and the alarm time recomputed for every timer that has not elapsed.
  void ResetToBase() override;

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

 private:
  std::vector<std::shared_ptr<Timer>> timers;
};

}  // namespace core
