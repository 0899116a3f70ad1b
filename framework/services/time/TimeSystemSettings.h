/*
 * Holds three preset speed rates, the rate in force and a speed mode in a component that JSON or a
 * binary save can fill. The rate and the mode are independent: the rate methods leave the mode as
 * it is.
 */
#pragma once

#include "framework/entities/core/Component.h"
#include "framework/foundation/registry/ComponentCategory.h"
#include "framework/foundation/serialization/IBinarySerializable.h"
#include "framework/services/time/TimeSpeedMode.h"
#include "platform/core/JsonFields.h"

namespace core {

// The speed rates of game time, set by designers in blueprints and saved; no operation reads them yet.
class TimeSystemSettings final : public Component, public IBinarySerializable, public platform::JsonFields {
 public:
  static constexpr TypeAlias Alias = TypeAlias::TimeSystemSettings;
  static constexpr std::string_view Category = ComponentCategory::Time;
  static constexpr float Min = 0;
  static constexpr float Max = 11200;

  TimeSystemSettings() = default;
  // A blank instance starts with zero presets and no mode instead of the defaults below; the
  // current rate is 0 with either constructor.
  explicit TimeSystemSettings(BlankTag) : normalSpeedRate(0), fastSpeedRate(0), veryFastSpeedRate(0), timeSpeedMode(TimeSpeedMode::None) {}

  float TimeSpeedRate() const { return currentTimeSpeedRate; }
  void SetTimeSpeedRate(float rate) { currentTimeSpeedRate = rate; }
  // Copies the preset as it is now, so a later change to normalSpeedRate has no effect until the
  // next reset. With the defaults the rate goes from 0 to 120.
  void ResetSpeedRate() { currentTimeSpeedRate = normalSpeedRate; }

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

  float normalSpeedRate = 120;
  float fastSpeedRate = 240;
  float veryFastSpeedRate = 360;
  // Stays 0 until it is set, reset or loaded; the Normal mode below does not fill it in.
  float currentTimeSpeedRate = 0;
  TimeSpeedMode timeSpeedMode = TimeSpeedMode::Normal;
  // Not saved.
  bool timeIsRunning = false;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
};

}  // namespace core
