/*
 * Builds failures through named factories that fix the code and the text format, and turns one
 * into a log line. The inner exception is null unless the caller supplies one.
 */
#include "framework/services/statemachine/AppError.h"

#include <utility>

#include <fmt/format.h>

namespace core {

AppError::AppError(AppErrors code, std::string message, std::exception_ptr innerException)
    : code(code), message(std::move(message)), innerException(std::move(innerException)) {}

AppError AppError::Create(AppErrors code, std::string message, std::exception_ptr innerException) {
  return AppError(code, std::move(message), std::move(innerException));
}

AppError AppError::Message(std::string message) { return AppError(AppErrors::Unknown, std::move(message)); }

AppError AppError::NoSaveAtPath(std::string_view path) {
  // The view is copied into a string because std::string has no operator+ for string_view before
  // C++26.
  return AppError(AppErrors::NoSaveAtPath, "Нет сейва в " + std::string(path));
}

AppError AppError::IncompatibleSave(int applicationVersion, int saveVersion) {
  // Application 12 and save 9 give "Current v12; Save v9"; the numbers are only printed, not
  // compared.
  return AppError(AppErrors::IncompatibleSave, fmt::format("Current v{}; Save v{}", applicationVersion, saveVersion));
}

AppError AppError::SaveDeserialization(std::exception_ptr innerException) {
  // With an empty message, ToString prints the code name, a colon and a space, and nothing more.
  return AppError(AppErrors::SaveDeserializationException, std::string(), std::move(innerException));
}

AppError AppError::NoEntityWithType(std::string_view typeAliasName, std::string_view dimensionName) {
  return AppError(AppErrors::NoEntityWithType, fmt::format("{}, {}", typeAliasName, dimensionName));
}

AppError AppError::InEditorOnly() { return AppError(AppErrors::InEditorOnly, "Нет GameState, нельзя сохраниться"); }

// The core:: prefix is needed because this member hides the free function of the same name.
std::string AppError::ToString() const { return fmt::format("{}: {}", core::ToString(code), message); }

}  // namespace core
