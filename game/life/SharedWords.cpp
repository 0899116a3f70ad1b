/*
 * Casts the running localization to its controller and hands out that controller's shared words;
 * another kind of localization, or none, gives null.
 */
#include "game/life/SharedWords.h"

#include "framework/services/localization/Localization.h"
#include "framework/services/localization/LocalizationController.h"

namespace project {

std::shared_ptr<const core::CommonLocalizationKeys> SharedWords::Keys() {
  const auto controller = std::dynamic_pointer_cast<core::LocalizationController>(core::Localization::Current());
  return controller ? controller->GetCommonLocalizationKeys() : nullptr;
}

}  // namespace project
