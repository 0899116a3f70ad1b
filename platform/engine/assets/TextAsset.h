#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/assets/DataAsset.h"

namespace platform {

// A designer file taken as it is: its bytes, or its text.
class TextAsset final : public DataAsset {
 public:
  explicit TextAsset(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::string Text() const { return std::string(bytes_.begin(), bytes_.end()); }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace platform
