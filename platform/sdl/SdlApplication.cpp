#include "platform/sdl/SdlApplication.h"

#include <SDL_image.h>

#include <algorithm>
#include <string>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/sdl/InputDispatcher.h"
#include "platform/ui/RecordingRenderer.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiDrawWalk.h"
#include "platform/ui/UiDrawnState.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/TextInput.h"

namespace platform {

namespace {

double Seconds() { return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency()); }

}  // namespace

SdlApplication::SdlApplication(SdlWindowOptions options)
    : options_(std::move(options)), translator_([](Vector2 point) { return EventSystem::IsPointerOverUi(point); }) {
  if (options_.screenshot) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // SDL opens a D-Bus connection for the screensaver; nothing else here uses D-Bus, so it is shut down with
  // SDL rather than left for the process's end.
  SDL_SetHint("SDL_SHUTDOWN_DBUS_ON_QUIT", "1");
  // Touches arrive as touches; the translator makes the pointers.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw InvalidOperationException(std::string("SDL video cannot start: ") + SDL_GetError());
  // Pictures drawn larger or smaller than their pixels are filtered, not blocky.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  options_.width = std::max(options_.width, SdlWindowOptions::MinimumWidth);
  options_.height = std::max(options_.height, SdlWindowOptions::MinimumHeight);
  const Uint32 flags = options_.screenshot ? SDL_WINDOW_HIDDEN : (SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                             options_.height, flags);
  if (!window_) {
    const std::string error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw InvalidOperationException("The window cannot open: " + error);
  }
  SDL_SetWindowMinimumSize(window_, SdlWindowOptions::MinimumWidth, SdlWindowOptions::MinimumHeight);
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  MakeRenderer(width, height);
  UpdateSize();
}

void SdlApplication::MakeRenderer(int width, int height) {
  DropRenderer();
  if (options_.screenshot) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_ABGR8888);
    if (surface_) sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
  } else {
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!sdlRenderer_) {
    const std::string error = SDL_GetError();
    DropRenderer();
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw InvalidOperationException("The renderer cannot start: " + error);
  }
  renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_);
  renderer_->SetBackground(0x1F, 0x29, 0x33);
  sizeChanged_ = true;
}

void SdlApplication::DropRenderer() {
  renderer_.reset();
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  sdlRenderer_ = nullptr;
  if (surface_) SDL_FreeSurface(surface_);
  surface_ = nullptr;
}

SdlApplication::~SdlApplication() {
  DropRenderer();
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  SDL_Quit();
}

void SdlApplication::UpdateSize() {
  int windowWidth = 0;
  int windowHeight = 0;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  if (surface_ && (surface_->w != windowWidth || surface_->h != windowHeight)) MakeRenderer(windowWidth, windowHeight);
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(sdlRenderer_, &width, &height) != 0 || width <= 0 || height <= 0) {
    width = windowWidth;
    height = windowHeight;
  }
  if (width != pixelWidth_ || height != pixelHeight_) sizeChanged_ = true;
  pixelWidth_ = width;
  pixelHeight_ = height;
  translator_.SetWindowSize(windowWidth, windowHeight, width, height);
  Screen::SetSize(width, height);
}

void SdlApplication::HandleEvents() {
  SDL_Event event;
  const double now = Seconds();
  while (SDL_PollEvent(&event)) {
    for (const auto& action : translator_.Translate(event, now)) {
      if (action.kind == InputActionKind::Resized) UpdateSize();
      InputDispatcher::Apply(action);
    }
  }
  for (const auto& action : translator_.Update(now)) InputDispatcher::Apply(action);
  // The system's text input (and its input method) runs only while a text field has the keyboard.
  const bool typing = TextInput::Focused() != nullptr;
  if (typing != (SDL_IsTextInputActive() == SDL_TRUE)) {
    if (typing)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  }
}

bool SdlApplication::Frame() {
  HandleEvents();
  Engine& engine = Engine::Current();
  const double now = engine.Time().RealtimeSinceStartup();
  const double passed = ticked_ ? std::max(0.0, now - lastTick_) : 0.0;
  ticked_ = true;
  lastTick_ = now;
  engine.Tick(static_cast<float>(std::min(passed, static_cast<double>(MaximumFrameSeconds))));
  UiLayout::EnsureUpdated();
  // Nothing that is laid out or drawn changed: the picture shown is the right one, nothing is walked.
  if (!sizeChanged_ && drawnState_ && *drawnState_ == UiDrawnState::Current()) return false;
  // Presenting costs more than the walk: a walk that draws the same as the last is not presented.
  RecordingRenderer recording;
  UiDrawWalk::Draw(recording);
  drawnState_ = UiDrawnState::Current();
  // The walk tells the texts the scale they are measured at, which the next layout uses.
  UiLayout::Invalidate();
  if (!sizeChanged_ && recording.Commands() == lastFrame_) return false;
  sizeChanged_ = false;
  lastFrame_ = recording.Commands();
  renderer_->BeginFrame(pixelWidth_, pixelHeight_);
  for (const auto& command : lastFrame_) renderer_->Draw(command);
  renderer_->EndFrame();
  if (!surface_) SDL_RenderPresent(sdlRenderer_);
  return true;
}

bool SdlApplication::WriteScreenshot(const std::filesystem::path& file) {
  // Drawn again, so the pixels are those of the last frame whether or not it was presented.
  renderer_->BeginFrame(pixelWidth_, pixelHeight_);
  for (const auto& command : lastFrame_) renderer_->Draw(command);
  renderer_->EndFrame();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, pixelWidth_, pixelHeight_, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) {
    Log::Error(std::string("The screenshot cannot be made: ") + SDL_GetError());
    return false;
  }
  SDL_RenderFlush(sdlRenderer_);
  bool written = SDL_RenderReadPixels(sdlRenderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, surface->pixels, surface->pitch) == 0 &&
                 IMG_SavePNG(surface, file.string().c_str()) == 0;
  if (!written) Log::Error("The screenshot cannot be written to " + file.string() + ": " + SDL_GetError());
  SDL_FreeSurface(surface);
  return written;
}

int SdlApplication::Run() {
  Engine& engine = Engine::Current();
  if (options_.screenshot) {
    const double start = Seconds();
    for (int i = 0; i < options_.frames && !engine.Application().IsQuitRequested(); ++i) Frame();
    while (Seconds() - start < options_.seconds && !engine.Application().IsQuitRequested()) {
      Frame();
      SDL_Delay(1000 / FrameLimiter::DefaultFrameRate);
    }
    return WriteScreenshot(*options_.screenshot) ? 0 : 1;
  }
  while (!engine.Application().IsQuitRequested()) {
    const double start = Seconds();
    unchangedFrames_ = Frame() ? 0 : unchangedFrames_ + 1;
    const int rate = engine.Application().IsPaused() ? 10 : engine.Application().TargetFrameRate();
    // A still picture: wake for input at once, else a few times a second for timed work.
    if (unchangedFrames_ > FrameLimiter::DefaultFrameRate) {
      SDL_WaitEventTimeout(nullptr, IdleWaitMilliseconds);
      continue;
    }
    const double wait = limiter_.SecondsToWait(rate, start, Seconds());
    if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000));
  }
  return 0;
}

}  // namespace platform
