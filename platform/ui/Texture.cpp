/*
 * Keeps a program-made image as bytes and converts to and from float colours on each access.
 * Writing pixels leaves the version alone, so a caller makes its changes and then calls Apply once
 * for the batch.
 */
#include "platform/ui/Texture.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Exceptions.h"

namespace platform {

namespace {

// Clamps first, so a channel outside 0 to 1 saturates, then rounds to nearest: 0.5 gives 127.5 and
// is stored as 128.
std::uint8_t Byte(float channel) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

}  // namespace

Texture::Texture(int width, int height) : width_(width), height_(height) {
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
    throw ArgumentOutOfRangeException("A texture is 1 to 16384 pixels a side, not " + std::to_string(width) + " x " +
                                      std::to_string(height));
  // All zero, so a new texture is fully transparent.
  pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
}

void Texture::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) throw ArgumentOutOfRangeException("The pixel is outside the texture");
  // In a texture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
  auto* pixel = &pixels_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4];
  pixel[0] = Byte(color.r);
  pixel[1] = Byte(color.g);
  pixel[2] = Byte(color.b);
  pixel[3] = Byte(color.a);
}

Color Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) throw ArgumentOutOfRangeException("The pixel is outside the texture");
  const auto* pixel = &pixels_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4];
  return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Texture::Fill(Color color) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) SetPixel(x, y, color);
}

}  // namespace platform
