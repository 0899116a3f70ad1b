/*
 * Starts the program around one SdlApplication: it copies the command line into window options,
 * checks the data folder and its scenes, sets up the input objects and hands control to the
 * application's loop. The order matters, since the data is checked before anything is loaded from
 * it.
 */
#include "platform/sdl/GameWindow.h"

#include <cstdio>
#include <exception>
#include <memory>

#include "platform/core/Exceptions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/DesignerDataCheck.h"
#include "platform/engine/assets/SceneFiles.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/sdl/SdlApplication.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/PointerInputModule.h"
#include "platform/ui/gestures/TouchGestures.h"

namespace platform {

int GameWindow::Run(const CommandLineOptions& options, const std::string& title, std::string_view firstScene) {
  try {
    SdlWindowOptions window;
    window.title = title;
    window.width = options.windowWidth;
    window.height = options.windowHeight;
    window.screenshot = options.screenshot;
    window.frames = options.frames;
    window.seconds = options.seconds;
    // Lives inside the try block, so on an exception its destructor has closed the window before
    // the handler prints the message.
    SdlApplication application(window);

    auto& engine = Engine::Current();
    DesignerDataCheck::RequireParsableJson(engine.Application().DataPath());
    SceneFiles::RegisterAll(engine.Scenes(), engine.Application().DataPath());
    // Stops an unknown scene name here, before any input object is made.
    if (!engine.Scenes().IsRegistered(std::string(firstScene)))
      throw FormatException("The data folder has no scene " + std::string(firstScene));
    const auto input = SceneObject::Create("EventSystem");
    input->AddComponent<EventSystem>();
    input->AddComponent<PointerInputModule>();
    input->AddComponent<TouchGestures>();
    // Without this the input objects would belong to what a scene load replaces.
    engine.Scenes().KeepAcrossLoads(input);
    engine.Scenes().LoadSceneAsync(std::string(firstScene));
    return application.Run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}

}  // namespace platform
