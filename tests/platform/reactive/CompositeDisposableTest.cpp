/*
 * Checks that a group of disposables ends each held item once, whether through disposing the
 * group, removing the item or clearing. Counters raised by the items show when each one ended.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Disposables.h"

namespace platform {
namespace {

TEST(CompositeDisposableTest, DisposesWhatItHoldsOnceAndLateAdditionsAtOnce) {
  auto composite = std::make_shared<CompositeDisposable>();
  int disposed = 0;
  composite->Add(Disposables::Create([&] { ++disposed; }));
  composite->Add(Disposables::Create([&] { ++disposed; }));
  composite->Dispose();
  composite->Dispose();
  EXPECT_EQ(disposed, 2);
  composite->Add(Disposables::Create([&] { ++disposed; }));
  EXPECT_EQ(disposed, 3);
  EXPECT_EQ(composite->Count(), 0u);
}

TEST(CompositeDisposableTest, ItemThatAddsToTheCompositeWhileDisposedIsHandled) {
  auto composite = std::make_shared<CompositeDisposable>();
  int disposed = 0;
  // The item captures the composite by reference, so it does not own the group that holds it. What
  // it adds arrives in the middle of Dispose and must be disposed too, giving 2.
  composite->Add(Disposables::Create([&] {
    ++disposed;
    composite->Add(Disposables::Create([&] { ++disposed; }));
  }));
  composite->Dispose();
  EXPECT_EQ(disposed, 2);
}

TEST(CompositeDisposableTest, RemoveDisposesTheItemAndClearKeepsTheCompositeUsable) {
  CompositeDisposable composite;
  int disposed = 0;
  const Disposable item = Disposables::Create([&] { ++disposed; });
  composite.Add(item);
  EXPECT_TRUE(composite.Remove(item));
  EXPECT_FALSE(composite.Remove(item));
  composite.Add(Disposables::Create([&] { ++disposed; }));
  composite.Clear();
  composite.Add(Disposables::Create([&] { ++disposed; }));
  // Remove accounts for one disposal and Clear for the other. The failed second Remove adds none,
  // and the third item is still held.
  EXPECT_EQ(disposed, 2);
  EXPECT_EQ(composite.Count(), 1u);
  EXPECT_FALSE(composite.IsDisposed());
}

}  // namespace
}  // namespace platform
