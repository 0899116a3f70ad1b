/*
 * Checks how a record becomes bytes, is kept as Base64 text under a key in a preferences store,
 * and is read back, both directly and through a settings object that has defaults. The fixture
 * installs an in-memory store and a fixed running version for each test. The tests decode the
 * stored text themselves to look at its leading bytes, and read the static lastSave and lastLoad
 * of SampleRecord to see what intention and version the record was given.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/foundation/serialization/BinarySerializerRuntime.h"
#include "framework/foundation/serialization/RunningVersion.h"
#include "framework/foundation/serialization/prefs/PrefsSaveUtility.h"
#include "framework/foundation/utilities/EncodingUtility.h"
#include "platform/engine/preferences/MemoryPreferencesStore.h"
#include "platform/engine/preferences/Preferences.h"
#include "tests/framework/foundation/FoundationTestRecords.h"

namespace core {
namespace {

using testing::SampleRecord;

class PrefsSerializationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The round-trip test expects this same number in lastLoad.version.
    RunningVersion::Set(10203);
    platform::Preferences::Use(store);
  }
  // Both settings are made through static functions, so without this reset they would carry over
  // into later tests of the same process.
  void TearDown() override {
    platform::Preferences::Use(nullptr);
    RunningVersion::Set(RunningVersion::DefaultVersion);
  }

  std::shared_ptr<platform::MemoryPreferencesStore> store = std::make_shared<platform::MemoryPreferencesStore>();
};

TEST_F(PrefsSerializationTest, RecordRoundTripsAsBase64UnderItsKeyWithAPrefsHeader) {
  BinarySerializerRuntime::SaveToPrefs("Settings", SampleRecord(12, "Привет"));
  EXPECT_EQ(store->SaveCount(), 1);
  EXPECT_EQ(SampleRecord::lastSave.intention, SerializationIntention::Prefs);

  const std::vector<std::uint8_t> bytes =
      EncodingUtility::ToBytesArrayFromStringBase64(store->GetString("Settings", ""));
  // ASSERT, because the indexing below would run past the end of a shorter vector.
  ASSERT_GE(bytes.size(), 10u);
  EXPECT_EQ(bytes[0], 0xF0);
  EXPECT_EQ(bytes[2], static_cast<std::uint8_t>(SerializationIntention::Prefs));

  const auto loaded = BinarySerializerRuntime::LoadFromPrefs<SampleRecord>("Settings");
  EXPECT_EQ(loaded->value, 12);
  EXPECT_EQ(loaded->text, "Привет");
  EXPECT_EQ(SampleRecord::lastLoad.intention, SerializationIntention::Prefs);
  EXPECT_EQ(SampleRecord::lastLoad.version, 10203);
}

TEST_F(PrefsSerializationTest, MissingOrBrokenValueRaises) {
  // The exception type tells the two cases apart: an absent key ends as a read past the end, text
  // that is not Base64 as a format error.
  EXPECT_THROW(BinarySerializerRuntime::LoadFromPrefs<SampleRecord>("Absent"), platform::EndOfStreamException);
  store->SetString("Broken", "not base64!");
  EXPECT_THROW(BinarySerializerRuntime::LoadFromPrefs<SampleRecord>("Broken"), platform::FormatException);
}

// Settings whose data starts out null. Load fills it through LoadSaveData or LoadDefaultSettings,
// and defaultsLoaded shows which of the two ran.
class SampleSettings final : public IPrefsSavableOf<SampleRecord> {
 public:
  std::string PrefsKey() const override { return "SampleSettings"; }
  std::shared_ptr<SampleRecord> GetSaveData() override { return data; }
  void LoadSaveData(std::shared_ptr<SampleRecord> loaded) override { data = std::move(loaded); }
  void LoadDefaultSettings() override {
    ++defaultsLoaded;
    data = std::make_shared<SampleRecord>(1, "default");
  }

  std::shared_ptr<SampleRecord> data;
  int defaultsLoaded = 0;
};

TEST_F(PrefsSerializationTest, SaveUtilityLoadsDefaultsWhenNothingIsKept) {
  SampleSettings settings;
  PrefsSaveUtility::Load(settings);
  EXPECT_EQ(settings.defaultsLoaded, 1);
  EXPECT_EQ(settings.data->text, "default");
  // Loading defaults does not store them; the key appears only with an explicit Save.
  EXPECT_FALSE(store->HasKey("SampleSettings"));

  settings.data = std::make_shared<SampleRecord>(7, "kept");
  PrefsSaveUtility::Save(settings);
  // A fresh object, so the values 7 and "kept" can only have come from the store.
  SampleSettings reloaded;
  PrefsSaveUtility::Load(reloaded);
  EXPECT_EQ(reloaded.defaultsLoaded, 0);
  EXPECT_EQ(reloaded.data->value, 7);
  EXPECT_EQ(reloaded.data->text, "kept");

  SampleSettings empty;
  // Nothing was loaded into this one, so GetSaveData returns null and Save throws.
  EXPECT_THROW(PrefsSaveUtility::Save(empty), platform::InvalidOperationException);
}

}  // namespace
}  // namespace core
