#pragma once

#include <string>

#include "framework/entities/core/Component.h"
#include "platform/core/JsonFields.h"

namespace project {

// How far one side of the balance must lead for it to win, and the game event each victory queues.
class LightAndDarknessSettings final : public core::Component, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::LightAndDarknessSettings;
  static constexpr bool ReadOnly = true;

  LightAndDarknessSettings() = default;
  explicit LightAndDarknessSettings(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  float victoryCondition = 0.0f;
  std::string lightVictoryEventId;
  std::string darknessVictoryEventId;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("victoryCondition", victoryCondition);
    visitor.Field("lightVictoryEventId", lightVictoryEventId);
    visitor.Field("darknessVictoryEventId", darknessVictoryEventId);
  }
};

}  // namespace project
