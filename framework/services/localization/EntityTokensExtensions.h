#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/services/localization/ImmutableToken.h"

namespace core {

class Entity;

// The name tokens of an entity's invoker and target, for the texts that speak of them.
class EntityTokensExtensions {
 public:
  static constexpr std::string_view invokerName = "[InvokerName]";
  static constexpr std::string_view invokerFirstName = "[InvokerFirstName]";
  static constexpr std::string_view targetName = "[TargetName]";
  static constexpr std::string_view targetFirstName = "[TargetFirstName]";

  // 0, 2 or 4 immutable tokens: the invoker's name and first name, then the target's, escaped for
  // rich text (RichTextParser::Escape).
  static Tokens PrepareTokens(const Entity& e);
  // Characters (Npc, Hero, Pet): the first or the full name, nothing without a name component. Items:
  // the name of their item info. Anything else: its own name. "" when the name is missing.
  static std::optional<std::string> GetEntityName(const Entity& entity, bool isFirstName);
};

}  // namespace core
