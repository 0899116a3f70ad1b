#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "platform/core/Exceptions.h"
#include "platform/core/FileSystem.h"
#include "platform/core/LogCapture.h"
#include "platform/engine/preferences/FilePreferencesStore.h"
#include "platform/engine/preferences/MemoryPreferencesStore.h"
#include "platform/engine/preferences/Preferences.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

void Fill(IPreferencesStore& store) {
  store.SetInt("Count", 3);
  store.SetFloat("Volume", 0.1f);
  store.SetString("Name", "Вася \"quoted\"");
  store.SetInt("Replaced", 1);
  store.SetString("Replaced", "text now");
}

TEST(PreferencesTest, ValuesKeepTheirKindAndDefaultsAnswerForOthers) {
  MemoryPreferencesStore store;
  Fill(store);
  EXPECT_EQ(store.GetInt("Count", 0), 3);
  EXPECT_EQ(store.GetFloat("Volume", 0), 0.1f);
  EXPECT_EQ(store.GetString("Replaced", ""), "text now");
  EXPECT_EQ(store.GetInt("Replaced", -1), -1);
  EXPECT_EQ(store.GetInt("Missing", 42), 42);
  EXPECT_TRUE(store.HasKey("Count"));
  store.DeleteKey("Count");
  EXPECT_FALSE(store.HasKey("Count"));
}

TEST(PreferencesTest, FileStoreRoundTripsThroughAnAtomicWrite) {
  testsupport::TempFolder folder;
  const auto path = folder / FilePreferencesStore::FileName;
  {
    FilePreferencesStore store(path);
    Fill(store);
    store.SetString("Broken", std::string("a\xff" "b"));
    store.Save();
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "preferences.json.tmp"));
  FilePreferencesStore reread(path);
  EXPECT_EQ(reread.GetInt("Count", 0), 3);
  EXPECT_EQ(reread.GetFloat("Volume", 0), 0.1f);
  EXPECT_EQ(reread.GetString("Name", ""), "Вася \"quoted\"");
  EXPECT_EQ(reread.GetString("Replaced", ""), "text now");
  EXPECT_EQ(reread.GetString("Broken", ""), "a\xEF\xBF\xBD" "b");
}

TEST(PreferencesTest, UnsavedChangesDoNotReachTheFile) {
  testsupport::TempFolder folder;
  const auto path = folder / FilePreferencesStore::FileName;
  {
    FilePreferencesStore store(path);
    store.SetInt("Count", 1);
    store.Save();
    store.SetInt("Count", 2);
  }
  EXPECT_EQ(FilePreferencesStore(path).GetInt("Count", 0), 1);
}

TEST(PreferencesTest, UnreadableFileGivesEmptyPreferencesAndAnError) {
  testsupport::TempFolder folder;
  const auto path = folder / FilePreferencesStore::FileName;
  for (const std::string& content : {std::string("{not json"), std::string("[1,2]"), std::string(R"({"ints":{"a":"x"}})")}) {
    { std::ofstream(path) << content; }
    LogCapture capture;
    FilePreferencesStore store(path);
    EXPECT_FALSE(store.HasKey("a")) << content;
    EXPECT_EQ(capture.Errors().size(), 1u) << content;
  }
}

TEST(PreferencesTest, AccessPointNeedsAStore) {
  Preferences::Use(nullptr);
  EXPECT_THROW(Preferences::GetInt("Count"), InvalidOperationException);
  const auto store = std::make_shared<MemoryPreferencesStore>();
  Preferences::Use(store);
  Preferences::SetInt("Count", 5);
  Preferences::Save();
  EXPECT_EQ(store->GetInt("Count", 0), 5);
  EXPECT_EQ(store->SaveCount(), 1);
  Preferences::Use(nullptr);
}

}  // namespace
}  // namespace platform
