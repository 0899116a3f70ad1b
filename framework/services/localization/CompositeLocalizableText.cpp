/*
 * Rebuilds the whole label text on each call, so repeated language changes never stack the prefix
 * or suffix; without a label nothing happens.
 */
#include "framework/services/localization/CompositeLocalizableText.h"

#include "framework/services/localization/LabelLookup.h"

namespace core {

std::shared_ptr<platform::Text> CompositeLocalizableText::TextComponent() { return LabelLookup::Find(*this, textComponent); }

void CompositeLocalizableText::OnLanguageChanged() {
  if (const auto label = TextComponent()) label->SetText(prefix + localizableText.Localize() + suffix);
}

}  // namespace core
