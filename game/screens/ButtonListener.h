#pragma once

#include <functional>
#include <memory>

#include "platform/engine/objects/ObjectHandle.h"
#include "platform/ui/widgets/Button.h"

namespace project {

// One listener a screen keeps on a button: setting it again replaces the previous one, so a screen
// shown many times answers each click once. The button is held as a handle.
class ButtonListener {
 public:
  ButtonListener() = default;
  ButtonListener(const ButtonListener&) = delete;
  ButtonListener& operator=(const ButtonListener&) = delete;
  ~ButtonListener() { Clear(); }

  void Set(const std::shared_ptr<platform::Button>& button, std::function<void()> listener);
  void Clear();

 private:
  platform::ObjectHandle<platform::Button> button;
  platform::ButtonClickedEvent::ListenerId id = 0;
};

}  // namespace project
