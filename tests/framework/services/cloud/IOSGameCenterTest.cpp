/*
 * Drives the iOS cloud save controller against a local game centre that stores its saves in a
 * temporary folder. Writing needs a completed sign-in followed by InitCloudSaves, after which the
 * interval and the played time decide whether a save is stored. Several versions under one name
 * count as a conflict, which tests create by writing to the folder directly. Whether the player
 * declined to sign in is kept in the preferences, so it outlives a single controller.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "framework/services/cloud/IOSGameCenterController.h"
#include "framework/services/cloud/InitIOSCloudSave.h"
#include "framework/services/cloud/SocialWaitForAuthenticationCompleted.h"
#include "framework/services/statemachine/SequenceSSM.h"
#include "platform/gameservices/LocalGameCentre.h"
#include "platform/gameservices/SignInResult.h"
#include "tests/framework/services/cloud/CloudSaveFixture.h"

namespace core::testing {
namespace {

// Adds the game centre and a controller on it, built in that order because the controller takes
// the centre.
class IOSGameCenterTest : public CloudSaveFixture {
 protected:
  // Does both steps that writing needs, the sign-in and then InitCloudSaves. Tests about the time
  // in between call them separately.
  void SignIn() {
    controller->SignIn(SocialSignInInteractivity::CanPromptAlways);
    Pass();
    ASSERT_TRUE(controller->SignedIn().Value());
    controller->InitCloudSaves();
    ASSERT_TRUE(controller->CloudSavesInited());
  }

  std::vector<platform::SavedGameMetadata> Autosaves() const {
    return centre->Folder()->Versions(IOSGameCenterController::IOSAutosave);
  }

  struct Loaded {
    int calls = 0;
    bool found = false;
    SaveMetaPtr meta;
  };

  // Runs the frames itself and expects exactly one answer, so callers can read the result right
  // away. That also holds for loads that fail or are made while signed out.
  std::shared_ptr<Loaded> Load() {
    auto loaded = std::make_shared<Loaded>();
    controller->LoadAutosaveData([loaded](bool found, SaveMetaPtr meta) {
      ++loaded->calls;
      loaded->found = found;
      loaded->meta = std::move(meta);
    });
    Pass();
    EXPECT_EQ(loaded->calls, 1);
    return loaded;
  }

  std::shared_ptr<platform::LocalGameCentre> centre = std::make_shared<platform::LocalGameCentre>(folder.Path());
  std::shared_ptr<IOSGameCenterController> controller = std::make_shared<IOSGameCenterController>(centre);
};

TEST_F(IOSGameCenterTest, ADeclinedSignInIsNotAskedAgainUnlessPromptsAreAllowed) {
  centre->Settings().signInResult = platform::SignInResult::Canceled;
  controller->SignIn(SocialSignInInteractivity::CanPromptOnce);
  Pass();
  EXPECT_EQ(centre->RequestCount(), 1) << "first launch: the preference is absent";
  // The default of -1 tells a missing preference from the stored 0 that marks the declined
  // sign-in.
  EXPECT_EQ(platform::Preferences::GetInt(IOSGameCenterController::PrefsKey, -1), 0);
  EXPECT_TRUE(controller->AnyAuthenticationCompleted().Value());

  // A second controller on the same centre and preferences stands for the next launch. With the 0
  // stored, neither call sends a request, yet the first attempt counts as completed without a
  // frame, so code that waits for it is not held up.
  auto next = std::make_shared<IOSGameCenterController>(centre);
  next->SignIn(SocialSignInInteractivity::CanPromptOnce);
  next->SignIn(SocialSignInInteractivity::NoPrompt);
  EXPECT_TRUE(next->AnyAuthenticationCompleted().Value());
  EXPECT_EQ(centre->RequestCount(), 1);

  centre->Settings().signInResult = platform::SignInResult::Success;
  // CanPromptAlways asks in spite of the stored 0, which makes this the second request. Its
  // success replaces the 0 with 1.
  next->SignIn(SocialSignInInteractivity::CanPromptAlways);
  Pass();
  EXPECT_EQ(centre->RequestCount(), 2);
  EXPECT_TRUE(next->SignedIn().Value());
  EXPECT_EQ(platform::Preferences::GetInt(IOSGameCenterController::PrefsKey, -1), 1);
  EXPECT_EQ(next->LogUser(), "Local player");
}

TEST_F(IOSGameCenterTest, WritesOnlyWhenReadyAndNeverOverALongerGameUnlessForced) {
  controller->CreateAutosave(SaveBytes(1), TimeSpan::FromHours(1), true, false);
  Pass();
  EXPECT_TRUE(Autosaves().empty()) << "not signed in";
  controller->SignIn(SocialSignInInteractivity::CanPromptAlways);
  Pass();
  controller->CreateAutosave(SaveBytes(1), TimeSpan::FromHours(1), true, false);
  Pass();
  EXPECT_TRUE(Autosaves().empty()) << "cloud saves not initialized";
  controller->InitCloudSaves();

  // This write does not waive the interval and still goes through, so the two attempts dropped
  // above did not start it.
  controller->CreateAutosave(SaveBytes(2), TimeSpan::FromHours(2), false, false);
  Pass();
  ASSERT_EQ(Autosaves().size(), 1u);
  EXPECT_TRUE(controller->CloudSaveExists());
  EXPECT_EQ(controller->CloudSavePlaytime(), TimeSpan::FromHours(2));

  // The interval is waived here so that the shorter play time is the one reason left to drop the
  // save.
  controller->CreateAutosave(SaveBytes(1), TimeSpan::FromHours(1), true, false);
  Pass();
  EXPECT_EQ(controller->CloudSavePlaytime(), TimeSpan::FromHours(2)) << "a shorter game is not written";
  controller->CreateAutosave(SaveBytes(1), TimeSpan::FromHours(1), true, true);
  Pass();
  EXPECT_EQ(controller->CloudSavePlaytime(), TimeSpan::FromHours(1)) << "a forced write happens";
  EXPECT_EQ(centre->Folder()->ReadData(Autosaves().back()), SaveBytes(1));

  // The forced write above took place at 0 s. This attempt is made at 0 s too, the next at 39 s,
  // and both are dropped; the one at 40 s is written. The attempt at 39 s stays dropped although
  // Pass(1) brings the clock to 40 s before the frames run, so the moment of the call is what
  // counts.
  controller->CreateAutosave(SaveBytes(3), TimeSpan::FromHours(3), false, false);
  Pass(39);
  EXPECT_EQ(controller->CloudSavePlaytime(), TimeSpan::FromHours(1)) << "inside the interval";
  controller->CreateAutosave(SaveBytes(3), TimeSpan::FromHours(3), false, false);
  Pass(1);
  EXPECT_EQ(controller->CloudSavePlaytime(), TimeSpan::FromHours(1));
  controller->CreateAutosave(SaveBytes(3), TimeSpan::FromHours(3), false, false);
  Pass();
  EXPECT_EQ(controller->CloudSavePlaytime(), TimeSpan::FromHours(3));

  // The save is longer and the interval waived, so it reaches the centre and fails there. The
  // known play time must follow what is stored and stays at 3 hours.
  centre->Settings().saveSucceeds = false;
  controller->CreateAutosave(SaveBytes(4), TimeSpan::FromHours(4), true, false);
  Pass();
  EXPECT_EQ(controller->CloudSavePlaytime(), TimeSpan::FromHours(3)) << "a failed save changes nothing";
}

TEST_F(IOSGameCenterTest, ConflictsResolveToTheFirstLongestGame) {
  SignIn();
  // Writing past the controller leaves several versions under the autosave's name, as a conflict
  // would. The 3-hour saves differ in their version, 10001 and 10002, which shows later which of
  // them was chosen.
  const auto folderOf = *centre->Folder();
  folderOf.Write(IOSGameCenterController::IOSAutosave, {}, SaveBytes(1));
  folderOf.Write(IOSGameCenterController::IOSAutosave, {}, SaveBytes(3, {1, 0, 1}));
  folderOf.Write(IOSGameCenterController::IOSAutosave, {}, SaveBytes(3, {1, 0, 2}));
  // At 9 hours this would win if the name were ignored, so it shows that other saved games take no
  // part.
  folderOf.Write("OtherGame", {}, SaveBytes(9));

  const auto loaded = Load();
  EXPECT_TRUE(loaded->found);
  ASSERT_NE(loaded->meta, nullptr);
  EXPECT_EQ(loaded->meta->TotalTimePlayed(), TimeSpan::FromHours(3));
  EXPECT_EQ(loaded->meta->Version(), 10001) << "the first of the two 3-hour saves";
  EXPECT_EQ(controller->CloudSavePlaytime(), TimeSpan::FromHours(3));
  EXPECT_TRUE(controller->CloudSaveExists());
  const auto remaining = Autosaves();
  ASSERT_EQ(remaining.size(), 1u) << "the conflict is resolved";
  EXPECT_EQ(centre->Folder()->ReadData(remaining.front()), SaveBytes(3, {1, 0, 1}));

  // A conflict the game centre reports by itself sets the known play time too.
  folderOf.Write(IOSGameCenterController::IOSAutosave, {}, SaveBytes(5));
  // No load is made here. The 5-hour save beats the remaining 3-hour one, and the controller takes
  // over its time from the announcement alone.
  centre->AnnounceConflicts(IOSGameCenterController::IOSAutosave);
  Pass();
  EXPECT_EQ(controller->CloudSavePlaytime(), TimeSpan::FromHours(5));
}

TEST_F(IOSGameCenterTest, LoadsThatFindNothingAnswerFalse) {
  EXPECT_FALSE(Load()->found) << "signed out";
  SignIn();
  EXPECT_FALSE(Load()->found) << "no autosave";

  const auto folderOf = *centre->Folder();
  // A version exists but holds no bytes, which counts as not found rather than as a damaged save.
  folderOf.Write(IOSGameCenterController::IOSAutosave, {}, Bytes{});
  auto withoutData = Load();
  EXPECT_FALSE(withoutData->found);
  EXPECT_EQ(withoutData->meta, nullptr);

  // Two conflicting saves whose data both fail to load: nothing was chosen, so nothing was found.
  folderOf.Write(IOSGameCenterController::IOSAutosave, {}, SaveBytes(2));
  centre->Settings().loadSucceeds = false;
  auto unloadable = Load();
  EXPECT_FALSE(unloadable->found);
  EXPECT_EQ(unloadable->meta, nullptr);
  // Loading works again from here on, so the next result depends on the data alone.
  centre->Settings().loadSucceeds = true;

  // A damaged version is never chosen over a readable one.
  folderOf.Write(IOSGameCenterController::IOSAutosave, {}, Bytes{1, 2, 3});
  // The 2-hour save wins over the three damaged bytes, although those were written last.
  auto chosen = Load();
  ASSERT_TRUE(chosen->found);
  EXPECT_FALSE(chosen->meta->HasError());
  EXPECT_EQ(chosen->meta->TotalTimePlayed(), TimeSpan::FromHours(2));

  // A readable save is still stored, so the false answer comes from the failed fetch.
  centre->Settings().fetchSucceeds = false;
  EXPECT_FALSE(Load()->found);
}

TEST_F(IOSGameCenterTest, TheStatesCompleteAndWaitForTheFirstAttempt) {
  // The states are created without a controller and find it through CloudSaveControllers. The
  // fixture's destructor clears this entry.
  CloudSaveControllers::SetSocial(controller);
  // A completed run adds 1 and any other end adds 100. The 0 before the sign-in therefore means
  // the sequence is still waiting, and the 1 afterwards means it completed once.
  int finished = 0;
  SequenceSSM::CreateAndRun([&](const StackStateMachinePtr& machine) { finished += machine->IsCompleted() ? 1 : 100; },
                            {std::make_shared<InitIOSCloudSave>(), std::make_shared<SocialWaitForAuthenticationCompleted>()});
  EXPECT_EQ(finished, 0);
  controller->SignIn(SocialSignInInteractivity::CanPromptOnce);
  Pass();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(controller->DevLogTitle(), "GameCenter:");
}

}  // namespace
}  // namespace core::testing
