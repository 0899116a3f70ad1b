#pragma once

#include <string>
#include <string_view>

#include "framework/foundation/registry/TypeAlias.h"

namespace core {

// The icon tags of the glyph sheet, one per game concept; texts take their icons only from here.
// Index 23 is the default icon of every concept without one of its own.
class Glyphs {
 public:
  static constexpr std::string_view Infinity = "<sprite=0>";
  static constexpr std::string_view Money = "<sprite=1>";
  static constexpr std::string_view AP = "<sprite=2>";
  static constexpr std::string_view Attraction = "<sprite=3>";
  static constexpr std::string_view Friendship = "<sprite=4>";
  static constexpr std::string_view Happiness = "<sprite=10>";
  static constexpr std::string_view Health = "<sprite=11>";
  static constexpr std::string_view Intelligence = "<sprite=12>";
  static constexpr std::string_view Karma = "<sprite=13>";
  static constexpr std::string_view MagicWorld = "<sprite=14>";
  static constexpr std::string_view Mana = "<sprite=15>";
  static constexpr std::string_view SexOrientation = "<sprite=17>";
  static constexpr std::string_view Romance = "<sprite=18>";
  static constexpr std::string_view Question = "<sprite=21>";
  static constexpr std::string_view Skill = "<sprite=22>";
  static constexpr std::string_view Default = "<sprite=23>";
  static constexpr std::string_view Age = Default;
  static constexpr std::string_view Darkness = Default;
  static constexpr std::string_view Light = Default;
  static constexpr std::string_view Buff = Default;
  static constexpr std::string_view BodyType = Default;
  static constexpr std::string_view Problem = Default;
  static constexpr std::string_view Race = Default;
  static constexpr std::string_view Tenure = Default;
  static constexpr std::string_view Curse = "<sprite=24>";
  static constexpr std::string_view Death = "<sprite=25>";
  static constexpr std::string_view NPC = "<sprite=27>";
  static constexpr std::string_view Job = "<sprite=28>";
  static constexpr std::string_view Relation = "<sprite=29>";
  static constexpr std::string_view Sex = "<sprite=31>";
  static constexpr std::string_view Luck = "<sprite=33>";
  static constexpr std::string_view PetsNumber = "<sprite=34>";
  static constexpr std::string_view Pet = "<sprite=34>";
  static constexpr std::string_view Item = "<sprite=35>";
  static constexpr std::string_view GreenCheckMark = "<sprite=36>";

  // The icon of a stat by its alias; another alias logs "Text was not set for <alias>." and answers "".
  static std::string GetGlyphByTypeAlias(TypeAlias alias);
};

}  // namespace core
