/*
 * Drives the Android cloud save controller against local game services that keep their saves in a
 * temporary folder. Requests go in through the controller, their answers arrive while Pass runs
 * frames, and the results are read from the folder or from the controller's own values. The
 * services' Settings make single steps fail or return damaged data. The last test runs the
 * start-up states instead, which work on the controller held by CloudSaveControllers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "framework/services/cloud/AndroidPGSInit.h"
#include "framework/services/cloud/AndroidPGSSignIn.h"
#include "framework/services/cloud/AndroidPlayGamesServicesController.h"
#include "framework/services/cloud/AndroidWaitForAuthenticationCompleted.h"
#include "framework/services/statemachine/SequenceSSM.h"
#include "platform/gameservices/GameServices.h"
#include "platform/gameservices/LocalGameServices.h"
#include "platform/gameservices/SignInResult.h"
#include "tests/framework/services/cloud/CloudSaveFixture.h"

namespace core::testing {
namespace {

using platform::SavedGameRequestStatus;

// Adds the services and an initialized but signed-out controller to the shared fixture. Tests that
// need the cloud call SignIn first.
class AndroidPlayGamesServicesTest : public CloudSaveFixture {
 protected:
  AndroidPlayGamesServicesTest() {
    controller->Initialize();
  }

  // A failed ASSERT in here returns from this helper and not from the test that called it.
  void SignIn() {
    controller->SignIn(platform::SignInInteractivity::CanPromptOnce);
    Pass();
    ASSERT_TRUE(controller->SignedIn().Value());
  }

  // The played time of the slot's one stored version, or nothing.
  std::optional<TimeSpan> Stored() const {
    const auto versions = services->Folder()->Versions(AndroidPlayGamesServicesController::PGSAutosave);
    EXPECT_LE(versions.size(), 1u);
    if (versions.empty()) return std::nullopt;
    return TimeSpan::FromTicks(versions.back().playedTimeTicks);
  }

  // The defaults can look like an answer, so calls has to be checked to know that the callback
  // ran.
  struct Loaded {
    int calls = 0;
    SavedGameRequestStatus status{};
    std::shared_ptr<AndroidPGSMeta> meta;
  };

  // Runs no frames itself, so a test can see whether the answer came at once or needs a Pass. The
  // callback shares ownership of the result, which therefore stays valid however late the answer
  // arrives.
  std::shared_ptr<Loaded> Load() {
    auto loaded = std::make_shared<Loaded>();
    controller->LoadAutosaveData([loaded](SavedGameRequestStatus status, std::shared_ptr<AndroidPGSMeta> meta) {
      ++loaded->calls;
      loaded->status = status;
      loaded->meta = std::move(meta);
    });
    return loaded;
  }

  // Declared before the controller because members are built in this order and the controller
  // takes the services. The folder comes from the base class and already exists.
  std::shared_ptr<platform::LocalGameServices> services = std::make_shared<platform::LocalGameServices>(folder.Path());
  std::shared_ptr<AndroidPlayGamesServicesController> controller = std::make_shared<AndroidPlayGamesServicesController>(services);
};

TEST_F(AndroidPlayGamesServicesTest, CopiesTheAutosaveAndReadsItBackEndToEnd) {
  EXPECT_TRUE(services->SavedGamesEnabled());
  EXPECT_TRUE(services->IsActivated());
  SignIn();
  controller->CreateAutosave(SaveBytes(1), TimeSpan::FromHours(1), false, false);
  Pass();
  EXPECT_EQ(Stored(), TimeSpan::FromHours(1));
  const auto versions = services->Folder()->Versions(AndroidPlayGamesServicesController::PGSAutosave);
  // The fixture's server clock stands at 14 March 2024, 18:05:09, and Pass() moves the clock by
  // zero seconds, so the exact second can be expected. The text puts the month first.
  EXPECT_EQ(versions.front().description, "03/14/2024 18:05:09");
  EXPECT_EQ(controller->LastCloudSave(), DateTime(2024, 3, 14, 18, 5, 9));

  const auto loaded = Load();
  EXPECT_EQ(loaded->calls, 0) << "the services answer on the frame loop";
  Pass();
  ASSERT_EQ(loaded->calls, 1);
  EXPECT_EQ(loaded->status, SavedGameRequestStatus::Success);
  ASSERT_NE(loaded->meta, nullptr);
  EXPECT_EQ(loaded->meta->TotalTimePlayed(), TimeSpan::FromHours(1));
  const ReadResult read = Read(*loaded->meta);
  ASSERT_FALSE(read.error.has_value());
  EXPECT_EQ(read.state->general->EntitiesCount(), 1);
}

TEST_F(AndroidPlayGamesServicesTest, TheIntervalHoldsWritesBackOnTheMonotonicClock) {
  // The third argument of CreateAutosave waives the interval and the fourth allows a longer game
  // to be replaced. The second save comes 30 s after the first and is held back, and the third is
  // written at the same moment because it waives the interval.
  SignIn();
  controller->CreateAutosave(SaveBytes(1), TimeSpan::FromHours(1), false, false);
  Pass(30);
  controller->CreateAutosave(SaveBytes(2), TimeSpan::FromHours(2), false, false);
  Pass();
  EXPECT_EQ(Stored(), TimeSpan::FromHours(1)) << "30 s after the first";
  controller->CreateAutosave(SaveBytes(3), TimeSpan::FromHours(3), true, false);
  Pass();
  EXPECT_EQ(Stored(), TimeSpan::FromHours(3)) << "the interval waived";

  // A load restarts the server time far in the past; the interval still counts real time.
  Pass(40);
  serverClock->SetLoginTimestamp(DateTime(1, 1, 1));
  serverClock->UpdateLoginTimestampUpdateTime();
  // The waived write took place at 30 s and the clock now stands at 70 s, so the wait is counted
  // from that write and 40 s are enough.
  controller->CreateAutosave(SaveBytes(4), TimeSpan::FromHours(4), false, false);
  Pass();
  EXPECT_EQ(Stored(), TimeSpan::FromHours(4)) << "40 s after the previous";
}

TEST_F(AndroidPlayGamesServicesTest, NeverWritesOverALongerGameUnlessForced) {
  struct Case {
    int localHours;
    bool forceOverride;
    int storedHours;
  };
  // Each row meets a stored game of 2 hours. One hour is dropped unless forced, while 2 and 3
  // hours are written without force.
  const Case cases[] = {{1, false, 2}, {1, true, 1}, {2, false, 2}, {3, false, 3}};
  SignIn();
  for (const Case& c : cases) {
    // Puts the stored game back to 2 hours. Force is needed because an earlier row may have left a
    // longer one, and the interval is waived because no real time passes in this loop.
    controller->CreateAutosave(SaveBytes(2), TimeSpan::FromHours(2), true, true);
    Pass();
    // The played time can't tell a rewrite of 2 hours over 2 hours from a dropped save, but the
    // sequence number changes with a write.
    const std::int64_t before = services->Folder()->Versions(AndroidPlayGamesServicesController::PGSAutosave).back().sequence;
    controller->CreateAutosave(SaveBytes(c.localHours), TimeSpan::FromHours(c.localHours), true, c.forceOverride);
    Pass();
    EXPECT_EQ(Stored(), TimeSpan::FromHours(c.storedHours)) << c.localHours << " h, forced " << c.forceOverride;
    const std::int64_t after = services->Folder()->Versions(AndroidPlayGamesServicesController::PGSAutosave).back().sequence;
    EXPECT_EQ(after != before, c.localHours >= 2 || c.forceOverride) << "an equal time is written over";
  }
}

TEST_F(AndroidPlayGamesServicesTest, AFailedCommitStillWaitsTheInterval) {
  SignIn();
  services->Settings().commitStatus = SavedGameRequestStatus::InternalError;
  controller->CreateAutosave(SaveBytes(1), TimeSpan::FromHours(1), false, false);
  Pass();
  EXPECT_EQ(Stored(), std::nullopt);
  services->Settings().commitStatus = SavedGameRequestStatus::Success;
  // The failed attempt at 0 s starts the interval. The attempt at 39 s is held back and the one at
  // 40 s is written, which also shows that a held-back attempt does not restart the wait.
  Pass(39);
  controller->CreateAutosave(SaveBytes(1), TimeSpan::FromHours(1), false, false);
  Pass();
  EXPECT_EQ(Stored(), std::nullopt);
  Pass(1);
  controller->CreateAutosave(SaveBytes(1), TimeSpan::FromHours(1), false, false);
  Pass();
  EXPECT_EQ(Stored(), TimeSpan::FromHours(1));
}

TEST_F(AndroidPlayGamesServicesTest, LoadingAnswersStatusesAndDamagedSaves) {
  const int before = services->RequestCount();
  auto signedOut = Load();
  EXPECT_EQ(signedOut->calls, 1) << "at once";
  EXPECT_EQ(signedOut->status, SavedGameRequestStatus::AuthenticationError);
  EXPECT_EQ(signedOut->meta, nullptr);
  EXPECT_EQ(services->RequestCount(), before) << "without asking the services";

  SignIn();
  // An empty slot answers Success with a null meta, so a caller has to check the meta as well as
  // the status.
  auto empty = Load();
  Pass();
  EXPECT_EQ(empty->status, SavedGameRequestStatus::Success);
  EXPECT_EQ(empty->meta, nullptr);

  // Written straight into the folder, past the controller, to put bytes there that are not a save.
  // The load still hands over a meta, and the error shows in HasError and again when the save is
  // read.
  services->Folder()->Write(AndroidPlayGamesServicesController::PGSAutosave, {1, ""}, Bytes{0xE8, 0x03, 0, 0});
  auto notASave = Load();
  Pass();
  ASSERT_NE(notASave->meta, nullptr);
  EXPECT_TRUE(notASave->meta->HasError());
  EXPECT_EQ(Read(*notASave->meta).error->code, AppErrors::SaveDeserializationException);

  controller->CreateAutosave(SaveBytes(5), TimeSpan::FromHours(5), true, true);
  Pass();
  // The stored 5-hour save is intact and the damage happens on reading, so this covers a different
  // path from the bytes above.
  services->Settings().damageReadData = true;
  auto damaged = Load();
  Pass();
  ASSERT_NE(damaged->meta, nullptr);
  EXPECT_EQ(Read(*damaged->meta).error->code, AppErrors::SaveDeserializationException);

  // A failed open passes its own status on and gives no meta, unlike damaged data, which gives a
  // meta carrying an error.
  services->Settings().openStatus = SavedGameRequestStatus::TimeoutError;
  auto timedOut = Load();
  Pass();
  EXPECT_EQ(timedOut->status, SavedGameRequestStatus::TimeoutError);
  EXPECT_EQ(timedOut->meta, nullptr);
}

TEST_F(AndroidPlayGamesServicesTest, AFailedSignInStillEndsTheFirstAttemptAndTheStatesWaitForIt) {
  // The states reach the services through this global, which the fixture does not reset, so the
  // test clears it at its end.
  platform::GameServices::Use(services);
  services->Settings().signInResult = platform::SignInResult::Canceled;
  // A completed run adds 1 and any other end adds 100, so the value 1 proves one good completion
  // and no failed one.
  int finished = 0;
  SequenceSSM::CreateAndRun([&](const StackStateMachinePtr& machine) { finished += machine->IsCompleted() ? 1 : 100; },
                            {std::make_shared<AndroidPGSInit>(),
                             std::make_shared<AndroidPGSSignIn>(platform::SignInInteractivity::CanPromptAlways),
                             std::make_shared<AndroidPGSSignIn>(platform::SignInInteractivity::CanPromptAlways),
                             std::make_shared<AndroidWaitForAuthenticationCompleted>()});
  // This is the controller the states work with, not the fixture's own member. It is already there
  // before a frame has run, because the sign-in states do not wait for their answer and the last
  // state does.
  const auto made = CloudSaveControllers::AndroidPlayGamesServices();
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->IsSigningIn());
  EXPECT_EQ(finished, 0);
  // Taken before the frames run, so it counts the requests the two sign-in states made on their
  // own.
  const int requests = services->RequestCount();
  Pass();
  EXPECT_EQ(requests, 1) << "a second sign-in while one runs is ignored";
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(made->SignedIn().Value());
  EXPECT_TRUE(made->AnyAuthenticationCompleted().Value());

  // Both flags are set, so neither the interval nor a longer game can be what stops this write.
  made->CreateAutosave(SaveBytes(1), TimeSpan::FromHours(1), true, true);
  Pass();
  EXPECT_EQ(Stored(), std::nullopt) << "signed out: nothing is copied";

  SequenceSSM::CreateAndRun([&](const StackStateMachinePtr& machine) { finished += machine->IsCompleted() ? 1 : 100; },
                            {std::make_shared<AndroidWaitForAuthenticationCompleted>()});
  EXPECT_EQ(finished, 2) << "the first attempt has ended: at once";

  services->Settings().signInResult = platform::SignInResult::Success;
  made->SignIn(platform::SignInInteractivity::NoPrompt);
  Pass();
  EXPECT_TRUE(made->SignedIn().Value());
  // Signing out takes effect at once, with no frames in between, both in the controller and in the
  // services.
  made->SignOut();
  EXPECT_FALSE(made->SignedIn().Value());
  EXPECT_FALSE(services->IsAuthenticated());
  platform::GameServices::Use(nullptr);
}

}  // namespace
}  // namespace core::testing
