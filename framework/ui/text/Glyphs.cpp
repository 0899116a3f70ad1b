/*
 * Maps stat aliases to icon tags through one switch, with an error log for those it does not list.
 */
#include "framework/ui/text/Glyphs.h"

#include "framework/foundation/registry/TypeAliasNames.h"
#include "platform/core/Log.h"

namespace core {

std::string Glyphs::GetGlyphByTypeAlias(TypeAlias alias) {
  switch (alias) {
    // These stats are listed so that they get the default icon without an error; leaving them out
    // would log one and return no icon.
    case TypeAlias::AgeStat:
    case TypeAlias::LightStat:
    case TypeAlias::DarknessStat: return std::string(Default);
    case TypeAlias::HappinessStat: return std::string(Happiness);
    case TypeAlias::HealthStat: return std::string(Health);
    case TypeAlias::ManaStat: return std::string(Mana);
    case TypeAlias::IntelligenceStat: return std::string(Intelligence);
    case TypeAlias::AttractionStat: return std::string(Attraction);
    case TypeAlias::KarmaStat: return std::string(Karma);
    case TypeAlias::ActionPointsStat: return std::string(AP);
    case TypeAlias::FriendshipStat: return std::string(Friendship);
    case TypeAlias::RomanceStat: return std::string(Romance);
    case TypeAlias::PetsNumberStat: return std::string(PetsNumber);
    case TypeAlias::LuckStat: return std::string(Luck);
    // Both prices are amounts of money and share its icon.
    case TypeAlias::ShopPriceStat:
    case TypeAlias::SellPriceStat:
    case TypeAlias::MoneyStat: return std::string(Money);
    default: break;
  }
  const auto name = NameOfTypeAlias(alias);
  // An alias without a registered name is logged by its number, so a nameless alias of value 500
  // gives "Text was not set for 500."
  platform::Log::Error("Text was not set for " +
                       (name ? std::string(*name) : std::to_string(static_cast<unsigned>(alias))) + ".");
  return {};
}

}  // namespace core
