/*
 * Joins the localized entries into one string for the label, and gathers their keys for callers
 * that need them.
 */
#include "framework/ui/localization/RichLocalizableText.h"

#include "framework/services/localization/LabelLookup.h"

namespace core {

void RichLocalizableText::OnLanguageChanged() {
  const auto label = LabelLookup::Find(*this, textComponent);
  // Without a label no entry is localized; the next language change looks for one again.
  if (!label) return;
  std::string text;
  for (const RichTextEntry& entry : entries) text += entry.Localize();
  label->SetText(std::move(text));
}

std::vector<LocalizationKeyValuePair> RichLocalizableText::LocalizationKeyValue() const {
  std::vector<LocalizationKeyValuePair> pairs;
  for (const RichTextEntry& entry : entries)
    for (auto& pair : entry.LocalizationKeyValue()) pairs.push_back(std::move(pair));
  return pairs;
}

}  // namespace core
