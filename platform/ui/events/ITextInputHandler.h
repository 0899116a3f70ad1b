#pragma once

#include <string_view>

#include "platform/ui/events/EditKey.h"

namespace platform {

// A component that takes typed text while the event system has its object selected (a text field).
class ITextInputHandler {
 public:
  virtual ~ITextInputHandler() = default;
  // Text as the keyboard or the system's input method made it, in UTF-8; it may be anything.
  virtual void OnTextInput(std::string_view text) = 0;
  virtual void OnEditKey(EditKey key) = 0;
};

}  // namespace platform
