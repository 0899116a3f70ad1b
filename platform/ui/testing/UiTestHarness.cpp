/*
 * Runs a user interface without a window by feeding pointer, wheel and key input straight to the
 * input module and text input. Paths are resolved to objects, objects to screen pixels, and those
 * pixels go to the module as one touch with a fixed id. Time moves on only in the calls that tick
 * the engine, so a tap or a draw happens within the current frame. Screen size, scenes and the
 * event system belong to the running engine and are shared with whatever else uses it.
 */
#include "platform/ui/testing/UiTestHarness.h"

#include <fstream>
#include <sstream>

#include "platform/core/Exceptions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/TemplateReader.h"
#include "platform/engine/objects/SceneObjectPath.h"
#include "platform/engine/scenes/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RecordingRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiDrawWalk.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/TextInput.h"

namespace platform {

UiTestHarness::UiTestHarness(int screenWidth, int screenHeight) {
  Screen::SetSize(screenWidth, screenHeight);
  auto system = EventSystem::Current();
  if (!system) {
    const auto object = SceneObject::Create("EventSystem");
    system = object->AddComponent<EventSystem>();
  }
  // An event system that already exists is reused, and so is its input module; only what is
  // lacking gets added.
  const auto object = system->GetSceneObject();
  module_ = object->GetComponent<PointerInputModule>();
  if (!module_) module_ = object->AddComponent<PointerInputModule>();
}

std::shared_ptr<SceneObject> UiTestHarness::Load(const nlohmann::json& tree, std::string_view origin) {
  const auto prototype = TemplateReader::Read(tree, origin);
  const auto instance = SceneObject::Instantiate(*prototype);
  // Find matches roots by name, so the copy must carry the name of its prototype.
  instance->SetName(prototype->Name());
  instance->SetActive(true);
  Layout();
  return instance;
}

std::shared_ptr<SceneObject> UiTestHarness::LoadFile(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) throw FileNotFoundException("No template at " + file.string());
  return Load(nlohmann::json::parse(stream), file.string());
}

void UiTestHarness::SetScreenSize(int width, int height) {
  Screen::SetSize(width, height);
  Layout();
}

void UiTestHarness::Layout() { UiLayout::UpdateAll(); }

std::shared_ptr<SceneObject> UiTestHarness::Find(std::string_view path) const {
  // "Root/Panel/Button" splits into the root "Root" and the rest "Panel/Button". Without a slash
  // the whole path is the root name and the rest is empty.
  const std::size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  // Several roots may share a name: a root that lacks the rest of the path is passed over and the
  // search goes on. The first match wins.
  for (const auto& scene : Engine::Current().Scenes().LoadedScenes())
    for (const auto& root : scene->RootObjects())
      if (root->Name() == rootName)
        if (auto found = SceneObjectPath::Find(root, rest)) return found;
  throw ArgumentException("No object at '" + std::string(path) + "'");
}

Vector2 UiTestHarness::CenterOf(std::string_view path) const {
  const auto object = Find(path);
  const auto rect = object->GetComponent<RectTransform>();
  if (!rect) throw ArgumentException("'" + std::string(path) + "' has no UI rectangle");
  // The rectangle is read after pending layout. It is in canvas units, so a centre of (100, 50) at
  // scale factor 2 becomes pixel (200, 100).
  UiLayout::EnsureUpdated();
  const auto canvas = Canvas::RootCanvasOf(*object);
  const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
  const Vector2 center = rect->WorldRect().Center();
  return {center.x * scale, center.y * scale};
}

void UiTestHarness::TapAt(Vector2 screenPosition) {
  const int id = touchId_;
  module_->PointerDown(id, screenPosition);
  module_->PointerUp(id, screenPosition);
}

void UiTestHarness::Tap(std::string_view path) { TapAt(CenterOf(path)); }

void UiTestHarness::Drag(std::string_view path, Vector2 deltaPixels, int steps, float frameSeconds) {
  const Vector2 start = CenterOf(path);
  const int id = touchId_;
  module_->PointerDown(id, start);
  // At least one step, which also keeps the division below from dividing by zero.
  steps = std::max(steps, 1);
  for (int i = 1; i <= steps; ++i) {
    const float share = static_cast<float>(i) / static_cast<float>(steps);
    // Each move follows a tick. With 4 steps over 80 pixels the pointer goes to 20, 40, 60 and 80
    // from the start, which was measured once and doesn't follow the object.
    Engine::Current().Tick(frameSeconds);
    module_->PointerMove(id, start + deltaPixels * share);
  }
  // One more frame before the release lets per-frame code, such as the velocity tracking of a
  // scroll area, see the last move.
  Engine::Current().Tick(frameSeconds);
  module_->PointerUp(id, start + deltaPixels);
}

void UiTestHarness::Scroll(std::string_view path, Vector2 delta) { module_->Scroll(CenterOf(path), delta); }

void UiTestHarness::Type(std::string_view path, std::string_view text) {
  Tap(path);
  if (!TextInput::Type(text)) throw InvalidOperationException("Nothing at '" + std::string(path) + "' takes typed text");
}

bool UiTestHarness::Press(EditKey key) { return TextInput::Press(key); }

void UiTestHarness::Frames(int count, float frameSeconds) {
  for (int i = 0; i < count; ++i) Engine::Current().Tick(frameSeconds);
}

std::vector<DrawCommand> UiTestHarness::Draw() {
  // A new recorder for each call, so the result holds the commands of this one walk.
  RecordingRenderer renderer;
  UiLayout::UpdateAll();
  UiDrawWalk::Draw(renderer);
  return renderer.Commands();
}

}  // namespace platform
