#include "platform/sdl/GameWindow.h"

#include <cstdio>
#include <exception>
#include <memory>

#include "platform/core/TypeName.h"
#include "platform/engine/assets/DataFolder.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/sdl/SdlApplication.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/PointerInputModule.h"
#include "platform/ui/gestures/TouchGestures.h"

namespace platform {

int GameWindow::Run(const CommandLineOptions& options, const std::string& title, std::string_view screenLocation) {
  try {
    SdlWindowOptions window;
    window.title = title;
    window.width = options.windowWidth;
    window.height = options.windowHeight;
    window.screenshot = options.screenshot;
    window.frames = options.frames;
    SdlApplication application(window);

    const auto input = SceneObject::Create("EventSystem");
    input->AddComponent<EventSystem>();
    input->AddComponent<PointerInputModule>();
    input->AddComponent<TouchGestures>();
    const auto screen = std::dynamic_pointer_cast<SceneObject>(DataFolder::ReadAsset(screenLocation, TypeNameOf<SceneObject>()));
    if (!screen) throw FormatException("The screen at " + std::string(screenLocation) + " is no scene-object template");
    SceneObject::Instantiate(*screen)->SetActive(true);
    return application.Run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}

}  // namespace platform
