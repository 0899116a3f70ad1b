#pragma once

#include <string>
#include <vector>

#include "framework/services/localization/LocalizableText.h"
#include "game/life/traits/BodyTypeKind.h"
#include "platform/core/JsonFields.h"

namespace project {

// One body type of the settings: its kind, its name and the races it is available to.
class BodyType final : public platform::JsonFields {
 public:
  std::string Name() const { return localizableText.Localize(); }
  bool IsAvailableTo(const std::string& raceId) const;

  BodyTypeKind bodyTypeKind = BodyTypeKind::Unknown;
  core::LocalizableText localizableText;
  std::vector<std::string> availableRaceIds;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("bodyTypeKind", bodyTypeKind);
    visitor.Field("localizableText", localizableText);
    visitor.Field("availableRaceIds", availableRaceIds);
  }
};

}  // namespace project
