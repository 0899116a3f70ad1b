/*
 * Picks one of six localized texts by orientation and gender, and lists the same six for
 * localization. The text is localized on every call, so nothing is cached here.
 */
#include "game/life/social/SexOrientationsSettings.h"

#include "platform/core/Log.h"

namespace project {

std::string SexOrientationsSettings::Name(SexOrientation orientation, Gender gender) const {
  // Two-way choice: Gay with Female gives gayFemaleLocalizableText, Gay with any other gender
  // gives gayMaleLocalizableText.
  const bool female = gender == Gender::Female;
  switch (orientation) {
    case SexOrientation::Hetero:
      return (female ? heteroFemaleLocalizableText : heteroMaleLocalizableText).Localize();
    case SexOrientation::Gay:
      return (female ? gayFemaleLocalizableText : gayMaleLocalizableText).Localize();
    case SexOrientation::Bisexual:
      return (female ? biFemaleLocalizableText : biMaleLocalizableText).Localize();
    // Catches Unknown and also any number outside the enum, which a loaded byte can hold.
    default:
      platform::Log::Error("Something went wrong.");
      return heteroMaleLocalizableText.Localize();
  }
}

// A text field added to the class must be added here too, or its key is not reported.
std::vector<core::LocalizationKeyValuePair> SexOrientationsSettings::LocalizationKeyValue() const {
  return {heteroMaleLocalizableText.LocalizationKeyValue(), heteroFemaleLocalizableText.LocalizationKeyValue(),
          gayMaleLocalizableText.LocalizationKeyValue(),    gayFemaleLocalizableText.LocalizationKeyValue(),
          biMaleLocalizableText.LocalizationKeyValue(),     biFemaleLocalizableText.LocalizationKeyValue()};
}

}  // namespace project
