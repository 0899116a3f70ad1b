/*
 * Looks up the label through the cached handle and writes the localized text; without a label
 * nothing happens.
 */
#include "framework/services/localization/StaticLocalizableText.h"

#include "framework/services/localization/LabelLookup.h"

namespace core {

std::shared_ptr<platform::Text> StaticLocalizableText::TextComponent() { return LabelLookup::Find(*this, textComponent); }

void StaticLocalizableText::OnLanguageChanged() {
  if (const auto label = TextComponent()) label->SetText(localizableText.Localize());
}

}  // namespace core
