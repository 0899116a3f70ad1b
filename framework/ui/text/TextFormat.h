#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/ui/text/FontInfo.h"
#include "platform/core/JsonFields.h"

namespace core {

// An optional font and an optional size put around a text.
class TextFormat final : public platform::JsonFields {
 public:
  // The font tag, the size tag, the text, then "</font>" and "</size>" in that same order: the renderer
  // closes each kind by itself. With the font set, "</font>" is written even for an empty font name.
  std::string Format(std::string_view text) const;

  bool font = false;
  FontInfo fontInfo;
  bool customSize = false;
  std::int32_t size = 33;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
};

}  // namespace core
