#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/foundation/registry/ComponentCategory.h"
#include "framework/services/expirations/ExpirationConditions.h"
#include "framework/services/expirations/ExpirationStarts.h"
#include "framework/services/stats/StatComponent.h"
#include "framework/services/time/TimeInfo.h"
#include "platform/core/JsonFields.h"

namespace core {

// The optional end of a modifier or boost: when its expiry starts, what ends it, and whether the end
// is announced some seconds before. A stat, so modifiers may act on the countdown in force; saved
// with its entity.
class ExpirationSettings final : public StatComponent, public platform::JsonFields {
 public:
  static constexpr TypeAlias Alias = TypeAlias::ExpirationSettings;
  static constexpr std::string_view Category = ComponentCategory::Time;
  static constexpr TypeAlias RequiredController = TypeAlias::ExpirationController;
  ExpirationSettings() = default;
  explicit ExpirationSettings(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }
  void Changed() override { PublishChangedAs<ExpirationSettings>(); }
  // The countdown in force becomes the designer's.
  void ResetToBase() override { currentCountdown = baseCountdown; }

  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

  ExpirationStarts expirationStarts = ExpirationStarts::OnApply;
  ExpirationConditions expirationConditions = ExpirationConditions::Never;
  std::shared_ptr<TimeInfo> timeInfo;
  float baseCountdown = 0;
  float currentCountdown = 0;
  bool expirationAlarm = false;
  std::int32_t alarmBefore = 0;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
};

}  // namespace core
