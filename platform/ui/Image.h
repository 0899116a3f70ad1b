#pragma once

#include <memory>
#include <string>

#include "platform/engine/objects/ITemplateReferences.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ImageFill.h"
#include "platform/ui/Texture.h"

namespace platform {

class Picture;

// A picture (a PNG of the resources, by location), a made texture, or, with neither, a rectangle of
// its colour. Filled images draw only their fill amount: bars along an axis, or a round fill.
class Image final : public Graphic, public ITemplateReferences {
 public:
  std::shared_ptr<EngineComponent> Clone() const override { return std::make_shared<Image>(*this); }

  ImageFill fill;
  bool preserveAspect = false;

  // The location in the resources folder ("pictures/coin.png"); the empty text for none.
  const std::string& PictureLocation() const { return pictureLocation_; }
  void SetPictureLocation(std::string location);
  std::shared_ptr<const Picture> GetPicture() const;
  void SetPicture(std::shared_ptr<const Picture> picture);
  std::shared_ptr<const Texture> GetTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<const Texture> texture) { texture_ = std::move(texture); }

  float FillAmount() const { return fill.amount; }
  // Kept between 0 and 1.
  void SetFillAmount(float amount);

  void Draw(const UiDrawContext& context) const override;
  // Checks the picture once the template is read.
  void VisitReferences(TemplateReferenceVisitor& visitor) override;

 protected:
  void VisitJsonFields(JsonFieldVisitor& visitor) override;

 private:
  std::string pictureLocation_;
  mutable std::shared_ptr<const Picture> picture_;
  mutable bool pictureLooked_ = false;
  std::shared_ptr<const Texture> texture_;
};

}  // namespace platform
