/*
 * Covers the life of the application state: it is made current, saved to the user data file, read
 * back, deleted and asked for its dimensions. The current state and the running version are
 * process-wide, so the fixture resets them after each test. One test compares the file with fixed
 * bytes, which makes a change to the format visible.
 */
#include <gtest/gtest.h>

#include "framework/entities/core/Entity.h"
#include "framework/entities/core/TypeComponent.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/entities/dimensions/EntityManager.h"
#include "framework/foundation/serialization/BinarySerializerRuntime.h"
#include "framework/foundation/serialization/RunningVersion.h"
#include "framework/services/application/ApplicationState.h"
#include "framework/services/application/SaveApplicationState.h"
#include "framework/services/statemachine/SequenceSSM.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FileSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/time/ManualClock.h"
#include "tests/support/RecordBytes.h"
#include "tests/support/TempFolder.h"

namespace core {
namespace {

using testsupport::Bytes;

class ApplicationStateTest : public ::testing::Test {
 protected:
  ApplicationStateTest() {
    // Both folders lie in the temporary folder, so that saving and deleting do not touch a real
    // user's file.
    engine.Application().SetFolders({temp.Path() / "user", temp.Path() / "data"});
    // 10203 is 0x27DB, the bytes DB 27 00 00 in the golden header.
    RunningVersion::Set(10203);
  }
  ~ApplicationStateTest() override {
    // Without the reset the next test would start with this state, and the one that expects no
    // state would fail.
    ApplicationState::SetCurrent(nullptr);
    RunningVersion::Set(RunningVersion::DefaultVersion);
  }

  // Declared before the engine, so it is destroyed after it and the folder outlives the engine
  // that points to it.
  testsupport::TempFolder temp;
  platform::Engine engine{std::make_shared<platform::ManualClock>()};
};

// The file: the File header of version 10203, then the state holding the Application dimension with
// one entity of type LocalizationController.
const Bytes GoldenFile = {
    0xF0, 0x03, 0x02, 0x00, 0x00, 0x00, 0xDB, 0x27, 0x00, 0x00,  // header: 1008, File, 10203
    0xF2, 0x03,                                                  // ApplicationState 1010
    0xE8, 0x03, 0x0A,                                            // Dimension 1000, Application
    0xEB, 0x03, 0x11, 0x27, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,  // EntityManager 1003: next guid 10001, 1 entity
    0x10, 0x27, 0x00, 0x00, 0x0A, 0x00,                          // guid 10000, Application, not unique
    0xEF, 0x03, 0x01, 0x01,                                      // ComponentsStructure 1007: capacity 1, 1 component
    0x88, 0x13, 0xCB, 0x0B,                                      // TypeComponent 5000: LocalizationController 3019
};

TEST_F(ApplicationStateTest, TheFileHoldsTheApplicationDimensionAndReadsBack) {
  const auto state = std::make_shared<ApplicationState>();
  auto entity = std::make_shared<Entity>(1);
  entity->AddOrReplace(std::make_shared<TypeComponent>(TypeAlias::LocalizationController));
  // Adding gives the entity the first guid, 10000, and moves the next one to 10001; both numbers
  // stand in the golden bytes.
  state->Application()->AddEntity(entity);
  // This entity must not reach the file: the golden bytes hold one dimension, and Temp is empty
  // after reading.
  state->Temp()->AddEntity(std::make_shared<Entity>());

  const auto path = ApplicationState::UserDataPath();
  EXPECT_EQ(path, temp.Path() / "user" / "userData.dat");
  ApplicationState::SetCurrent(state);
  EXPECT_TRUE(SequenceSSM::CreateAndRun({std::make_shared<SaveApplicationState>()})->IsCompleted());
  EXPECT_EQ(platform::FileSystem::ReadAllBytes(path), GoldenFile);

  const auto read = BinarySerializerRuntime::LoadFromFile<ApplicationState>(path);
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->Application()->EntitiesCount(), 1);
  EXPECT_EQ(read->Application()->GetEntityById(10000)->Type(), TypeAlias::LocalizationController);
  EXPECT_EQ(read->Temp()->EntitiesCount(), 0);
  EXPECT_EQ(read->Temp()->GetDimensionName(), DimensionName::AppTemp);
}

TEST_F(ApplicationStateTest, WithoutAStateNothingIsWrittenAndDeleteRemovesTheFile) {
  platform::LogCapture log;
  EXPECT_FALSE(SaveApplicationState::Save());
  // Counted before the state below tries to save again, which could log another error.
  EXPECT_EQ(log.Errors().size(), 1u);
  EXPECT_TRUE(SequenceSSM::CreateAndRun({std::make_shared<SaveApplicationState>()})->IsFailed());
  EXPECT_FALSE(std::filesystem::exists(ApplicationState::UserDataPath()));

  ApplicationState::SetCurrent(std::make_shared<ApplicationState>());
  EXPECT_TRUE(SaveApplicationState::Save());
  EXPECT_TRUE(std::filesystem::exists(ApplicationState::UserDataPath()));
  SaveApplicationState::Delete();
  EXPECT_FALSE(std::filesystem::exists(ApplicationState::UserDataPath()));
}

TEST_F(ApplicationStateTest, AnotherDimensionInItsPlaceIsNoApplicationState) {
  // The record follows the usual layout except for the dimension name, 0x1E where Application is
  // 0x0A, so the refusal comes from the name.
  EXPECT_THROW(testsupport::ReadRecord<ApplicationState>({0xF2, 0x03, 0xE8, 0x03, 0x1E, 0xEB, 0x03, 0x10, 0x27, 0x00, 0x00,
                                                           0x00, 0x00, 0x00, 0x00}),
               platform::SerializationException);
}

TEST_F(ApplicationStateTest, TheCurrentStateAnswersBothApplicationDimensions) {
  const auto state = std::make_shared<ApplicationState>();
  ApplicationState::SetCurrent(state);
  EXPECT_EQ(ApplicationState::Current(), state);
  // Pointers are compared: the lookup has to hand out the state's own dimension, not a copy.
  EXPECT_EQ(DimensionsUtility::GetDimension(DimensionName::Application), state->Application());
  const auto appTemp = DimensionsUtility::GetDimension(DimensionName::AppTemp);
  EXPECT_EQ(appTemp, state->Temp());
  ApplicationState::SetCurrent(nullptr);
  // With no current state the lookup throws instead of returning null.
  EXPECT_THROW(DimensionsUtility::GetDimension(DimensionName::Application), platform::InvalidOperationException);
}

}  // namespace
}  // namespace core
