#pragma once

#include <string>

#include "platform/core/JsonFields.h"

namespace core {

// A font of the rich-text renderer by its name, with an optional material.
class FontInfo final : public platform::JsonFields {
 public:
  FontInfo() = default;
  FontInfo(std::string font, std::string material) : font(std::move(font)), material(std::move(material)) {}

  // "" without a font; else <font="name"> or <font="name" material="material">. The caller closes it.
  std::string GetOpenTag() const;

  std::string font;
  std::string material;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
};

}  // namespace core
