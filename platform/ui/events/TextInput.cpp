/*
 * Looks up the focused handler afresh for each piece of text or key and hands the input to it. No
 * focus is stored here, so a changed selection takes effect with the next input.
 */
#include "platform/ui/events/TextInput.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/ITextInputHandler.h"

namespace platform {

std::shared_ptr<ITextInputHandler> TextInput::Focused() {
  const auto system = EventSystem::Current();
  const auto selected = system ? system->CurrentSelected() : nullptr;
  if (!selected || !selected->IsLive()) return nullptr;
  // The first active and enabled handler in component order wins; a disabled one is passed over,
  // and later ones on the same object receive nothing.
  for (const auto& component : selected->Components())
    if (auto handler = std::dynamic_pointer_cast<ITextInputHandler>(component); handler && component->IsActiveAndEnabled())
      return handler;
  return nullptr;
}

bool TextInput::Type(std::string_view text) {
  const auto handler = Focused();
  if (!handler) return false;
  handler->OnTextInput(text);
  return true;
}

bool TextInput::Press(EditKey key) {
  const auto handler = Focused();
  if (!handler) return false;
  handler->OnEditKey(key);
  return true;
}

}  // namespace platform
