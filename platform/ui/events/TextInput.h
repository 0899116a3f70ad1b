#pragma once

#include <memory>
#include <string_view>

#include "platform/ui/events/EditKey.h"

namespace platform {

class ITextInputHandler;

// The keyboard's way to the UI: typed text and editing keys go to the text input handler of the
// current event system's selected object, and to nobody while none is selected (the back end then
// stops the system's text input). Both the window and the test harness feed it.
class TextInput {
 public:
  // The handler that has the keyboard's focus, or nothing.
  static std::shared_ptr<ITextInputHandler> Focused();
  // False when nobody takes it.
  static bool Type(std::string_view text);
  static bool Press(EditKey key);
};

}  // namespace platform
