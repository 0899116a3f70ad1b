#pragma once

#include <functional>
#include <string>

namespace project {

// One button a caller of the free-text panel describes: its caption, what it does, and whether it can
// be pressed.
struct ActionButtonCardElement {
  std::string name;
  std::function<void()> action;
  bool isInteractable = true;
};

}  // namespace project
