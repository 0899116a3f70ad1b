/*
 * Checks the rules by which a subject passes values to its observers. Delivery takes place inside
 * OnNext, in the order of subscription, and the tests subscribe, dispose and publish from within
 * handlers to fix what happens then. Completion and errors end the stream and are also given to
 * observers who come later. The last tests cover lifetimes, when streams or handlers and their
 * subject do not end together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/reactive/Subject.h"

namespace platform {
namespace {

TEST(SubjectTest, DeliversInSubscriptionOrderInsideOnNext) {
  Subject<int> subject;
  std::vector<std::string> heard;
  subject.Subscribe([&](const int& v) { heard.push_back("a" + std::to_string(v)); });
  subject.Subscribe([&](const int& v) { heard.push_back("b" + std::to_string(v)); });
  subject.OnNext(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1"}));
}

TEST(SubjectTest, ObserverSubscribedDuringDeliveryHearsFromTheNextValue) {
  Subject<int> subject;
  std::vector<int> late;
  Disposable lateSubscription;
  subject.Subscribe([&](const int&) {
    // The check keeps the handler from subscribing again with each value. The observer added
    // during 1 is not part of that delivery, so it first hears 2.
    if (!lateSubscription) lateSubscription = subject.Subscribe([&](const int& v) { late.push_back(v); });
  });
  subject.OnNext(1);
  subject.OnNext(2);
  EXPECT_EQ(late, (std::vector<int>{2}));
}

TEST(SubjectTest, ObserverDisposedDuringDeliveryIsNotCalledAgain) {
  Subject<int> subject;
  std::vector<std::string> heard;
  Disposable second;
  Disposable first = subject.Subscribe([&](const int& v) {
    heard.push_back("first" + std::to_string(v));
    // The second observer is disposed before its turn, so it must miss even the value being
    // delivered. Skipping it only from the next value on would record "second1".
    second->Dispose();  // a later observer of the same delivery
    first->Dispose();   // itself
  });
  second = subject.Subscribe([&](const int& v) { heard.push_back("second" + std::to_string(v)); });
  subject.OnNext(1);
  subject.OnNext(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"first1"}));
  EXPECT_FALSE(subject.HasObservers());
}

TEST(SubjectTest, ValuePublishedFromAHandlerIsDeliveredInFullAtOnce) {
  Subject<int> subject;
  std::vector<std::string> heard;
  subject.Subscribe([&](const int& v) {
    heard.push_back("a" + std::to_string(v));
    // The nested call reaches both observers with 2 before the outer delivery goes on, so the
    // second one hears 2 ahead of 1. The condition on 1 keeps the recursion from repeating.
    if (v == 1) subject.OnNext(2);
  });
  subject.Subscribe([&](const int& v) { heard.push_back("b" + std::to_string(v)); });
  subject.OnNext(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"a1", "a2", "b2", "b1"}));
}

TEST(SubjectTest, CompletionEndsEveryObserverAndReachesLateOnesAtOnce) {
  Subject<int> subject;
  int completed = 0;
  std::vector<int> values;
  subject.AsObservable().Subscribe([&](const int& v) { values.push_back(v); }, [&] { ++completed; });
  subject.OnCompleted();
  subject.OnNext(5);
  // This observer subscribes after the end and is completed during Subscribe. The 5 sent in
  // between is dropped and is not kept for it.
  subject.AsObservable().Subscribe([&](const int& v) { values.push_back(v); }, [&] { ++completed; });
  EXPECT_TRUE(values.empty());
  EXPECT_EQ(completed, 2);
  EXPECT_FALSE(subject.HasObservers());
}

TEST(SubjectTest, ErrorWithoutHandlerReachesThePublisher) {
  Subject<int> subject;
  subject.Subscribe([](const int&) {});
  // The observer gave no error handler, so the exception comes out of OnError to whoever called
  // it. A publisher has to expect that.
  EXPECT_THROW(subject.OnError(std::make_exception_ptr(std::runtime_error("boom"))), std::runtime_error);
  std::string seen;
  // The subject has kept the error, so this late observer receives it inside Subscribe, and its
  // handler takes it without anything being thrown at the caller.
  subject.AsObservable().Subscribe([](const int&) {},
                                   [&](std::exception_ptr error) {
                                     try {
                                       std::rethrow_exception(error);
                                     } catch (const std::runtime_error& e) {
                                       seen = e.what();
                                     }
                                   },
                                   nullptr);
  EXPECT_EQ(seen, "boom");
}

TEST(SubjectTest, ObservableOutlivingItsSubjectStaysUsable) {
  Observable<int> stream;
  Disposable subscription;
  int heard = 0;
  {
    auto subject = std::make_unique<Subject<int>>();
    stream = subject->AsObservable();
    subscription = stream.Subscribe([&](const int&) { ++heard; });
    subject->OnNext(1);
  }
  // The subject is gone by now, yet both the subscription and the stream are still used. Disposing
  // and subscribing again must work without it, and neither adds to the one value heard.
  subscription->Dispose();
  stream.Subscribe([&](const int&) { ++heard; })->Dispose();
  EXPECT_EQ(heard, 1);
}

TEST(SubjectTest, HandlerThatOwnsItsSubscriptionIsReleasedWithTheSubject) {
  // The subscription is captured by its own handler: only the subject holds the handler, so nothing
  // leaks when the subject goes (the leak checker of the sanitizer build watches this).
  auto subject = std::make_unique<Subject<int>>();
  auto holder = std::make_shared<Disposable>();
  std::weak_ptr<Disposable> watch = holder;
  *holder = subject->Subscribe([holder](const int&) {});
  holder.reset();
  // After the reset the handler's copy is the only owner left, so this shows that the subject
  // keeps the handler alive. If the subscription owned its handler as well, the two would hold
  // each other and the final check would fail.
  EXPECT_FALSE(watch.expired());
  subject.reset();
  EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace platform
