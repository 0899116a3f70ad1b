/*
 * Turns the entities an entity refers to as invoker and target into name tokens for rich texts.
 * PrepareTokens follows each reference, GetEntityName chooses where the name comes from by the
 * entity's type, and the result is escaped just before it becomes a token.
 */
#include "framework/services/localization/EntityTokensExtensions.h"

#include "framework/entities/core/Entity.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/services/localization/ICharacterName.h"
#include "framework/services/localization/NameComponent.h"
#include "platform/richtext/RichTextParser.h"

namespace core {

namespace {

// Localizes without tokens, so a name that itself contains token keys gets no values from this
// call.
std::string OwnName(const Entity& entity) {
  const auto name = entity.GetShared<NameComponent>();
  return name ? name->Name() : std::string();
}

// Adds both tokens or neither: an entity that refers only to a target yields just [TargetName] and
// [TargetFirstName].
void AddNameTokens(Tokens& tokens, const Entity& e, TypeAlias context,
                   std::string_view nameKey, std::string_view firstNameKey) {
  const EntityPtr named = EntityReferenceUtility::GetRef(e, context);
  if (!named) return;
  // Names go into rich texts, and the hero's is the player's own text: shown as written, never as markup.
  const auto escaped = [&named](bool isFirstName) {
    // A missing name becomes an empty text, so the token is still added and its key is replaced by
    // nothing instead of staying visible.
    return platform::RichTextParser::Escape(EntityTokensExtensions::GetEntityName(*named, isFirstName).value_or(""));
  };
  tokens.push_back(std::make_shared<ImmutableToken>(std::string(nameKey), escaped(false)));
  tokens.push_back(std::make_shared<ImmutableToken>(std::string(firstNameKey), escaped(true)));
}

}  // namespace

Tokens EntityTokensExtensions::PrepareTokens(const Entity& e) {
  Tokens tokens;
  AddNameTokens(tokens, e, TypeAlias::Invoker, invokerName, invokerFirstName);
  AddNameTokens(tokens, e, TypeAlias::Target, targetName, targetFirstName);
  return tokens;
}

// The name comes back unescaped; a caller that puts it into a rich text must escape it, as
// AddNameTokens does. Only characters tell the first name from the full one; for other types
// isFirstName has no effect and both tokens carry the same text.
std::optional<std::string> EntityTokensExtensions::GetEntityName(const Entity& entity, bool isFirstName) {
  switch (entity.Type()) {
    case TypeAlias::Npc:
    case TypeAlias::Hero:
    case TypeAlias::Pet: {
      // The cast of a null pointer gives null, so the one check below covers both an absent
      // component and one that does not implement ICharacterName.
      const auto* name = dynamic_cast<const ICharacterName*>(entity.GetComponent(TypeAlias::CharacterNameComponent).get());
      if (!name) return std::nullopt;
      return isFirstName ? name->FirstName() : name->FullName();
    }
    case TypeAlias::Item: {
      const EntityPtr info = EntityReferenceUtility::GetRef(entity, TypeAlias::ItemInfo);
      return info ? OwnName(*info) : std::string();
    }
    default: return OwnName(entity);
  }
}

}  // namespace core
