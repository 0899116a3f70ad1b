/*
 * Maps each error code to its enumerator's name for log lines, with the number as the fall-back.
 */
#include "framework/services/statemachine/AppErrors.h"

namespace core {

std::string ToString(AppErrors code) {
  // There is no default case, so a compiler that warns about unhandled enumerators can point out a
  // new code that lacks a name here.
  switch (code) {
    case AppErrors::Unknown: return "Unknown";
    case AppErrors::NoInternet: return "NoInternet";
    case AppErrors::AnalyticsUnavailable: return "AnalyticsUnavailable";
    case AppErrors::DeliveryParseError: return "DeliveryParseError";
    case AppErrors::DeliveryUnavailable: return "DeliveryUnavailable";
    case AppErrors::Saves: return "Saves";
    case AppErrors::NoSaveAtPath: return "NoSaveAtPath";
    case AppErrors::IncompatibleSave: return "IncompatibleSave";
    case AppErrors::SaveDeserializationException: return "SaveDeserializationException";
    case AppErrors::BackupSaveFail: return "BackupSaveFail";
    case AppErrors::CloudSaveFail: return "CloudSaveFail";
    case AppErrors::Logic: return "Logic";
    case AppErrors::NoEntityWithType: return "NoEntityWithType";
    case AppErrors::Relocation: return "Relocation";
    case AppErrors::Versions: return "Versions";
    case AppErrors::ObsoleteVersion: return "ObsoleteVersion";
    case AppErrors::InEditorOnly: return "InEditorOnly";
  }
  // Reached by a value cast from an integer that matches no enumerator: 42 prints as "42". The
  // cast is needed because a scoped enum does not convert to a number by itself.
  return std::to_string(static_cast<std::int32_t>(code));
}

}  // namespace core
