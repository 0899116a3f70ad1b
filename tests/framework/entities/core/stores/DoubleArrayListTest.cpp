/*
 * Pins how DoubleArrayList grows, bounds its indexes, shifts, matches, copies and walks its
 * entries, which pair each component with an alias. The fixture starts each test with probe at
 * position 0 and named at position 1, while created stays outside until a test puts it in.
 * Expectations compare shared pointers and so demand the same object, whereas the list itself
 * matches by alias.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/entities/core/stores/DoubleArrayList.h"
#include "platform/core/Exceptions.h"
#include "tests/framework/entities/EntityTestComponents.h"

namespace core {
namespace {

using testing::CreatedProbe;
using testing::NamedProbeComponent;
using testing::ProbeComponent;

// Collects the walk into a vector so that one comparison checks order, identity and count
// together.
std::vector<ComponentPtr> Enumerated(const DoubleArrayList& list) {
  std::vector<ComponentPtr> components;
  list.PerformOnAllComponents([&](const ComponentPtr& component) { components.push_back(component); });
  return components;
}

class DoubleArrayListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    list.Add(probe);
    list.Add(named);
  }

  DoubleArrayList list;
  ComponentPtr probe = std::make_shared<ProbeComponent>(1);
  ComponentPtr named = std::make_shared<NamedProbeComponent>("n");
  ComponentPtr created = std::make_shared<CreatedProbe>();
};

TEST_F(DoubleArrayListTest, GrowsByDoublingFromItsCapacity) {
  EXPECT_EQ(list.Capacity(), 20);
  // SetUp already added two entries, so these 18 adds fill positions 2 to 19 and reach the
  // capacity exactly; only the 21st entry doubles it.
  for (int i = 2; i < 20; ++i) list.Add(std::make_shared<ProbeComponent>(i));
  EXPECT_EQ(list.Capacity(), 20);
  list.Add(created);
  EXPECT_EQ(list.Capacity(), 40);
  EXPECT_EQ(list.Count(), 21);
  EXPECT_EQ(list.ElementAt(20), created);

  // Doubling zero would give no room, so growth from 0 goes to 4.
  DoubleArrayList empty(0);
  EXPECT_EQ(empty.Capacity(), 0);
  empty.Add(TypeAlias::TypeComponent, probe);
  EXPECT_EQ(empty.Capacity(), 4);
  EXPECT_THROW(DoubleArrayList(-1), platform::ArgumentOutOfRangeException);
}

TEST_F(DoubleArrayListTest, PositionsOutsideTheEntriesAreIndexErrors) {
  // With two entries, 2 is the first free position and 20 is the capacity: the bound is the count,
  // so allocated but unused slots are errors too.
  for (int index : {-1, 2, 20}) {
    EXPECT_THROW(list.ElementAt(index), platform::IndexOutOfRangeException) << index;
    EXPECT_THROW(list.SetAt(index, created), platform::IndexOutOfRangeException) << index;
    EXPECT_THROW(list.RemoveAt(index), platform::IndexOutOfRangeException) << index;
  }
  EXPECT_THROW(list.Insert(-1, created), platform::IndexOutOfRangeException);
  // Insert accepts an index equal to the count as an append, so 3, not 2, is the first index
  // refused here.
  EXPECT_THROW(list.Insert(3, created), platform::IndexOutOfRangeException);
  EXPECT_EQ(Enumerated(list), (std::vector<ComponentPtr>{probe, named}));
}

TEST_F(DoubleArrayListTest, SetAtWritesTheValueAndItsOwnAlias) {
  list.SetAt(0, created);
  EXPECT_EQ(list.ElementAt(0), created);
  EXPECT_EQ(list.AliasAt(0), CreatedProbe::Alias);
  EXPECT_EQ(list.Get(CreatedProbe::Alias), created);
  EXPECT_EQ(list.Get(ProbeComponent::Alias), nullptr);
  EXPECT_THROW(list.SetAt(0, nullptr), platform::ArgumentException);
  EXPECT_EQ(list.ElementAt(0), created);
}

TEST_F(DoubleArrayListTest, InsertAndRemoveShiftTheLaterEntries) {
  // The order becomes created, probe, named, probe 9; the second insert is an append because the
  // count is 3 by then.
  list.Insert(0, created);
  list.Insert(3, std::make_shared<ProbeComponent>(9));
  list.Insert(1, nullptr);  // ignored
  ASSERT_EQ(list.Count(), 4);
  EXPECT_EQ(list.ElementAt(0), created);
  EXPECT_EQ(list.ElementAt(1), probe);
  EXPECT_EQ(list.AliasAt(1), ProbeComponent::Alias);

  list.RemoveAt(1);
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.ElementAt(1), named);
  // Lookups by alias now reach the probe inserted last.
  EXPECT_EQ(std::dynamic_pointer_cast<ProbeComponent>(list.Get(ProbeComponent::Alias))->value, 9);
}

TEST_F(DoubleArrayListTest, ContainsIndexOfAndRemoveMatchByAlias) {
  // A different object with probe's alias: Contains finds it, and Remove takes out probe although
  // otherProbe was not added.
  const auto otherProbe = std::make_shared<ProbeComponent>(2);
  EXPECT_TRUE(list.Contains(otherProbe));
  EXPECT_EQ(list.IndexOf(named), 1);
  EXPECT_FALSE(list.Contains(created));
  EXPECT_FALSE(list.Contains(nullptr));
  EXPECT_EQ(list.IndexOf(nullptr), -1);
  EXPECT_FALSE(list.Remove(created));
  EXPECT_FALSE(list.Remove(nullptr));
  EXPECT_TRUE(list.Remove(otherProbe));
  EXPECT_EQ(Enumerated(list), std::vector<ComponentPtr>{named});
  list.Add(nullptr);  // ignored
  EXPECT_EQ(list.Count(), 1);
}

TEST_F(DoubleArrayListTest, CopyToChecksTheRoomInTheArray) {
  std::vector<ComponentPtr> array(4);
  list.CopyTo(array, 1);
  EXPECT_EQ(array, (std::vector<ComponentPtr>{nullptr, probe, named, nullptr}));
  // Two entries from index 1 need three slots. The room is checked before the first write, so
  // small keeps its null pointers.
  std::vector<ComponentPtr> small(2);
  EXPECT_THROW(list.CopyTo(small, 1), platform::ArgumentException);
  EXPECT_THROW(list.CopyTo(small, 3), platform::ArgumentException);
  EXPECT_THROW(list.CopyTo(small, -1), platform::ArgumentOutOfRangeException);
  EXPECT_EQ(small, std::vector<ComponentPtr>(2));
}

TEST_F(DoubleArrayListTest, CapacityAndClear) {
  // Capacity may shrink to the count but not below it: with two entries 1 and 0 are refused and 2
  // is accepted, after which the next add doubles to 4.
  EXPECT_THROW(list.SetCapacity(1), platform::IndexOutOfRangeException);
  EXPECT_THROW(list.SetCapacity(0), platform::IndexOutOfRangeException);
  EXPECT_EQ(list.Capacity(), 20);
  list.SetCapacity(2);
  EXPECT_EQ(list.Capacity(), 2);
  EXPECT_EQ(Enumerated(list), (std::vector<ComponentPtr>{probe, named}));
  list.Add(created);
  EXPECT_EQ(list.Capacity(), 4);

  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Capacity(), 4);
  EXPECT_EQ(list.Get(ProbeComponent::Alias), nullptr);
  list.SetCapacity(0);  // changes nothing
  EXPECT_EQ(list.Capacity(), 4);
  EXPECT_FALSE(list.IsReadOnly());
}

TEST_F(DoubleArrayListTest, EnumerationReadsTheCountAtEveryStep) {
  list.SetCapacity(2);  // the append below reallocates the arrays mid-walk
  std::vector<ComponentPtr> visited;
  // Adding during the first visit makes the count 3; removing position 0 during the second brings
  // it back to 2. The walk then stops at position 2, and created, now at position 1, is not
  // visited.
  list.PerformOnAllComponents([&](const ComponentPtr& component) {
    visited.push_back(component);
    if (component == probe) list.Add(created);
    if (component == named) list.RemoveAt(0);
  });
  // probe, named, then the entry that slid into position 2 is past the shrunk count.
  EXPECT_EQ(visited, (std::vector<ComponentPtr>{probe, named}));
  EXPECT_EQ(Enumerated(list), (std::vector<ComponentPtr>{named, created}));
}

}  // namespace
}  // namespace core
