/*
 * Checks the operators that turn one stream into another. A subject feeds values into a chain, the
 * final handlers record what comes out, and HasObservers shows whether the chain has let go of its
 * source. Letting go matters after an early end as much as after an explicit Dispose.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

namespace platform {
namespace {

TEST(ObservableTest, TakeEndsAfterItsValuesAndReleasesTheSource) {
  Subject<int> subject;
  std::vector<int> values;
  int completed = 0;
  subject.AsObservable().Take(2).Subscribe([&](const int& v) { values.push_back(v); }, [&] { ++completed; });
  subject.OnNext(1);
  subject.OnNext(2);
  // Take has completed with the second value, so the 3 is neither delivered nor counted as another
  // completion.
  subject.OnNext(3);
  EXPECT_EQ(values, (std::vector<int>{1, 2}));
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(subject.HasObservers());
}

TEST(ObservableTest, TakeOfAValueGivenInsideSubscribeStillReleasesTheSource) {
  // StartWith answers inside Subscribe, before the source subscription handle exists.
  Subject<int> subject;
  std::vector<int> values;
  subject.AsObservable().StartWith(7).Take(1).Subscribe([&](const int& v) { values.push_back(v); });
  subject.OnNext(8);
  EXPECT_EQ(values, (std::vector<int>{7}));
  EXPECT_FALSE(subject.HasObservers());
}

TEST(ObservableTest, StartWithGivesTheValueToEachSubscriber) {
  Subject<int> subject;
  const auto stream = subject.AsObservable().StartWith(0);
  std::vector<std::string> heard;
  stream.Subscribe([&](const int& v) { heard.push_back("a" + std::to_string(v)); });
  subject.OnNext(1);
  // The second subscriber joins after 1 was published and still hears 0: StartWith repeats its
  // fixed value and does not replay the latest one.
  stream.Subscribe([&](const int& v) { heard.push_back("b" + std::to_string(v)); });
  EXPECT_EQ(heard, (std::vector<std::string>{"a0", "a1", "b0"}));
}

TEST(ObservableTest, WhereSelectSkipAndDistinctCompose) {
  Subject<int> subject;
  std::vector<std::string> values;
  subject.AsObservable()
      .Where([](const int& v) { return v >= 0; })
      .DistinctUntilChanged()
      .Skip(1)
      .Select([](const int& v) { return "#" + std::to_string(v); })
      .Subscribe([&](const std::string& v) { values.push_back(v); });
  // Where leaves 1, 1, 2, 2, 3, 2, DistinctUntilChanged makes that 1, 2, 3, 2, and Skip drops the
  // 1. The last 2 passes because only neighbours are compared. With Skip before
  // DistinctUntilChanged, the second 1 would get through.
  for (const int v : {1, 1, -5, 2, 2, 3, 2}) subject.OnNext(v);
  EXPECT_EQ(values, (std::vector<std::string>{"#2", "#3", "#2"}));
}

TEST(ObservableTest, DisposingAChainReleasesTheSource) {
  Subject<int> subject;
  int heard = 0;
  const Disposable subscription =
      subject.AsObservable().Where([](const int&) { return true; }).Subscribe([&](const int&) { ++heard; });
  subject.OnNext(1);
  subscription->Dispose();
  subject.OnNext(2);
  EXPECT_EQ(heard, 1);
  EXPECT_FALSE(subject.HasObservers());
}

TEST(ObservableTest, ReturnAndEmptyEndAtOnce) {
  std::vector<int> values;
  int completed = 0;
  Observable<int>::Return(4).Subscribe([&](const int& v) { values.push_back(v); }, [&] { ++completed; });
  Observable<int>::Empty().Subscribe([&](const int& v) { values.push_back(v); }, [&] { ++completed; });
  EXPECT_EQ(values, (std::vector<int>{4}));
  // Return completes after its value and Empty completes without one, so both add to the count.
  EXPECT_EQ(completed, 2);
}

}  // namespace
}  // namespace platform
