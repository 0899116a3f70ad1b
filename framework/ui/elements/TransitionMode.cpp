/*
 * Reads and writes transition modes as JSON by handing FlagNames a table of names.
 */
#include "framework/ui/elements/TransitionMode.h"

#include <array>

#include "framework/ui/elements/FlagNames.h"

namespace core {

namespace {

// Any is the sum of the seven flags from 2 to 128, which is 254. A mix without an entry, such as
// OpenOrClose with Store, is written as the number 66.
constexpr std::array<FlagNames::Entry, 9> Names{{{0, "None"},
                                                {2, "OpenOrClose"},
                                                {4, "Next"},
                                                {8, "Previous"},
                                                {16, "Inner3"},
                                                {32, "Inner4"},
                                                {64, "Store"},
                                                {128, "Force"},
                                                {254, "Any"}}};

}  // namespace

void to_json(nlohmann::json& json, const TransitionMode& mode) {
  FlagNames::Write(json, static_cast<std::int32_t>(mode), Names);
}

void from_json(const nlohmann::json& json, TransitionMode& mode) {
  mode = static_cast<TransitionMode>(FlagNames::Read(json, Names, "transition mode"));
}

}  // namespace core
