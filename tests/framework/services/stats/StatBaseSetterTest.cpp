/*
 * Checks how stats react when their base value, limits or life stage change. Setting a base clamps
 * the value, copies the result to the current value and sends a change message, but only if the
 * clamped value differs from the base already held. Each test works on a hero entity from
 * StatWorld and counts messages from the moment it subscribes, so values set up earlier are left
 * out of the count. Controllers forward to the same stat components, and a loaded stat is attached
 * without being recomputed.
 */
#include <cmath>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "tests/framework/services/stats/StatWorld.h"
#include "tests/framework/services/stats/StatTestTypes.h"
#include "tests/support/RecordBytes.h"

namespace core::testing {
namespace {

class StatBaseSetterTest : public StatWorld {
 public:
  // Counts the change messages of the stat T on the hero from now on.
  template <class T>
  int& CountChanges() {
    // The handler captures the fixture, and the subscription is tied to the entity that hero
    // points to at this moment. Calling this twice for the same stat and hero would count each
    // change twice.
    EcsReactiveExtensions::OnChanged<T>(*hero).Subscribe([this](const Changed<T>&) { ++changes; });
    return changes;
  }

  EntityPtr hero = AddedEntity(TypeAlias::Hero);
  int changes = 0;
};

// Subscribed before the component is added, so the count of 1 covers both AddOrReplace and
// OnAfterCreated. The base is written to the field directly, leaving OnAfterCreated to fill in the
// initial and current values.
TEST_F(StatBaseSetterTest, CreationRecordsTheInitialValueMakesCurrentTheBaseAndAnnouncesOnce) {
  CountChanges<AgeStat>();
  auto made = std::make_shared<AgeStat>();
  made->baseValue = 7;
  hero->AddOrReplace(made);
  made->OnAfterCreated(*hero);
  EXPECT_EQ(made->Initial(), 7);
  EXPECT_EQ(made->Current(), 7);
  EXPECT_EQ(made->GetEntity(), hero);
  EXPECT_EQ(changes, 1);
}

// The minimum is applied first and the maximum second, so the maximum wins when they conflict.
// With min 10 and max 5, setting 1 gives 10 and then 5.
TEST_F(StatBaseSetterTest, IntBaseIsClampedMinimumFirstAndAnUnchangedValueDoesNothing) {
  struct Case {
    const char* name;
    bool clampMin;
    std::int32_t min;
    bool clampMax;
    std::int32_t max;
    std::int32_t before;
    std::int32_t set;
    std::int32_t expected;
    int changes;
  };
  // The comparison uses the clamped value, not the requested one. With min 0 and base 0, setting
  // -5 clamps to 0, equals the base and sends nothing; from base 3 the same call gives 0 and one
  // message.
  const Case cases[] = {
      {"no clamps", false, 0, false, 0, 0, -5, -5, 1},
      {"below the minimum", true, 0, false, 0, 3, -5, 0, 1},
      {"below the minimum that is already the base", true, 0, false, 0, 0, -5, 0, 0},
      {"above the maximum", false, 0, true, 10, 0, 50, 10, 1},
      {"within the limits", true, 0, true, 10, 0, 4, 4, 1},
      {"min above max gives max", true, 10, true, 5, 0, 1, 5, 1},
      {"min above max, above both", true, 10, true, 5, 0, 20, 5, 1},
      {"the present value", false, 0, false, 0, 8, 8, 8, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new hero for each case leaves the earlier subscription on the old entity, so only one
    // handler counts the change below.
    hero = AddedEntity(TypeAlias::Hero);
    changes = 0;
    auto stat = hero->GetOrAddCreated<AgeStat>();
    stat->clampMin = c.clampMin;
    stat->min = c.min;
    stat->clampMax = c.clampMax;
    stat->max = c.max;
    // Base and current are written as plain fields, which skips clamping and messages and lets a
    // case start from exactly the value it names.
    stat->baseValue = c.before;
    stat->currentValue = c.before;
    CountChanges<AgeStat>();
    stat->SetBase(c.set);
    EXPECT_EQ(stat->Base(), c.expected);
    EXPECT_EQ(stat->Current(), c.expected);
    EXPECT_EQ(changes, c.changes);
  }
}

// SetBase returns early when the base is already 10, so it does not bring the current value back
// from 99. Code that needs a refresh cannot get one by setting the same base again.
TEST_F(StatBaseSetterTest, AnUnchangedBaseLeavesAStaleCurrentValueAlone) {
  auto stat = hero->GetOrAddCreated<AgeStat>();
  stat->SetBase(10);
  stat->SetCurrent(99);
  CountChanges<AgeStat>();
  stat->SetBase(10);
  EXPECT_EQ(stat->Current(), 99);
  EXPECT_EQ(changes, 0);
}

TEST_F(StatBaseSetterTest, FloatBaseChangesOnAnyOtherBitPatternAndAlwaysOnNaN) {
  auto stat = hero->GetOrAddCreated<HappinessStat>();
  stat->SetBase(0.5f);
  CountChanges<HappinessStat>();
  stat->SetBase(0.5f);
  EXPECT_EQ(changes, 0);
  // The nearest float above 0.5 already counts as a change, so there is no tolerance in the
  // comparison.
  stat->SetBase(std::nextafter(0.5f, 1.0f));
  EXPECT_EQ(changes, 1);
  // NaN counts as different even from the same NaN, so both calls send a message and the count
  // goes from 1 to 3.
  stat->SetBase(std::numeric_limits<float>::quiet_NaN());
  stat->SetBase(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(changes, 3);
  EXPECT_TRUE(std::isnan(stat->Current()));
}

// The limits are set through SetMin and SetMax, and each takes effect because its clamp flag is
// on: 3 becomes 1 and -3 becomes -1.
TEST_F(StatBaseSetterTest, FloatLimitsClampThroughTheVirtualLimits) {
  auto stat = hero->GetOrAddCreated<HappinessStat>();
  stat->clampMin = true;
  stat->SetMin(-1.0f);
  stat->clampMax = true;
  stat->SetMax(1.0f);
  stat->SetBase(3.0f);
  EXPECT_EQ(stat->Current(), 1.0f);
  stat->SetBase(-3.0f);
  EXPECT_EQ(stat->Current(), -1.0f);
}

// The flag starts as false, so of the three calls only the first switch to true is a change.
TEST_F(StatBaseSetterTest, BoolStatHasNoClampsAndPlainEquality) {
  auto stat = hero->GetOrAddCreated<FlagStat>();
  CountChanges<FlagStat>();
  stat->SetBase(false);
  stat->SetBase(true);
  stat->SetBase(true);
  EXPECT_TRUE(stat->Current());
  EXPECT_EQ(changes, 1);
}

// Without an entity there is nobody to notify, yet the current value must still be updated and the
// call must not fail.
TEST_F(StatBaseSetterTest, AStatNotAttachedToAnEntityStillFollowsItsBase) {
  AgeStat loose;
  loose.SetBase(4);
  EXPECT_EQ(loose.Current(), 4);
  EXPECT_EQ(loose.GetEntity(), nullptr);
}

// Setting max to 5 under a base of 7 sends a message but leaves the base at 7. Only the next
// SetBase applies the limit, turning 9 into 5.
TEST_F(StatBaseSetterTest, IntControllerLimitsAnnounceWithoutReclampingAndInitialIsAFloat) {
  auto controller = EntityBindingsUtility::CreateController<AgeController>(*hero);
  ASSERT_NE(hero->Get<AgeStat>(), nullptr) << "SetEntity adds the missing stat";
  const auto stat = controller->GetStatComponent();
  // The value is placed in the field before OnAfterCreated, which records it as the initial one.
  // The controller returns that integer 7 as a float.
  stat->baseValue = 7;
  stat->OnAfterCreated(*hero);
  EXPECT_EQ(controller->Initial(), 7.0f);

  stat->clampMax = true;
  CountChanges<AgeStat>();
  controller->SetMax(5);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(controller->Base(), 7) << "a base outside the new limit stays until the next change";
  controller->SetBase(9);
  EXPECT_EQ(controller->Base(), 5);
  EXPECT_EQ(controller->Current(), 5);
  EXPECT_EQ(controller->StatId(), TypeAlias::AgeStat);
  EXPECT_EQ(controller->BaseStatComponent(), stat);
}

// The same rule for floats and for the lower limit: a minimum of 4 above a base of 3 is announced,
// and the base stays at 3.
TEST_F(StatBaseSetterTest, FloatControllerLimitsAnnounceWithoutReclamping) {
  auto controller = EntityBindingsUtility::CreateController<HappinessController>(*hero);
  const auto stat = controller->GetStatComponent();
  stat->OnAfterCreated(*hero);
  controller->SetBase(3.0f);
  stat->clampMin = true;
  CountChanges<HappinessStat>();
  controller->SetMin(4.0f);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(controller->Base(), 3.0f);
  EXPECT_EQ(controller->Min(), 4.0f);
}

// Current 15 differs from base 10 on purpose. If loading recomputed the current value as creation
// does, it would fall back to 10 and the saved difference would be lost.
TEST_F(StatBaseSetterTest, ALoadedStatKeepsItsSavedCurrentValue) {
  AgeStat saved;
  saved.baseValue = 10;
  saved.currentValue = 15;
  // Writes the stat to bytes and reads it back, so the test starts from what a saved record really
  // carries.
  const auto loaded = testsupport::ReadRecord<AgeStat>(testsupport::RecordBytes(saved));
  hero->AddOrReplace(loaded);
  CountChanges<AgeStat>();
  // Loading attaches the stat to its entity without sending a change message, unlike
  // OnAfterCreated.
  loaded->OnAfterLoaded(*hero);
  EXPECT_EQ(loaded->Current(), 15);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(loaded->GetEntity(), hero);
}

}  // namespace
}  // namespace core::testing
