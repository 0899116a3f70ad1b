#include "framework/services/saves/SavePermission.h"

#include <utility>

namespace core {

namespace {

SavePermission::AllowAction& Installed() {
  static SavePermission::AllowAction action;
  return action;
}

}  // namespace

void SavePermission::SetAllowAction(AllowAction action) { Installed() = std::move(action); }

void SavePermission::Allow() {
  // A copy: the action may install another.
  if (const auto action = Installed()) action();
}

}  // namespace core
