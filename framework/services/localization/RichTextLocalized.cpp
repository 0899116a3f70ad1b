/*
 * Localizes a key with the component's own tokens and writes the result to its label, if there is
 * one.
 */
#include "framework/services/localization/RichTextLocalized.h"

#include "framework/services/localization/Localization.h"
#include "framework/services/localization/LabelLookup.h"

namespace core {

void RichTextLocalized::OnLanguageChanged() {
  const auto label = LabelLookup::Find(*this, textComponent);
  if (!label) return;
  Tokens fixed;
  fixed.reserve(tokens.size());
  // Tokens holds shared pointers, so each designer token is copied.
  for (const ImmutableToken& token : tokens) fixed.push_back(std::make_shared<ImmutableToken>(token));
  label->SetText(Localization::Localize(key, fixed));
}

}  // namespace core
