#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace core {

// The screen flags: one bit per screen or background, and the masks that name several. Screens are
// shown and hidden by masks; a type "shares a bit" with a mask when their intersection is not None.
enum class UiElementType : std::int32_t {
  None = 0,
  Unknown = 1,
  Main = 2,
  TechMessage = 4,
  Loading = 8,
  Settings = 16,
  Notifications = 32,
  Summary = 64,
  Relations = 128,
  StartMenu = 256,
  HeroGeneration = 512,
  HeroShortInfo = 1024,
  HeroDetailedInfo = 2048,
  Finance = 4096,
  Possessions = 8192,
  Results = 16384,
  Households = 32768,
  Gdpr = 65536,
  Education = 131072,
  BackgroundPurple = 33554432,
  BackgroundSquares = 67108864,
  BackgroundTransparent = 134217728,
  GeneralGameScreens = 176320,
  SoloOpenScreens = 176320,
  InGameScreens = 196338,
  All = 235143167,
};

constexpr UiElementType operator|(UiElementType a, UiElementType b) {
  return static_cast<UiElementType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr UiElementType operator&(UiElementType a, UiElementType b) {
  return static_cast<UiElementType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr UiElementType& operator|=(UiElementType& a, UiElementType b) { return a = a | b; }
constexpr bool SharesBit(UiElementType a, UiElementType b) { return (a & b) != UiElementType::None; }

struct UiElementTypeName {
  UiElementType value;
  std::string_view name;
};

// Every member in declaration order (None, which no element carries, left out); the masks come last.
inline constexpr std::array<UiElementTypeName, 25> UiElementTypeNames{{
    {UiElementType::Unknown, "Unknown"},
    {UiElementType::Main, "Main"},
    {UiElementType::TechMessage, "TechMessage"},
    {UiElementType::Loading, "Loading"},
    {UiElementType::Settings, "Settings"},
    {UiElementType::Notifications, "Notifications"},
    {UiElementType::Summary, "Summary"},
    {UiElementType::Relations, "Relations"},
    {UiElementType::StartMenu, "StartMenu"},
    {UiElementType::HeroGeneration, "HeroGeneration"},
    {UiElementType::HeroShortInfo, "HeroShortInfo"},
    {UiElementType::HeroDetailedInfo, "HeroDetailedInfo"},
    {UiElementType::Finance, "Finance"},
    {UiElementType::Possessions, "Possessions"},
    {UiElementType::Results, "Results"},
    {UiElementType::Households, "Households"},
    {UiElementType::Gdpr, "Gdpr"},
    {UiElementType::Education, "Education"},
    {UiElementType::BackgroundPurple, "BackgroundPurple"},
    {UiElementType::BackgroundSquares, "BackgroundSquares"},
    {UiElementType::BackgroundTransparent, "BackgroundTransparent"},
    {UiElementType::GeneralGameScreens, "GeneralGameScreens"},
    {UiElementType::SoloOpenScreens, "SoloOpenScreens"},
    {UiElementType::InGameScreens, "InGameScreens"},
    {UiElementType::All, "All"},
}};

// Designer data writes a flag set as a name ("Finance"), a list of names (["Summary", "HeroShortInfo"])
// or a number; an unknown name raises FormatException.
void to_json(nlohmann::json& json, const UiElementType& type);
void from_json(const nlohmann::json& json, UiElementType& type);

}  // namespace core
