#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/JsonFields.h"
#include "platform/engine/assets/Picture.h"

namespace project {

// One picture of an avatar set and the oldest age it shows. In designer data the picture is its
// location in the resources folder ("pictures/avatars/human-male-child.png").
class AvatarAndAge final : public platform::JsonFields {
 public:
  AvatarAndAge() = default;
  AvatarAndAge(std::shared_ptr<const platform::Picture> avatar, std::int32_t maxAge) : avatar(std::move(avatar)), maxAge(maxAge) {}

  std::shared_ptr<const platform::Picture> avatar;
  std::int32_t maxAge = 0;

 protected:
  // A location with no picture file is written to the error log with the data's origin.
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
};

}  // namespace project
