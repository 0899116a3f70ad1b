/*
 * Clones small object graphs and compares the copy with its source: same shape and values, but new
 * nodes. A clone works in two steps. MemberwiseCopy duplicates one object while its pointers still
 * lead into the old graph, then CopyReferences sends each pointer through the DeepCloneContext.
 * The context has to answer a repeated source pointer with the same copy, or shared vectors would
 * split and cycles would not close.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/utilities/CloneCreator.h"

namespace core {
namespace {

struct TwoViews final : IDeepCloneable {
  std::shared_ptr<std::vector<int>> first;
  std::shared_ptr<std::vector<int>> second;
  std::string label;

  // The copy constructor copies the pointers and not the vectors, so both members still refer to
  // the source's data until CopyReferences replaces them. The label is complete already and needs
  // no second step.
  std::shared_ptr<IDeepCloneable> MemberwiseCopy() const override { return std::make_shared<TwoViews>(*this); }
  void CopyReferences(DeepCloneContext& context) override {
    first = context.Copy(first);
    second = context.Copy(second);
  }
};

struct Node : IDeepCloneable {
  int value = 0;
  std::shared_ptr<Node> next;
  std::weak_ptr<Node> previous;

  std::shared_ptr<IDeepCloneable> MemberwiseCopy() const override { return std::make_shared<Node>(*this); }
  void CopyReferences(DeepCloneContext& context) override {
    next = context.Copy(next);
    // The weak link goes through the same context as next, so it ends at the copied node instead
    // of pointing back into the source graph.
    previous = context.Copy(previous);
  }
};

struct Other final : IDeepCloneable {
  std::shared_ptr<IDeepCloneable> MemberwiseCopy() const override { return std::make_shared<Other>(*this); }
};

TEST(CloneCreatorTest, SharedReferencesStaySharedInANewGraph) {
  auto original = std::make_shared<TwoViews>();
  original->first = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
  original->second = original->first;
  original->label = "views";

  const auto copy = CloneCreator::DeepClone<TwoViews>(original);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, original);
  EXPECT_EQ(copy->first, copy->second);
  EXPECT_NE(copy->first, original->first);
  EXPECT_EQ(*copy->first, (std::vector<int>{1, 2}));
  EXPECT_EQ(copy->label, "views");
  // With a vector shared between the graphs, this push would raise the source's size from 2 to 3.
  copy->first->push_back(3);
  EXPECT_EQ(original->first->size(), 2u);
}

TEST(CloneCreatorTest, CyclesAreKept) {
  auto a = std::make_shared<Node>();
  auto b = std::make_shared<Node>();
  a->value = 1;
  b->value = 2;
  a->next = b;
  b->next = a;
  b->previous = a;

  const auto copy = CloneCreator::DeepClones<Node>(a);
  ASSERT_NE(copy->next, nullptr);
  EXPECT_EQ(copy->next->value, 2);
  // Two steps along next lead back to the start, as a -> b -> a does in the source.
  EXPECT_EQ(copy->next->next, copy);
  EXPECT_EQ(copy->next->previous.lock(), copy);
  EXPECT_NE(copy->next, b);

  // The cycles are the test's own graphs; break them so nothing leaks.
  copy->next->next.reset();
  b->next.reset();
}

TEST(CloneCreatorTest, NothingGivesNothingAndAWrongTypeRaises) {
  EXPECT_EQ(CloneCreator::DeepClone<Node>(nullptr), nullptr);
  EXPECT_EQ(CloneCreator::DeepClonesObject(nullptr), nullptr);
  EXPECT_THROW(CloneCreator::DeepClone<Node>(std::make_shared<Other>()), platform::InvalidCastException);
  const std::shared_ptr<IDeepCloneable> untyped = CloneCreator::DeepClonesObject(std::make_shared<Other>());
  // The untyped call keeps the dynamic class of its source.
  EXPECT_NE(dynamic_cast<Other*>(untyped.get()), nullptr);
}

TEST(CloneCreatorTest, ACopyOfAnotherClassIsRefused) {
  // Its MemberwiseCopy returns an Other, so the class of the copy differs from that of the source,
  // and the clone must raise instead of returning it.
  struct Liar final : IDeepCloneable {
    std::shared_ptr<IDeepCloneable> MemberwiseCopy() const override { return std::make_shared<Other>(); }
  };
  EXPECT_THROW(CloneCreator::DeepClonesObject(std::make_shared<Liar>()), platform::InvalidOperationException);
}

}  // namespace
}  // namespace core
