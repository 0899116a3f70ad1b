#pragma once

#include "game/events/restrictions/Prerequisite.h"

namespace project {

// Met when whether the hero has discovered the magic world equals isDiscovered; the target is not
// read. A game without a hero fails.
class MagicWorldDiscoveredPrerequisite final : public Prerequisite {
 public:
  bool IsAcceptable(core::Entity& target) override;

  bool isDiscovered = false;

 protected:
  void VisitRecordFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("isDiscovered", isDiscovered); }
};

}  // namespace project
