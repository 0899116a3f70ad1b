#pragma once

#include <memory>
#include <vector>

#include "framework/entities/core/Component.h"
#include "framework/foundation/registry/ComponentCategory.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/assets/Picture.h"

namespace core {

// The pictures of a kind of entity. Read-only: it lives in the blueprint. In designer data each
// picture is its location in the resources folder ("pictures/hero.png").
class PictureComponent final : public Component, public platform::JsonFields {
 public:
  static constexpr TypeAlias Alias = TypeAlias::PictureComponent;
  static constexpr bool ReadOnly = true;
  static constexpr std::string_view Category = ComponentCategory::General;

  PictureComponent() = default;
  explicit PictureComponent(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }

  bool HasSeveralPictures() const { return hasSeveralPictures; }
  const std::vector<std::shared_ptr<const platform::Picture>>& Pictures() const { return pictures; }

  std::shared_ptr<const platform::Picture> picture;
  bool hasSeveralPictures = false;
  std::vector<std::shared_ptr<const platform::Picture>> pictures;

 protected:
  // A location with no picture file is written to the error log with the data's origin; the picture is then nothing.
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
};

}  // namespace core
