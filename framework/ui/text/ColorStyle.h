/*
 * Pairs a name with a colour as one serializable entry that ColorsLibrary searches by name.
 */
#pragma once

#include <string>

#include "platform/core/JsonFields.h"
#include "platform/engine/math/Color.h"

namespace core {

// A named colour of the colour library.
class ColorStyle final : public platform::JsonFields {
 public:
  ColorStyle() = default;
  ColorStyle(std::string colorName, platform::Color color) : colorName(std::move(colorName)), color(color) {}

  std::string colorName;
  // White is also what ColorsLibrary::GetColor answers for an unknown name.
  platform::Color color = platform::Color::White();

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("colorName", colorName);
    visitor.Field("color", color);
  }
};

}  // namespace core
