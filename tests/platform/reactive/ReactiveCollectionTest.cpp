/*
 * Checks the events a collection raises when it changes. Handlers run inside the changing call and
 * see the collection as it is after the change, so they may read it or change it again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/reactive/ReactiveCollection.h"

namespace platform {
namespace {

TEST(ReactiveCollectionTest, AnnouncesAddsRemovesAndCountsAfterTheChange) {
  ReactiveCollection<std::string> collection;
  std::vector<std::string> log;
  collection.ObserveAdd().Subscribe([&](const CollectionAddEvent<std::string>& e) {
    // Reading Count here proves the order: it is already 1 when the first add is announced.
    log.push_back("add " + e.value + "@" + std::to_string(e.index) + " n=" + std::to_string(collection.Count()));
  });
  collection.ObserveRemove().Subscribe([&](const CollectionRemoveEvent<std::string>& e) {
    log.push_back("remove " + e.value + "@" + std::to_string(e.index));
  });
  collection.ObserveCountChanged().Subscribe([&](const std::size_t& n) { log.push_back("count " + std::to_string(n)); });

  collection.Add("a");
  collection.Add("b");
  EXPECT_TRUE(collection.Remove("a"));
  // Removing a value that is not there returns false and leaves the log untouched.
  EXPECT_FALSE(collection.Remove("zzz"));
  EXPECT_EQ(log, (std::vector<std::string>{"add a@0 n=1", "count 1", "add b@1 n=2", "count 2", "remove a@0", "count 1"}));
  EXPECT_EQ(collection.ToVector(), (std::vector<std::string>{"b"}));
}

TEST(ReactiveCollectionTest, HandlerMayChangeTheCollectionItHears) {
  ReactiveCollection<int> collection;
  collection.ObserveAdd().Subscribe([&](const CollectionAddEvent<int>& e) {
    // The -1 is taken out at index 1 while its own Add is still running, so the 2 that follows
    // lands at index 1.
    if (e.value < 0) collection.RemoveAt(e.index);
  });
  collection.Add(1);
  collection.Add(-1);
  collection.Add(2);
  EXPECT_EQ(collection.ToVector(), (std::vector<int>{1, 2}));
  EXPECT_THROW(collection.RemoveAt(5), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace platform
