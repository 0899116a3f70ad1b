/*
 * Runs the splash as a small state machine, advanced from OnFrameUpdate: wait a frame, load the
 * game scene, wait for it, hold the logo, fade it, unload the splash. Step says which wait is on,
 * and waitUntil is the deadline shared by the two timed waits.
 */
#include "game/screens/splash/LoadGameScene.h"

#include "platform/engine/Engine.h"
#include "platform/engine/objects/ObjectHandle.h"
#include "platform/engine/scenes/Scene.h"
#include "platform/tweens/Tweens.h"

namespace project {

namespace {

double Now() { return platform::Engine::Current().Time().RealtimeSinceStartup(); }

}  // namespace

void LoadGameScene::OnFrameUpdate() {
  auto& scenes = platform::Engine::Current().Scenes();
  switch (step) {
    case Step::WaitFrame:
      step = Step::Load;
      return;
    case Step::Load: {
      loadStart = Now();
      loading = scenes.LoadSceneAsync(GameSceneName, platform::LoadSceneMode::Additive);
      // Captures nothing, so the game scene is made active without reading this component.
      loading->OnCompleted([] {
        auto& loaded = platform::Engine::Current().Scenes();
        if (const auto game = loaded.GetSceneByName(GameSceneName)) loaded.SetActiveScene(game);
      });
      step = Step::WaitLoad;
      return;
    }
    case Step::WaitLoad:
      if (!loading->IsDone()) return;
      // Counted from the start of the load, not its end: with a load begun at 10.0 and displayTime
      // 2, a load done at 10.8 holds the logo until 12.0, while one done at 13.5 falls through and
      // fades in the same frame.
      waitUntil = loadStart + displayTime;
      step = Step::Display;
      [[fallthrough]];
    case Step::Display:
      if (Now() < waitUntil) return;
      StartFade();
      waitUntil = Now() + fadeTime + afterFadeTime;
      step = Step::AfterFade;
      return;
    case Step::AfterFade: {
      if (Now() < waitUntil) return;
      // Set before the unload, which is asynchronous, so a further update cannot ask for it twice.
      step = Step::Done;
      const auto own = GetSceneObject()->GetScene();
      if (own && own->IsLoaded()) scenes.UnloadSceneAsync(own->Name());
      return;
    }
    case Step::Done:
      return;
  }
}

void LoadGameScene::StartFade() {
  const auto image = logo.Get();
  // Without a logo there is no tween, but the caller still waits out the same times.
  if (!image) return;
  // The tween's callbacks hold a handle and look the image up at each call, so they do nothing
  // once it is gone.
  const platform::ObjectHandle<platform::Image> held(image);
  fade = platform::Tweens::To(
      [held] {
        const auto live = held.Get();
        return live ? live->color.a : 0.0f;
      },
      [held](const float& alpha) {
        if (const auto live = held.Get()) live->color.a = alpha;
      },
      0.0f, fadeTime);
  fade->SetTarget(image);
  fade->Play();
}

void LoadGameScene::OnDestroyed() {
  if (fade) fade->Kill();
}

void LoadGameScene::VisitJsonFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("logo", logo);
  visitor.Field("displayTime", displayTime);
  visitor.Field("fadeTime", fadeTime);
  visitor.Field("afterFadeTime", afterFadeTime);
}

}  // namespace project
