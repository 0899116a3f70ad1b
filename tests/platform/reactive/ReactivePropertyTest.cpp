/*
 * Checks properties that hold a value and announce its changes. A new subscriber first hears the
 * current value, then each later change, and setting an equal value stays silent unless it is
 * forced. The read-only kind takes its values from another stream and must stop listening when it
 * is disposed or destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/reactive/Subject.h"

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
    // The condition also ends the recursion: the nested call delivers 0, which does not set the
    // property again.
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
  // After Dispose the property still stores what it is given, but its observers have been
  // completed.
  property.SetValue(2);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(property.Value(), 2);
}

TEST(ReactivePropertyTest, AReadOnlyPropertyFollowsItsSourceOnlyWhileItLives) {
  Subject<int> source;
  auto property = std::make_unique<ReadOnlyReactiveProperty<int>>(7, source.AsObservable());
  std::vector<int> heard;
  int completed = 0;
  property->AsObservable().Subscribe([&](const int& v) { heard.push_back(v); }, [&] { ++completed; });
  source.OnNext(8);
  // The source itself repeats the 8, and the property drops it because its value does not change.
  source.OnNext(8);
  EXPECT_EQ(heard, (std::vector<int>{7, 8}));
  EXPECT_EQ(property->Value(), 8);
  // Disposing freezes the last value: the 9 sent afterwards is not taken over, and the 8 can still
  // be read.
  property->Dispose();
  source.OnNext(9);
  EXPECT_EQ(property->Value(), 8);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(source.HasObservers());

  property = std::make_unique<ReadOnlyReactiveProperty<int>>(0, source.AsObservable());
  EXPECT_TRUE(source.HasObservers());
  // This time the property is destroyed without a Dispose call, so its destructor has to end the
  // subscription. Otherwise the value sent below would reach a destroyed object.
  property.reset();
  EXPECT_FALSE(source.HasObservers()) << "a destroyed property stops listening";
  source.OnNext(1);
}

}  // namespace
}  // namespace platform
