#pragma once

#include <string>

#include "framework/ui/text/Glyphs.h"
#include "framework/ui/text/RichTextHelperExtensions.h"
#include "game/events/effects/GameEffectResult.h"

namespace project {

// The card of a lifted curse: the curse glyph and its name struck through in the curse colour.
class CurseTexts {
 public:
  static std::string Icon() { return std::string(core::Glyphs::Curse); }
  static std::string Verbal(const GameEffectResult& result) {
    return core::RichTextHelperExtensions::Strike(core::RichTextHelperExtensions::CurseColor(result.Result<std::string>()));
  }
};

}  // namespace project
