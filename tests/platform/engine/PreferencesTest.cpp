/*
 * Tests the stores that keep settings as whole numbers, reals and texts by key, in memory or in a
 * JSON file, and the global access point in front of them. The file store writes at each real
 * change, so tests open a second store on the same path to see what reached the disk. Loading is
 * tolerant: a damaged file yields the values that can still be read, is logged, and leaves a copy
 * beside it. A failed write keeps the values in memory and marked as unsaved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/FileSystem.h"
#include "platform/core/LogCapture.h"
#include "platform/engine/preferences/FilePreferencesStore.h"
#include "platform/engine/preferences/MemoryPreferencesStore.h"
#include "platform/engine/preferences/Preferences.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

// Sorted because directory_iterator gives no fixed order.
std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// One key of each kind, plus one that changes its kind: a key holds a single value, so the later
// text must remove the earlier number. The name mixes non-ASCII letters and quotes, which have to
// survive JSON escaping.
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
  // The key now holds a text, so asking for a number gives the caller's default; nothing is
  // converted.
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
    // The byte FF is not valid UTF-8 and comes back as the replacement character, bytes EF BF BD.
    // The literal is split so that the b is not read as part of the hex escape.
    store.SetString("Broken", std::string("a\xff" "b"));
    // JSON has no number for infinity, so it needs a form of its own in the file to come back
    // unchanged.
    store.SetFloat("Infinite", std::numeric_limits<float>::infinity());
    store.Save();
  }
  EXPECT_EQ(FilesIn(folder.Path()), std::vector<std::string>{"preferences.json"}) << "no temporary file is left";
  FilePreferencesStore reread(path);
  EXPECT_EQ(reread.GetInt("Count", 0), 3);
  EXPECT_EQ(reread.GetFloat("Volume", 0), 0.1f);
  EXPECT_EQ(reread.GetString("Name", ""), "Вася \"quoted\"");
  EXPECT_EQ(reread.GetString("Replaced", ""), "text now");
  EXPECT_EQ(reread.GetString("Broken", ""), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(reread.GetFloat("Infinite", 0), std::numeric_limits<float>::infinity());
  // Values taken from the file do not count as changes.
  EXPECT_FALSE(reread.HasUnsavedChanges());
}

// A value set during a run must not wait for a clean exit (the new-game count was lost that way).
TEST(PreferencesTest, EveryChangeReachesTheFileAtOnce) {
  testsupport::TempFolder folder;
  const auto path = folder / FilePreferencesStore::FileName;
  FilePreferencesStore store(path);
  store.SetInt("Count", 1);
  // Opened while the first store is still alive and without a Save, so the value can only have
  // come from the write made by SetInt.
  EXPECT_EQ(FilePreferencesStore(path).GetInt("Count", 0), 1);
  store.SetInt("Count", 2);
  store.SetString("Name", "Ann");
  store.DeleteKey("Name");
  FilePreferencesStore reread(path);
  EXPECT_EQ(reread.GetInt("Count", 0), 2);
  EXPECT_FALSE(reread.HasKey("Name"));
  store.DeleteAll();
  EXPECT_FALSE(FilePreferencesStore(path).HasKey("Count"));
}

TEST(PreferencesTest, SettingTheValueAKeyHoldsWritesNothing) {
  testsupport::TempFolder folder;
  const auto path = folder / FilePreferencesStore::FileName;
  FilePreferencesStore store(path);
  store.SetInt("PremiumCurrency", 500);
  // NaN is unequal to itself, so a plain comparison would take each repeated set for a change and
  // write again.
  store.SetFloat("Volume", std::numeric_limits<float>::quiet_NaN());
  // With the file gone, any later write shows up as the file existing again. Deleting an absent
  // key and saving without changes must not write either.
  std::filesystem::remove(path);
  store.SetInt("PremiumCurrency", 500);
  store.SetFloat("Volume", std::numeric_limits<float>::quiet_NaN());
  store.DeleteKey("Missing");
  store.Save();
  EXPECT_FALSE(std::filesystem::exists(path));
}

// The disk refuses the write (here the folder is a file); the values stay and the next save writes them.
TEST(PreferencesTest, AFailedWriteIsLoggedAndTriedAgainAtTheNextSave) {
  testsupport::TempFolder folder;
  const auto blocker = folder / "user";
  { std::ofstream(blocker) << "a file where the folder belongs"; }
  // The path runs through a regular file, so the folder it needs cannot be made. Opening the store
  // must still work.
  FilePreferencesStore store(blocker / FilePreferencesStore::FileName);
  {
    LogCapture capture;
    EXPECT_NO_THROW(store.SetInt("PremiumCurrency", 500));
    EXPECT_EQ(capture.Errors().size(), 1u);
  }
  // The flag has to stay set after the failure, or the Save below would find nothing to write.
  EXPECT_TRUE(store.HasUnsavedChanges());
  // Frees the name, so that Save can now create the folder and the file in it.
  std::filesystem::remove(blocker);
  store.Save();
  EXPECT_FALSE(store.HasUnsavedChanges());
  EXPECT_EQ(FilePreferencesStore(store.Path()).GetInt("PremiumCurrency", 0), 500);
}

// One damaged file: a label for failure messages, the exact bytes to write, and the full set of
// values expected after loading.
struct DamagedCase {
  const char* what;
  std::string content;
  // Compared as a whole map, so a value kept by mistake fails the test just like a lost one.
  std::map<std::string, MemoryPreferencesStore::Value> kept;
};

// Drops bytes from the end, and must not be given more than the text holds, since the subtraction
// is unsigned. Three bytes off the whole file remove both closing braces and the line break
// between them, leaving the last value complete.
std::string Cut(const std::string& text, std::size_t bytes) { return text.substr(0, text.size() - bytes); }

// What every damaged file must keep: each value that can still be read, and nothing else.
std::vector<DamagedCase> DamagedCases() {
  // As the store writes it.
  const std::string whole = "{\n  \"floats\": {\n    \"Volume\": 0.5\n  },\n  \"ints\": {\n    \"IsGdprAccepted\": 1,\n"
                            "    \"PremiumCurrency\": 500\n  },\n  \"strings\": {\n    \"Name\": \"Ann\"\n  }\n}";
  using V = MemoryPreferencesStore::Value;
  // A number that touches the cut is dropped, since 50 may be the start of 500, while the finished
  // one before it stays. Reals may be written as text, so 0.25 and inf in quotes are read but loud
  // is not, and 1e300 is too large for a float in either form. Whole numbers must fit 32 bits:
  // 2147483647 stays, 2147483648 goes. True and 1.5 are not turned into whole numbers, yet 2 among
  // the reals becomes 2.0. The lowest int is written as a subtraction because its digits alone
  // overflow int.
  return {
      {"a text among the whole numbers",
       R"({"ints": {"IsGdprAccepted": 1, "PremiumCurrency": 500, "x": "text"}, "floats": {}, "strings": {}})",
       {{"IsGdprAccepted", V(1)}, {"PremiumCurrency", V(500)}}},
      {"a bad real text", R"({"ints": {"PremiumCurrency": 500}, "floats": {"Volume": "loud", "Speed": "0.25", "Far": "inf"}})",
       {{"PremiumCurrency", V(500)}, {"Speed", V(0.25f)}, {"Far", V(std::numeric_limits<float>::infinity())}}},
      {"a file cut by 3 bytes", Cut(whole, 3),
       {{"IsGdprAccepted", V(1)}, {"PremiumCurrency", V(500)}, {"Volume", V(0.5f)}, {"Name", V(std::string("Ann"))}}},
      {"a file cut inside a number", R"({"ints": {"IsGdprAccepted": 1, "PremiumCurrency": 50)", {{"IsGdprAccepted", V(1)}}},
      {"a file cut inside a key", R"({"ints": {"IsGdprAccepted": 1, "Prem)", {{"IsGdprAccepted", V(1)}}},
      {"text that is not UTF-8", "{\"strings\": {\"Name\": \"a\xff\xfe" "b\"}, \"ints\": {\"PremiumCurrency\": 500}}",
       {{"Name", V(std::string("a\xEF\xBF\xBD\xEF\xBF\xBD" "b"))}, {"PremiumCurrency", V(500)}}},
      {"whole numbers out of range",
       R"({"ints": {"PremiumCurrency": 99999999999999999999, "Low": -2147483649, "High": 2147483648, "Max": 2147483647, "Min": -2147483648}})",
       {{"Max", V(2147483647)}, {"Min", V(-2147483647 - 1)}}},
      {"a real out of range", R"({"floats": {"Big": 1e300, "Huge": "1e300", "Small": -3e38}})", {{"Small", V(-3e38f)}}},
      {"a section that is a number", R"({"ints": 5, "strings": {"Name": "Ann"}})", {{"Name", V(std::string("Ann"))}}},
      {"a section that is a list", R"({"ints": [1, 2], "floats": {"Volume": 0.5}})", {{"Volume", V(0.5f)}}},
      {"values of the wrong kind",
       R"({"ints": {"Half": 1.5, "Null": null, "Yes": true, "List": [1], "Object": {"a": 1}, "Count": 2},
          "strings": {"Number": 5, "Name": "Ann"}, "floats": {"Whole": 2}, "other": {"Count": 9}})",
       {{"Count", V(2)}, {"Name", V(std::string("Ann"))}, {"Whole", V(2.0f)}}},
      {"a list instead of the preferences", "[1, 2]", {}},
      {"text that is not JSON", "{not json", {}},
      {"an empty file", "", {}},
      {"text after the preferences", whole + " trailing",
       {{"IsGdprAccepted", V(1)}, {"PremiumCurrency", V(500)}, {"Volume", V(0.5f)}, {"Name", V(std::string("Ann"))}}},
  };
}

TEST(PreferencesTest, ADamagedFileKeepsEveryReadableValueAndACopyBeside) {
  for (const DamagedCase& c : DamagedCases()) {
    testsupport::TempFolder folder;
    const auto path = folder / FilePreferencesStore::FileName;
    { std::ofstream(path, std::ios::binary) << c.content; }
    // Must exist before the store, because the damage is logged while the store is loading.
    LogCapture capture;
    std::map<std::string, MemoryPreferencesStore::Value> values;
    {
      FilePreferencesStore store(path);
      // Holds more keys than any case keeps, including names of refused values and one nested
      // inside an object, so that a value wrongly let through is noticed.
      for (const char* key : {"IsGdprAccepted", "PremiumCurrency", "x", "Volume", "Speed", "Far", "Name", "Max", "Min", "Low",
                              "High", "Big", "Huge", "Small", "", "Half", "Null", "Yes", "List", "Object", "Count", "Number",
                              "Whole", "a"}) {
        if (!store.HasKey(key)) continue;
        // The kind is found by asking all three getters: those of another kind answer with the
        // default. The defaults -7 and the byte 01 occur as a value in no case, so any other
        // answer is a stored value.
        const int number = store.GetInt(key, -7);
        const float real = store.GetFloat(key, -7);
        const std::string text = store.GetString(key, "\x01");
        if (number != -7) values[key] = number;
        if (real != -7) values[key] = real;
        if (text != "\x01") values[key] = text;
      }
      EXPECT_EQ(values, c.kept) << c.what;
      EXPECT_FALSE(capture.Errors().empty()) << c.what << ": what is left out is logged";
      const auto damaged = folder / "preferences.json.damaged";
      ASSERT_TRUE(std::filesystem::exists(damaged)) << c.what;
      const auto copy = FileSystem::ReadAllBytes(damaged);
      // The copy has the original bytes, broken ones included, so what could not be read is still
      // there to look at.
      EXPECT_EQ(std::string(copy.begin(), copy.end()), c.content) << c.what;
      store.Save();
    }
    // The file written in its place is whole and holds what was kept.
    LogCapture reread;
    FilePreferencesStore again(path);
    // A second load without errors shows that the damaged content was replaced, not just tolerated
    // once.
    EXPECT_TRUE(reread.Errors().empty()) << c.what;
    for (const auto& [key, value] : c.kept) EXPECT_TRUE(again.HasKey(key)) << c.what << ": " << key;
  }
}

TEST(PreferencesTest, AWholeFileMakesNoCopyAndNoError) {
  testsupport::TempFolder folder;
  const auto path = folder / FilePreferencesStore::FileName;
  { std::ofstream(path) << R"({"ints": {"PremiumCurrency": 500}, "floats": {}, "strings": {}})"; }
  LogCapture capture;
  FilePreferencesStore store(path);
  EXPECT_EQ(store.GetInt("PremiumCurrency", 0), 500);
  EXPECT_TRUE(capture.Errors().empty());
  EXPECT_FALSE(std::filesystem::exists(folder / "preferences.json.damaged"));
  EXPECT_FALSE(store.HasUnsavedChanges());
}

TEST(PreferencesTest, AccessPointNeedsAStore) {
  // The access point is shared by the whole process, so a store set elsewhere is cleared first.
  Preferences::Use(nullptr);
  EXPECT_THROW(Preferences::GetInt("Count"), InvalidOperationException);
  const auto store = std::make_shared<MemoryPreferencesStore>();
  Preferences::Use(store);
  Preferences::SetInt("Count", 5);
  Preferences::Save();
  EXPECT_EQ(store->GetInt("Count", 0), 5);
  // Setting a value through the access point adds no save of its own; the count comes from the
  // single Save call.
  EXPECT_EQ(store->SaveCount(), 1);
  // Leaves the shared access point empty for whatever runs next.
  Preferences::Use(nullptr);
}

}  // namespace
}  // namespace platform
