#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "framework/services/statemachine/AppErrors.h"

namespace core {

// The failure a state hands to its machine: a code, a message and, when an exception caused it,
// that exception. The machine keeps it for the owner's callback; it interprets nothing.
class AppError {
 public:
  AppError(AppErrors code, std::string message, std::exception_ptr innerException = nullptr);

  static AppError Create(AppErrors code, std::string message, std::exception_ptr innerException = nullptr);
  // Code Unknown: the free-text failures of the framework's states.
  static AppError Message(std::string message);

  // The failures the application raises, with their fixed texts.
  // "Нет сейва в " and the path.
  static AppError NoSaveAtPath(std::string_view path);
  // "Current v{0}; Save v{1}".
  static AppError IncompatibleSave(int applicationVersion, int saveVersion);
  // A save that could not be read; no text.
  static AppError SaveDeserialization(std::exception_ptr innerException = nullptr);
  // "{0}, {1}": the type alias's name and the dimension's name.
  static AppError NoEntityWithType(std::string_view typeAliasName, std::string_view dimensionName);
  // "Нет GameState, нельзя сохраниться".
  static AppError InEditorOnly();

  // "{code name}: {message}".
  std::string ToString() const;

  AppErrors code;
  std::string message;
  std::exception_ptr innerException;
};

}  // namespace core
