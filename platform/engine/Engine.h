#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/application/ApplicationServices.h"
#include "platform/engine/scenes/SceneManager.h"
#include "platform/engine/time/FrameScheduler.h"
#include "platform/engine/time/FrameTime.h"
#include "platform/engine/time/IClock.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

namespace platform {

// The running engine: scenes and their objects, frame time, delayed calls and the application
// services. One exists at a time, reachable through Current; the executable makes it at start-up and
// each test makes its own. Nothing runs on other threads: Tick is the whole frame loop.
class Engine {
 public:
  // Real time comes from the clock (the machine's steady clock when none is given); the first scene
  // is an empty one of the given name. Raises InvalidOperationException while another engine exists.
  explicit Engine(std::shared_ptr<IClock> clock = nullptr, const std::string& firstSceneName = "Main");
  // Unloads every scene (their components' hooks run) and drops the pending calls.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Raises InvalidOperationException when no engine exists.
  static Engine& Current();
  static bool Exists() { return current_ != nullptr; }

  // One frame of deltaSeconds (0 or more): time advances; pending scene loads and unloads happen;
  // components that began running get OnStarted; running components get OnFrameUpdate; the
  // every-frame stream emits the frame count; due delayed calls run.
  void Tick(float deltaSeconds);
  // One frame lasting the real time since the previous one.
  void Tick();

  FrameTime& Time() { return time_; }
  const FrameTime& Time() const { return time_; }
  SceneManager& Scenes() { return scenes_; }
  const SceneManager& Scenes() const { return scenes_; }
  FrameScheduler& Scheduler() { return scheduler_; }
  ApplicationServices& Application() { return application_; }

  // Each frame's count, once per frame after the frame updates; subscribers join from the next frame.
  Observable<std::int64_t> EveryUpdate() const { return everyUpdate_.AsObservable(); }

 private:
  static Engine* current_;

  std::shared_ptr<IClock> clock_;
  FrameTime time_;
  FrameScheduler scheduler_;
  SceneManager scenes_;
  ApplicationServices application_;
  Subject<std::int64_t> everyUpdate_;
  double lastTickRealtime_ = 0;
};

}  // namespace platform
