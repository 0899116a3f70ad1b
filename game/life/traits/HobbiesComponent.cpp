/*
 * Turns the localized hobbies text into a list of names, replacing the earlier list on each call.
 */
#include "game/life/traits/HobbiesComponent.h"

#include "game/life/LocalizedJsonList.h"

namespace project {

void HobbiesComponent::Initialize() {
  hobbies = LocalizedJsonList::ParseStrings(hobbiesLocalizableText.Localize(),
                                            "The hobbies text " + hobbiesLocalizableText.LocalizationKey());
}

}  // namespace project
