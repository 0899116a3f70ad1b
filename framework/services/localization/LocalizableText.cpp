#include "framework/services/localization/LocalizableText.h"

#include "framework/services/localization/Localization.h"

namespace core {

namespace {

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  if (what.empty()) return;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

}  // namespace

std::string LocalizableText::Localize(const Tokens& tokens) const {
  std::string text = Localization::Localize(localizationKey, tokens);
  if (!defineNewKey || text != localizationKey) return text;
  // The default text uses the call's tokens only, each localized without tokens of its own.
  text = tempValue;
  for (const auto& token : tokens)
    if (token) ReplaceAll(text, token->Key(), token->Localize({}));
  return text;
}

}  // namespace core
