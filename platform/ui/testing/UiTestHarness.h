#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/DrawCommand.h"
#include "platform/ui/events/EditKey.h"
#include "platform/ui/events/PointerInputModule.h"

namespace platform {

// Drives a UI headless through the real event system: load a template into the running engine's
// active scene, lay it out for a screen size, then tap, drag and scroll objects named by their path
// from the scene root ("Root/Panel/Button") and read the draw commands. Needs a running Engine; makes
// an event system with an input module when the scene has none.
class UiTestHarness {
 public:
  explicit UiTestHarness(int screenWidth = 1080, int screenHeight = 1920);

  // A template (JSON or a file) read, copied into the scene, activated and laid out.
  std::shared_ptr<SceneObject> Load(const nlohmann::json& tree, std::string_view origin = "test template");
  std::shared_ptr<SceneObject> LoadFile(const std::filesystem::path& file);

  void SetScreenSize(int width, int height);
  void Layout();

  // Raises ArgumentException when nothing is at the path.
  std::shared_ptr<SceneObject> Find(std::string_view path) const;
  // The centre of the object's rectangle in screen pixels (origin bottom left).
  Vector2 CenterOf(std::string_view path) const;

  void Tap(std::string_view path);
  void TapAt(Vector2 screenPosition);
  // Press at the object's centre, move by the pixels in steps, one frame of frameSeconds each, release.
  void Drag(std::string_view path, Vector2 deltaPixels, int steps = 8, float frameSeconds = 1.0f / 60);
  void Scroll(std::string_view path, Vector2 delta);
  // Taps the text field at the path, which gives it the keyboard, then types the text into it, as the
  // window's text input does. Raises InvalidOperationException when nothing takes the text.
  void Type(std::string_view path, std::string_view text);
  // An editing key to whatever has the keyboard; false when nothing has it.
  bool Press(EditKey key);
  // Frames of the engine, for inertia and delayed work.
  void Frames(int count, float frameSeconds = 1.0f / 60);

  std::vector<DrawCommand> Draw();
  PointerInputModule& Input() const { return *module_; }

 private:
  std::shared_ptr<PointerInputModule> module_;
  int touchId_ = 0;
};

}  // namespace platform
