/*
 * Runs the local saved game services against a temporary folder and checks both their answers and
 * the files they leave. Requests take callbacks that are answered on the engine's frame loop, so
 * each test issues a request, runs some frames and only then looks at what the callback stored.
 * Many tests also open the same folder directly, to plant versions before a request or to inspect
 * them after it. Two front ends are covered, one that settles conflicts while opening a slot and
 * one that reports them to a listener.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/time/ManualClock.h"
#include "platform/gameservices/GameServices.h"
#include "platform/gameservices/LocalGameCentre.h"
#include "platform/gameservices/LocalGameServices.h"
#include "platform/gameservices/SavedGamesFolder.h"
#include "platform/gameservices/SignInResult.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The temporary folder is declared before the engine, so it is still there while the engine is
// being destroyed.
class LocalGameServicesTest : public ::testing::Test {
 protected:
  // Callbacks fire from Tick, so nothing requested is answered until this runs. The tests capture
  // locals by reference, so they run the frames while those locals are still in scope.
  void RunFrames(int frames = 3) {
    for (int i = 0; i < frames; ++i) engine.Tick(0.016f);
  }

  // Initialize has to come before Authenticate, and the frames are run here so that the sign-in
  // has been answered when the caller asks for the client. The services use the fixture's folder,
  // the same one the tests open themselves.
  std::shared_ptr<LocalGameServices> SignedIn() {
    auto services = std::make_shared<LocalGameServices>(temp.Path());
    services->Initialize({.enableSavedGames = true});
    services->Authenticate(SignInInteractivity::CanPromptOnce, [](int) {});
    RunFrames();
    return services;
  }

  testsupport::TempFolder temp;
  Engine engine{std::make_shared<ManualClock>()};
};

TEST_F(LocalGameServicesTest, FolderKeepsVersionsAndLeavesOutWhatItCannotRead) {
  const SavedGamesFolder folder(temp.Path());
  const auto first = folder.Write("Slot", {7200, "first"}, Bytes{1, 2, 3});
  const auto second = folder.Write("Slot", {3600, "second"}, Bytes{});
  // Both stray files carry the .version ending, one with a number for a name and one with a word.
  // Neither may appear in the list or stop the readable versions from being listed.
  std::ofstream(temp / "Slot" / "9.version") << "not a version";
  std::ofstream(temp / "Slot" / "notes.version") << "LSSG";

  const auto versions = folder.Versions("Slot");
  ASSERT_EQ(versions.size(), 2u);
  EXPECT_EQ(versions[0].id, first.id);
  EXPECT_EQ(versions[0].playedTimeTicks, 7200);
  EXPECT_EQ(versions[0].description, "first");
  EXPECT_EQ(versions[1].id, second.id);
  EXPECT_EQ(folder.ReadData(first), (Bytes{1, 2, 3}));
  // An empty save is still a save: the result holds a value of zero bytes, unlike the missing
  // value that a removed version gives further down.
  EXPECT_EQ(folder.ReadData(second), Bytes{});

  // The last argument lists the versions this write replaces, so two go and one comes. The earlier
  // writes passed no such list, which is why they stood side by side.
  folder.Write("Slot", {1, "third"}, Bytes{9}, {first.id, second.id});
  ASSERT_EQ(folder.Versions("Slot").size(), 1u);
  EXPECT_FALSE(folder.ReadData(first).has_value());

  // These names could hide a folder or lead out of the saved games folder. Asking for their
  // versions gives an empty list and no error.
  for (const std::string bad : {"", "..", "../up", "a/b", ".hidden"}) {
    EXPECT_FALSE(SavedGamesFolder::IsValidName(bad)) << bad;
    EXPECT_TRUE(folder.Versions(bad).empty());
  }
}

TEST_F(LocalGameServicesTest, WithoutAFolderNobodySignsIn) {
  auto services = std::make_shared<LocalGameServices>();
  services->Initialize({.enableSavedGames = true});
  std::optional<int> result;
  services->Authenticate(SignInInteractivity::CanPromptAlways, [&](int answer) { result = answer; });
  EXPECT_FALSE(result.has_value()) << "answers come on the frame loop";
  RunFrames();
  EXPECT_EQ(result, SignInResult::Failed);
  EXPECT_FALSE(services->IsAuthenticated());
  // Enabling saved games is not enough to get a client. Without a sign-in the pointer is null, so
  // callers have to check it.
  EXPECT_EQ(services->SavedGameClient(), nullptr);
}

TEST_F(LocalGameServicesTest, OpenResolvesConflictsAndCommitReplacesTheOpenedVersion) {
  const SavedGamesFolder folder(temp.Path());
  // None of the three writes replaces another, so the slot starts with three rival versions. The
  // longest played is written in the middle, so taking the first or the newest would fail the
  // test.
  folder.Write("Slot", {100, "short"}, Bytes{1});
  const auto longest = folder.Write("Slot", {500, "long"}, Bytes{2});
  folder.Write("Slot", {300, "newest"}, Bytes{3});
  auto services = SignedIn();
  auto client = services->SavedGameClient();
  ASSERT_NE(client, nullptr);

  std::optional<SavedGameMetadata> opened;
  client->OpenWithAutomaticConflictResolution("Slot", DataSource::ReadCacheOrNetwork,
                                              ConflictResolutionStrategy::UseLongestPlaytime,
                                              [&](SavedGameRequestStatus status, const SavedGameMetadata& metadata) {
                                                EXPECT_EQ(status, SavedGameRequestStatus::Success);
                                                opened = metadata;
                                              });
  RunFrames();
  ASSERT_TRUE(opened.has_value());
  EXPECT_EQ(opened->id, longest.id);
  // Opening settles the conflict on disk too: the two losing versions are gone before anything is
  // committed.
  EXPECT_EQ(folder.Versions("Slot").size(), 1u);

  std::optional<SavedGameRequestStatus> committed;
  // The commit names the version that was opened and takes its place, so the slot still holds one
  // version afterwards, now with the new time, description and bytes.
  client->CommitUpdate(*opened, {900, "now"}, Bytes{4, 5},
                       [&](SavedGameRequestStatus status, const SavedGameMetadata&) { committed = status; });
  RunFrames();
  EXPECT_EQ(committed, SavedGameRequestStatus::Success);
  const auto versions = folder.Versions("Slot");
  ASSERT_EQ(versions.size(), 1u);
  EXPECT_EQ(versions[0].playedTimeTicks, 900);
  EXPECT_EQ(versions[0].description, "now");
  EXPECT_EQ(folder.ReadData(versions[0]), (Bytes{4, 5}));
}

TEST_F(LocalGameServicesTest, ForcedStatusesDamageAndSigningOutReachTheAnswers) {
  const SavedGamesFolder folder(temp.Path());
  const auto stored = folder.Write("Slot", {1, ""}, Bytes{1, 2, 3, 4});
  auto services = SignedIn();
  auto client = services->SavedGameClient();

  std::vector<SavedGameRequestStatus> statuses;
  Bytes read;
  // One callback serves all the reads and adds to the same list as the commit, so the final
  // comparison checks the order of the answers as well as their values.
  const auto record = [&](SavedGameRequestStatus status, const Bytes& data) {
    statuses.push_back(status);
    read = data;
  };
  services->Settings().damageReadData = true;
  client->ReadBinaryData(stored, record);
  RunFrames();
  // Damage changes only what the reader receives: four stored bytes arrive as two, the second one
  // altered, and the status is still Success. The callback therefore has no sign of it except the
  // data.
  EXPECT_EQ(read, (Bytes{1, 0xFD}));

  // A forced status stays in force until it is changed, so it also covers the read issued just
  // before signing out.
  services->Settings().readStatus = SavedGameRequestStatus::TimeoutError;
  client->ReadBinaryData(stored, record);
  services->Settings().commitStatus = SavedGameRequestStatus::InternalError;
  client->CommitUpdate(stored, {}, Bytes{}, [&](SavedGameRequestStatus status, const SavedGameMetadata&) { statuses.push_back(status); });
  RunFrames();
  client->ReadBinaryData(stored, record);
  // The read is still waiting when the player signs out. It is answered with AuthenticationError,
  // so signing out wins over the forced TimeoutError.
  services->SignOut();
  RunFrames();
  EXPECT_EQ(statuses, (std::vector<SavedGameRequestStatus>{SavedGameRequestStatus::Success, SavedGameRequestStatus::TimeoutError,
                                                           SavedGameRequestStatus::InternalError,
                                                           SavedGameRequestStatus::AuthenticationError}));
  EXPECT_EQ(folder.ReadData(stored), (Bytes{1, 2, 3, 4})) << "a failed commit changes nothing";
}

TEST_F(LocalGameServicesTest, GameCentreKeepsConflictsUntilResolved) {
  auto centre = std::make_shared<LocalGameCentre>(temp.Path());
  std::vector<std::vector<SavedGameMetadata>> conflicts;
  // The listener is set before any save, so that the conflict raised by a later save is recorded.
  // It collects one list of versions per announcement.
  centre->SetSavedGameListeners([&](const std::vector<SavedGameMetadata>& versions) { conflicts.push_back(versions); },
                                [](const SavedGameMetadata&) {});
  std::optional<SavedGameMetadata> saved;
  centre->SaveGameData(Bytes{1}, "Slot", [&](std::optional<SavedGameMetadata> answer) { saved = answer; });
  RunFrames();
  EXPECT_FALSE(saved.has_value()) << "not signed in";

  centre->AuthenticateLocalPlayer([](bool) {});
  RunFrames();
  ASSERT_TRUE(centre->IsLocalPlayerAuthenticated());
  // Writing to the folder directly sets up two rival versions, 7 and 8, without the centre
  // announcing them.
  centre->Folder()->Write("Slot", {}, Bytes{7});
  centre->Folder()->Write("Slot", {}, Bytes{8});
  centre->SaveGameData(Bytes{9}, "Slot", [&](std::optional<SavedGameMetadata> answer) { saved = answer; });
  RunFrames();
  ASSERT_TRUE(saved.has_value());
  ASSERT_EQ(conflicts.size(), 1u);
  // The conflict holds two versions, not three, and the new 9 is the second of them. The save
  // itself still succeeds, so a conflict is reported beside the answer and not instead of it.
  ASSERT_EQ(conflicts[0].size(), 2u);
  EXPECT_EQ(centre->Folder()->ReadData(conflicts[0][1]), Bytes{9});

  std::optional<bool> resolved;
  // Resolving takes the whole list of rivals together with the bytes that shall stand for them.
  // Afterwards one save is left, holding 5, which matches neither rival.
  centre->ResolveConflictingSavedGames(conflicts[0], Bytes{5}, [&](bool answer) { resolved = answer; });
  RunFrames();
  EXPECT_EQ(resolved, true);
  std::optional<std::vector<SavedGameMetadata>> fetched;
  centre->FetchSavedGames([&](std::optional<std::vector<SavedGameMetadata>> answer) { fetched = answer; });
  RunFrames();
  ASSERT_TRUE(fetched.has_value());
  ASSERT_EQ(fetched->size(), 1u);
  std::optional<Bytes> loaded;
  centre->LoadData(fetched->front(), [&](std::optional<Bytes> answer) { loaded = answer; });
  RunFrames();
  EXPECT_EQ(loaded, Bytes{5});
}

TEST_F(LocalGameServicesTest, TheDesktopSignsInOnlyWithAFolder) {
  GameServices::UseDesktop(std::nullopt);
  std::optional<int> result;
  GameServices::Current()->Authenticate(SignInInteractivity::CanPromptAlways, [&](int answer) { result = answer; });
  RunFrames();
  EXPECT_NE(result, SignInResult::Success);

  GameServices::UseDesktop(temp.Path());
  // The result still holds the first answer, which was not Success, so the check below can pass
  // only if this second request is answered.
  GameServices::Current()->Authenticate(SignInInteractivity::CanPromptAlways, [&](int answer) { result = answer; });
  RunFrames();
  EXPECT_EQ(result, SignInResult::Success);
  // Services chosen through static calls outlast the fixture, while its temporary folder does not.
  // Passing null in both places keeps later tests from being handed services over a folder that is
  // gone.
  GameServices::Use(nullptr);
  GameServices::UseGameCentre(nullptr);
}

}  // namespace
}  // namespace platform
