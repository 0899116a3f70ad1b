#include "framework/services/localization/LocalizableText.h"

#include "framework/services/localization/Localization.h"
#include "framework/services/localization/TextReplacement.h"

namespace core {

std::string LocalizableText::Localize(const Tokens& tokens) const {
  std::string text = Localization::Localize(localizationKey, tokens);
  if (!defineNewKey || text != localizationKey) return text;
  // The default text uses the call's tokens only, each localized without tokens of its own.
  text = tempValue;
  for (const auto& token : tokens)
    if (token) ReplaceEveryOccurrence(text, token->Key(), token->Localize({}));
  return text;
}

}  // namespace core
