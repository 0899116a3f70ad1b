/*
 * Fills a new square texture with one colour and applies it before handing it over.
 */
#include "framework/foundation/utilities/TextrureCreator.h"

namespace core {

std::shared_ptr<platform::Texture> TextrureCreator::SolidColorTexture(platform::Color color, int side) {
  auto texture = std::make_shared<platform::Texture>(side, side);
  texture->Fill(color);
  texture->Apply();
  return texture;
}

}  // namespace core
