#pragma once

#include <cstdint>

#include "framework/foundation/utilities/VersionNumber.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/assets/DataAsset.h"

namespace core {

// The application's version as the designers set it, a data asset; read once at start-up.
class ProjectVersion final : public platform::DataAsset, public platform::JsonFields {
 public:
  // The limits the editor keeps the fields within.
  static constexpr std::int32_t MinMajor = 1;
  static constexpr std::int32_t MaxMajor = 10;
  static constexpr std::int32_t MinMinor = 0;
  static constexpr std::int32_t MaxMinor = 99;
  static constexpr std::int32_t MinBuild = 0;
  static constexpr std::int32_t MaxBuild = 99;

  ProjectVersion() = default;
  ProjectVersion(std::int32_t major, std::int32_t minor, std::int32_t build) : major{major}, minor{minor}, build{build} {}

  std::int32_t AppVersion() const { return VersionNumber::Of(major, minor, build); }

  std::int32_t major = MinMajor;
  std::int32_t minor = MinMinor;
  std::int32_t build = MinBuild;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("major", major);
    visitor.Field("minor", minor);
    visitor.Field("build", build);
  }
};

}  // namespace core
