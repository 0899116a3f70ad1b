#pragma once

#include <cstdint>

namespace platform {

enum class ImageType : std::uint8_t { Simple = 0, Filled = 1 };
// Bars fill along an axis from their origin (0: left or bottom, 1: right or top); Radial360 fills a
// circle from its origin (0 bottom, 1 right, 2 top, 3 left), clockwise or not.
enum class FillMethod : std::uint8_t { Horizontal = 0, Vertical = 1, Radial360 = 4 };

// How much of an image is drawn.
struct ImageFill {
  ImageType type = ImageType::Simple;
  FillMethod method = FillMethod::Horizontal;
  float amount = 1;
  int origin = 0;
  bool clockwise = true;

  bool operator==(const ImageFill&) const = default;
};

}  // namespace platform
