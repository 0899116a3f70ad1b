/*
 * Checks when a shown effect with a release timer is let go: after more than its time has passed
 * in game time, or as soon as there is no time system to ask. Effects are started by a signal,
 * then aged by ticking the engine of the base fixture.
 */
#include <memory>

#include <gtest/gtest.h>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/services/signals/Signal.h"
#include "framework/services/signals/SignalsHandlerController.h"
#include "framework/services/signals/SimpleEffectBehavior.h"
#include "tests/framework/services/expirations/ExpirationWorld.h"

namespace core::testing {
namespace {

class EffectReleaseTest : public ExpirationWorld {
 public:
  void SetUp() override {
    ExpirationWorld::SetUp();
    handler = EntityBindingsUtility::CreateController<SignalsHandlerController>(*hero);
  }
  std::shared_ptr<SimpleEffectBehavior> Shown(float releaseAfter) {
    const auto object = platform::SceneObject::Create("Effect");
    auto effect = object->AddComponent<SimpleEffectBehavior>();
    // The timer fields are set before the Start signal, which is what registers the effect for
    // updates.
    effect->hasReleaseTimer = true;
    effect->releaseAfter = releaseAfter;
    effect->HandleSignal(*handler, Signal(SignalContext::Start, hero, SignalStatus::Start));
    return effect;
  }

  std::shared_ptr<SignalsHandlerController> handler;
};

TEST_F(EffectReleaseTest, AnEffectAgesOnlyWithGameTimeAndStopsOnceItsTimeHasPassed) {
  const auto effect = Shown(2);
  const auto object = effect->GetSceneObject();
  EXPECT_EQ(timeSystem->UpdatablesCount(false), 1u);
  // The time system starts paused, so these 10 s of real time count for nothing.
  Tick(5, 2);
  EXPECT_FALSE(object->IsDestroyed()) << "paused game time does not age it";
  timeSystem->RunTime();
  Tick(1, 2);
  EXPECT_FALSE(object->IsDestroyed()) << "2 s is not more than 2 s";
  // Brings the age to 2.5 s, past the limit of 2.
  Tick(0.5f);
  EXPECT_TRUE(object->IsDestroyed()) << "without an asset pool the released object is destroyed";
  EXPECT_EQ(timeSystem->UpdatablesCount(false), 0u);
}

TEST_F(EffectReleaseTest, AnEffectStopsWhenNoGameRuns) {
  const auto effect = Shown(100);
  const auto object = effect->GetSceneObject();
  Tick(0.1f);
  EXPECT_FALSE(object->IsDestroyed());
  // Only about 0.1 s of 100 has passed, so the release that follows comes from the missing time
  // system and not from age.
  TimeSystemLookup::SetSource(nullptr);
  Tick(0.1f);
  EXPECT_TRUE(object->IsDestroyed());
}

}  // namespace
}  // namespace core::testing
