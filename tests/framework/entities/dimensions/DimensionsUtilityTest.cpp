/*
 * Checks that DimensionsUtility copies an entity into another dimension as a fresh, independent
 * one, and how it answers when the source or the name does not fit. The fixture supplies live
 * dimensions and captures the log, since some refusals are logged and return null while others
 * throw.
 */
#include <gtest/gtest.h>

#include "framework/entities/core/InitializedComponent.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "platform/core/Exceptions.h"
#include "platform/core/LogCapture.h"
#include "tests/framework/entities/EntityTestComponents.h"
#include "tests/framework/entities/WorldWithBrokers.h"

namespace core::testing {
namespace {

class DimensionsUtilityTest : public WorldWithBrokers {
 protected:
  platform::LogCapture log;
};

TEST_F(DimensionsUtilityTest, ACopyGoesToAnotherDimensionAndTakesTheCreatedPath) {
  const auto original = AddedEntity(TypeAlias::Npc);
  // Marks the original as already initialized. A plain copy would carry false along, so the copy's
  // flag must be set back to true for it to be initialized as newly created.
  original->GetOrAdd<InitializedComponent>()->firstTimeInitialization = false;
  original->AddOrReplace(std::make_shared<ProbeComponent>());

  const auto copy = DimensionsUtility::CopyToDimension(*original, DimensionName::GameTemp);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetDimensionName(), DimensionName::GameTemp);
  EXPECT_EQ(gameTemp->GetEntityById(copy->Guid()), copy);
  EXPECT_EQ(copy->Type(), TypeAlias::Npc);
  // Different pointers show that the component was duplicated, so a change to one entity does not
  // reach the other.
  EXPECT_NE(copy->Get<ProbeComponent>(), original->Get<ProbeComponent>());
  EXPECT_TRUE(copy->Get<InitializedComponent>()->firstTimeInitialization);
  EXPECT_FALSE(original->Get<InitializedComponent>()->firstTimeInitialization);
  EXPECT_EQ(EntityBindingsUtility::ExistingMainController(*copy), nullptr);
  EXPECT_TRUE(log.Empty());
}

TEST_F(DimensionsUtilityTest, ACopyIntoItsOwnDimensionIsRefused) {
  const auto original = AddedEntity(TypeAlias::Npc);
  const int before = game->EntitiesCount();
  EXPECT_EQ(DimensionsUtility::CopyToDimension(*original, DimensionName::Game), nullptr);
  EXPECT_EQ(game->EntitiesCount(), before);
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Нельзя скопировать " + original->ToString() + " в Game, исходная сущность уже там"});
  // The Test dimension is not set here, so there is no target at all, and that throws instead of
  // logging.
  EXPECT_THROW(DimensionsUtility::CopyToDimension(*original, DimensionName::Test), platform::InvalidOperationException);
}

TEST_F(DimensionsUtilityTest, ANameWithoutADimensionRaises) {
  // A try block is used because EXPECT_THROW cannot check the message; FAIL catches the case where
  // nothing is thrown.
  try {
    DimensionsUtility::GetDimension(DimensionName::None);
    FAIL();
  } catch (const platform::ArgumentException& error) {
    EXPECT_STREQ(error.what(), "Нет Dimension для – None");
  }
  // Test is a known name with no dimension behind it, so it gives null where None raises.
  EXPECT_EQ(DimensionsUtility::GetDimension(DimensionName::Test), nullptr);
}

}  // namespace
}  // namespace core::testing
