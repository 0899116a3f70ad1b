#pragma once

#include <cstdint>
#include <string>

#include "framework/entities/core/Component.h"
#include "platform/core/JsonFields.h"

namespace project {

// Whether a buff is a curse, how strong, and the game event that lifts it; designer data of a buff
// blueprint.
class CurseComponent final : public core::Component, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::CurseComponent;
  static constexpr bool ReadOnly = true;

  CurseComponent() = default;
  explicit CurseComponent(core::BlankTag) : isCurse(false) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  bool isCurse = true;
  std::int32_t level = 0;
  std::string curseRemoveEventId;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("isCurse", isCurse);
    visitor.Field("level", level);
    visitor.Field("curseRemoveEventId", curseRemoveEventId);
  }
};

}  // namespace project
