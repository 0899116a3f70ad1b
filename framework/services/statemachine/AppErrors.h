#pragma once

#include <cstdint>
#include <string>

namespace core {

// Why a state machine failed. The hundreds group the codes: 20s platform services, 100s saves,
// 200s logic, 300s versions. The flows that own a machine map the code to a fall-back or a message.
enum class AppErrors : std::int32_t {
  Unknown = 0,
  NoInternet = 20,
  AnalyticsUnavailable = 21,
  DeliveryParseError = 22,
  DeliveryUnavailable = 23,
  Saves = 100,
  NoSaveAtPath = 101,
  IncompatibleSave = 102,
  SaveDeserializationException = 103,
  BackupSaveFail = 104,
  CloudSaveFail = 105,
  Logic = 200,
  NoEntityWithType = 201,
  Relocation = 202,
  Versions = 300,
  ObsoleteVersion = 301,
  InEditorOnly = 550,
};

// The enumerator's name; a value without one prints as its number.
std::string ToString(AppErrors code);

}  // namespace core
