#pragma once

#include "framework/services/stats/FloatStat.h"

namespace project {

// A creature's health. Once the creature died the base can only be set to 0, so no later gain of
// health brings it back.
class HealthStat final : public core::FloatStatOf<HealthStat, core::TypeAlias::HealthStat> {
 public:
  void SetBase(float value) override;
  bool IsDead() const { return isDead; }
  void SetDead(bool value) { isDead = value; }

  // The float stat's 22 bytes, then isDead.
  void SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const override;
  void LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) override;

  bool isDead = false;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
};

}  // namespace project
