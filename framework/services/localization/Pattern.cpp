/*
 * Fills a pattern's placeholders by plain text search over the listed keys, with call tokens
 * taking precedence over the current Localization's tokens.
 */
#include "framework/services/localization/Pattern.h"

#include "framework/services/localization/Localization.h"
#include "framework/services/localization/TextReplacement.h"
#include "framework/services/localization/Token.h"

namespace core {

namespace {

// Null tokens are skipped, and without a current Localization the result is null, which leaves the
// key in the text.
std::shared_ptr<const Token> FindToken(const std::string& key, const Tokens& tokens) {
  for (const auto& token : tokens)
    if (token && token->Key() == key) return token;
  const auto system = Localization::Current();
  return system ? system->GetToken(key) : nullptr;
}

}  // namespace

std::string Pattern::Localize(const Tokens& tokens) const {
  std::string text = pattern;
  // Inner patterns go first because their localized text may bring in token keys that the second
  // loop then fills.
  for (const std::string& key : innerPatternKeys) {
    if (key.empty() || text.find(key) == std::string::npos) continue;
    ReplaceEveryOccurrence(text, key, Localization::Localize(key, tokens));
  }
  for (const std::string& key : tokenKeys) {
    if (key.empty() || text.find(key) == std::string::npos) continue;
    if (const auto token = FindToken(key, tokens)) ReplaceEveryOccurrence(text, key, token->Localize(tokens));
  }
  return text;
}

}  // namespace core
