#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/math/Color.h"

namespace platform {

// Pixels made by the program, as opposed to a picture file: RGBA, eight bits a channel, row by row
// from the top. The renderer uploads it when first drawn and again after each change.
class Texture {
 public:
  Texture(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  // Counts the changes, so a renderer knows when its upload is stale.
  std::uint64_t Version() const { return version_; }

  void SetPixel(int x, int y, Color color);
  Color GetPixel(int x, int y) const;
  void Fill(Color color);
  // Marks the pixels changed.
  void Apply() { ++version_; }

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t version_ = 0;
};

}  // namespace platform
