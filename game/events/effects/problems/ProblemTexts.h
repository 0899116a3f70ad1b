#pragma once

#include <string>

#include "framework/ui/text/Glyphs.h"
#include "framework/ui/text/RichTextHelperExtensions.h"
#include "game/events/effects/GameEffectResult.h"

namespace project {

// The card of an ended problem: the problem glyph and its name struck through.
class ProblemTexts {
 public:
  static std::string Icon() { return std::string(core::Glyphs::Problem); }
  static std::string Verbal(const GameEffectResult& result) { return core::RichTextHelperExtensions::Strike(result.Result<std::string>()); }
};

}  // namespace project
