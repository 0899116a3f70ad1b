#pragma once

namespace platform {

class SceneComponentKinds;

// The UI toolkit's component kinds for templates, each under its class name ("RectTransform",
// "VerticalLayoutGroup", ...).
class UiComponentKinds {
 public:
  static void Register(SceneComponentKinds& kinds);
  // Adds Register to the kinds' registrars; call before templates are first read.
  static void Use();
};

}  // namespace platform
