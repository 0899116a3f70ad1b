#include <gtest/gtest.h>

#include <vector>

#include "platform/reactive/ReactiveProperty.h"

namespace platform {
namespace {

TEST(ReactivePropertyTest, SubscriberHearsTheCurrentValueThenOnlyChanges) {
  ReactiveProperty<int> property(3);
  std::vector<int> heard;
  property.Subscribe([&](const int& v) { heard.push_back(v); });
  property.SetValue(3);
  property.SetValue(4);
  property.SetValueAndForceNotify(4);
  EXPECT_EQ(heard, (std::vector<int>{3, 4, 4}));
  EXPECT_EQ(property.Value(), 4);
}

TEST(ReactivePropertyTest, HandlerThatSetsThePropertyAgainSeesConsistentValues) {
  ReactiveProperty<int> property(0);
  std::vector<int> first;
  std::vector<int> second;
  property.Subscribe([&](const int& v) {
    first.push_back(v);
    if (v < 0) property.SetValue(0);  // clamps
  });
  property.Subscribe([&](const int& v) { second.push_back(v); });
  property.SetValue(-5);
  EXPECT_EQ(property.Value(), 0);
  EXPECT_EQ(first, (std::vector<int>{0, -5, 0}));
  // The second observer hears the clamp first (it is published inside the first handler), then the
  // outer value it was being given.
  EXPECT_EQ(second, (std::vector<int>{0, 0, -5}));
}

TEST(ReactivePropertyTest, DisposeEndsTheObservers) {
  ReactiveProperty<int> property(1);
  int completed = 0;
  property.AsObservable().Subscribe([](const int&) {}, [&] { ++completed; });
  property.Dispose();
  property.SetValue(2);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(property.Value(), 2);
}

}  // namespace
}  // namespace platform
