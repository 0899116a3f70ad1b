/*
 * Checks random and weighted picks, shuffles, cyclic neighbours, duplicate handling and map
 * building. Random numbers come from two scripted sources: the engine's random serves the picks,
 * weighted or not, and a separate generator serves the shuffles and ChooseRandomElements. A test
 * queues its draws, calls the function, and may then compare the ranges that were asked for. The
 * fixture also fails a test that leaves a queued draw unused, so the number of draws is part of
 * what is checked.
 */
#include "framework/foundation/utilities/ArrayExtensions.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>

#include "platform/core/LogCapture.h"
#include "tests/support/ScriptedRandomRange.h"

namespace core {
namespace {

using testsupport::ScriptedRandomRange;
using Bound = ScriptedRandomRange::Bound;

// A default Candidate, with no name and weight 0, is what a weighted pick returns when it finds
// nothing. ToString supplies the text for log lines.
struct Candidate {
  std::string name;
  float weight = 0.0f;
  bool operator==(const Candidate&) const = default;
  std::string ToString() const { return name; }
};

float WeightOf(const Candidate& candidate) { return candidate.weight; }

class ArrayExtensionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::EngineRandom::Set(engine);
    ArrayExtensions::SetGenerator(generator);
  }
  // Both sources are set through static functions, so they are taken out for the next test. The
  // fixture's own pointers keep the scripts alive for the two checks that follow.
  void TearDown() override {
    platform::EngineRandom::Set(nullptr);
    ArrayExtensions::SetGenerator(nullptr);
    EXPECT_TRUE(engine->Exhausted()) << "a scripted engine draw was not used";
    EXPECT_TRUE(generator->Exhausted()) << "a scripted shuffle draw was not used";
  }

  std::shared_ptr<ScriptedRandomRange> engine = std::make_shared<ScriptedRandomRange>();
  std::shared_ptr<ScriptedRandomRange> generator = std::make_shared<ScriptedRandomRange>();
  platform::LogCapture log;
};

TEST_F(ArrayExtensionsTest, UniformPickUsesTheWholeNumberRangeOverTheCount) {
  const std::vector<int> list{10, 20, 30};
  // The upper end of a whole-number draw is excluded: for three elements the range is {0, 3}, so
  // Lowest gives index 0 and Highest gives index 2.
  engine->Int(Bound::Lowest).Int(Bound::Highest);
  EXPECT_EQ(ArrayExtensions::RandomTypedElement(list), 10);
  EXPECT_EQ(ArrayExtensions::RandomElement(std::list<int>{10, 20, 30}), 30);
  EXPECT_EQ(engine->intCalls, (std::vector<ScriptedRandomRange::IntCall>{{0, 3}, {0, 3}}));
  // An empty list gives the element type's default, 0 for int and null for a pointer.
  EXPECT_EQ(ArrayExtensions::RandomTypedElement(std::vector<int>{}), 0);
  EXPECT_EQ(ArrayExtensions::RandomElement(std::vector<std::shared_ptr<int>>{}), nullptr);
}

// Each case: weights, the draw, and the element expected (-1 for nothing).
TEST_F(ArrayExtensionsTest, WeightedPickTakesTheFirstRunningSumReachingTheDraw) {
  // Weights 1, 0, 1 have the running sums 1, 1, 2. A draw of 1 stops at index 0, and one just
  // above 1 passes both leading sums and stops at index 2. A weight of 0 adds nothing to the sum,
  // so it can be the first to reach the draw only at the front and with a draw of 0.
  const struct {
    const char* name;
    std::vector<float> weights;
    float draw;
    bool drawIsTotal;
    int expected;
  } cases[] = {
      {"draw 0 picks the first, even of weight 0", {0, 1}, 0.0f, false, 0},
      {"just above 0 skips a weight of 0", {0, 1}, 1e-6f, false, 1},
      {"a boundary tie goes to the earlier element", {1, 0, 1}, 1.0f, false, 0},
      {"a weight of 0 between is never chosen", {1, 0, 1}, 1.0000001f, false, 2},
      {"the total picks the last positive weight", {1, 0, 1}, 0.0f, true, 2},
      {"the total with trailing zeros", {2, 3, 0}, 0.0f, true, 1},
  };
  for (const auto& c : cases) {
    std::vector<Candidate> candidates;
    for (std::size_t i = 0; i < c.weights.size(); ++i) candidates.push_back({"c" + std::to_string(i), c.weights[i]});
    // Highest returns the bound that the function itself passes in, so the draw matches its total
    // exactly, rounding included.
    if (c.drawIsTotal)
      engine->Float(Bound::Highest);
    else
      engine->Float(c.draw);
    const Candidate chosen = ArrayExtensions::RandomElementByWeight(candidates, &WeightOf);
    EXPECT_EQ(chosen.name, "c" + std::to_string(c.expected)) << c.name;
  }
  EXPECT_TRUE(log.Empty());
}

TEST_F(ArrayExtensionsTest, WeightedPickDrawsOnBothBoundsOfTheSingleSum) {
  const std::vector<Candidate> candidates{{"a", 0.1f}, {"b", 0.2f}, {"c", 0.3f}};
  int weightCalls = 0;
  // A draw of the full total must still find an element. If the bound were added up in another
  // order or precision than the running sums, it could end up above the last of them.
  engine->Float(Bound::Highest);
  const auto chosen = ArrayExtensions::RandomElementByWeight(candidates, [&](const Candidate& c) {
    ++weightCalls;
    return c.weight;
  });
  EXPECT_EQ(chosen.name, "c");
  // Three calls for three elements: each weight is read once, although both the total and the
  // search need it.
  EXPECT_EQ(weightCalls, 3);
  ASSERT_EQ(engine->floatCalls.size(), 1u);
  EXPECT_EQ(engine->floatCalls[0].min, 0.0f);
  EXPECT_EQ(engine->floatCalls[0].maxInclusive, 0.1f + 0.2f + 0.3f);  // summed in single precision
}

TEST_F(ArrayExtensionsTest, WeightedPickGivesNothingWithoutPositiveWeights) {
  EXPECT_EQ(ArrayExtensions::RandomElementByWeight(std::vector<Candidate>{}, &WeightOf), Candidate{});
  EXPECT_EQ(ArrayExtensions::RandomElementByWeight(std::vector<Candidate>{{"a", 0}, {"b", 0}}, &WeightOf), Candidate{});
  EXPECT_TRUE(log.Empty());
  // The pick ends before any draw. Otherwise a total of 0 would give a draw of 0, which falls on
  // the first element despite its zero weight.
  EXPECT_TRUE(engine->floatCalls.empty());
}

TEST_F(ArrayExtensionsTest, NegativeWeightIsLoggedByElementAndGivesNothing) {
  // The sum is still positive, 2 - 1 = 1, so the negative weight has to be found element by
  // element; checking the total alone would miss it.
  const std::vector<Candidate> candidates{{"first", 2}, {"second", -1}};
  EXPECT_EQ(ArrayExtensions::RandomElementByWeight(candidates, &WeightOf), Candidate{});
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Вес second меньше 0, так нельзя"}));
  EXPECT_TRUE(engine->floatCalls.empty());
}

TEST_F(ArrayExtensionsTest, ADrawBeyondTheTotalIsLogged) {
  // Above the total of 1, so no running sum reaches it. The script ignores the range here in order
  // to get to this case.
  engine->Float(5.0f);
  EXPECT_EQ(ArrayExtensions::RandomElementByWeight(std::vector<Candidate>{{"a", 1}}, &WeightOf), Candidate{});
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Не нашли рандомный элемент по весу, хотя он должен быть"}));
}

TEST_F(ArrayExtensionsTest, ElementTextsInLogLines) {
  EXPECT_EQ(ArrayExtensions::TextOf(42), "42");
  EXPECT_EQ(ArrayExtensions::TextOf(std::string("x")), "x");
  EXPECT_EQ(ArrayExtensions::TextOf(Candidate{"named", 1}), "named");
  EXPECT_EQ(ArrayExtensions::TextOf(std::make_shared<Candidate>(Candidate{"shared", 1})), "shared");
  // A null pointer gives empty text instead of being followed.
  EXPECT_EQ(ArrayExtensions::TextOf(std::shared_ptr<Candidate>()), "");
}

TEST_F(ArrayExtensionsTest, SeveralByWeightWithoutReplacement) {
  const std::vector<Candidate> candidates{{"a", 1}, {"b", 1}, {"c", 1}};
  // Asking for as many elements as there are, or more, returns the list in its own order, and no
  // draw is queued for it.
  EXPECT_EQ(ArrayExtensions::RandomElementsByWeight(candidates, &WeightOf, 3), candidates);
  EXPECT_EQ(ArrayExtensions::RandomElementsByWeight(candidates, &WeightOf, 5), candidates);

  // Draws over the shrinking working list: the total (3 → c), then 0 (of a, b → a).
  engine->Float(Bound::Highest).Float(0.0f);
  const auto chosen = ArrayExtensions::RandomElementsByWeight(candidates, &WeightOf, 2);
  EXPECT_EQ(chosen, (std::vector<Candidate>{candidates[2], candidates[0]}));
  // With c taken, a and b remain with a total of 1 + 1 = 2. The result above keeps the order of
  // drawing, c before a.
  EXPECT_EQ(engine->floatCalls[1].maxInclusive, 2.0f);
}

TEST_F(ArrayExtensionsTest, SeveralByWeightLeaveAnEmptyChoiceWhenNoWeightRemains) {
  const std::vector<Candidate> candidates{{"a", 1}, {"b", 0}, {"c", 0}};
  // One draw for two choices: once a is taken the rest weigh 0, so the second pick gives a default
  // Candidate without drawing. The result still has the length asked for.
  engine->Float(Bound::Highest);
  const auto chosen = ArrayExtensions::RandomElementsByWeight(candidates, &WeightOf, 2);
  EXPECT_EQ(chosen, (std::vector<Candidate>{candidates[0], Candidate{}}));
}

TEST_F(ArrayExtensionsTest, ShuffleIsFisherYatesFromTheEndOnItsOwnGenerator) {
  std::vector<char> array{'a', 'b', 'c', 'd'};
  // i = 4: j in [0, 4) = 0 swaps d and a; i = 3: j = 2 leaves c; i = 2: j = 0 swaps b and d.
  generator->Int(0).Int(2).Int(0);
  ArrayExtensions::Shuffle(array);
  EXPECT_EQ(array, (std::vector<char>{'b', 'd', 'c', 'a'}));
  // Four elements take three draws, because the last one left has nothing to swap with.
  EXPECT_EQ(generator->intCalls, (std::vector<ScriptedRandomRange::IntCall>{{0, 4}, {0, 3}, {0, 2}}));
  EXPECT_TRUE(engine->intCalls.empty());
}

TEST_F(ArrayExtensionsTest, RangeShuffleDrawsWithinTheRangeBothEndsIncluded) {
  std::vector<int> array{0, 1, 2, 3, 4, 5};
  // k = 4: j in [1, 5) = 1 swaps 4 and 1; k = 3: j = 3 stays; k = 2: j = 1 swaps 2 and 4.
  generator->Int(1).Int(Bound::Highest).Int(Bound::Lowest);
  ArrayExtensions::Shuffle(array, 1, 4);
  // Both ends of the range, 1 and 4, take part, while the elements at 0 and 5 stay where they are.
  EXPECT_EQ(array, (std::vector<int>{0, 2, 4, 3, 1, 5}));
  EXPECT_EQ(generator->intCalls, (std::vector<ScriptedRandomRange::IntCall>{{1, 5}, {1, 4}, {1, 3}}));

  std::vector<int> untouched{0, 1, 2};
  // A range of one element, or one that ends before it starts, is left alone even when its indices
  // lie outside the array, as 50 and 7 do here.
  ArrayExtensions::Shuffle(untouched, 2, 2);
  ArrayExtensions::Shuffle(untouched, 2, 1);
  ArrayExtensions::Shuffle(untouched, 50, 7);
  EXPECT_EQ(untouched, (std::vector<int>{0, 1, 2}));
  EXPECT_THROW(ArrayExtensions::Shuffle(untouched, 1, 3), platform::IndexOutOfRangeException);
  EXPECT_THROW(ArrayExtensions::Shuffle(untouched, -1, 1), platform::IndexOutOfRangeException);
  // Still in order after both throws, so a refused range leaves nothing half shuffled.
  EXPECT_EQ(untouched, (std::vector<int>{0, 1, 2}));
}

TEST_F(ArrayExtensionsTest, ChooseRandomElements) {
  const std::list<int> sequence{1, 2, 3};
  EXPECT_EQ(ArrayExtensions::ChooseRandomElements(sequence, 3), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(ArrayExtensions::ChooseRandomElements(sequence, 4), (std::vector<int>{1, 2, 3}));
  generator->Int(0).Int(0);  // [1,2,3] → [3,2,1] → [2,3,1]
  // All three elements are shuffled, which takes two draws, and the first two are then kept. The
  // shuffle works on a copy, as the sequence is const.
  EXPECT_EQ(ArrayExtensions::ChooseRandomElements(sequence, 2), (std::vector<int>{2, 3}));
  EXPECT_TRUE(ArrayExtensions::ChooseRandomElements(std::vector<int>{}, 0).empty());
  EXPECT_THROW(ArrayExtensions::ChooseRandomElements(sequence, -1), platform::ArgumentOutOfRangeException);
}

TEST_F(ArrayExtensionsTest, CyclicNeighbours) {
  // 6 stands at index 1 and at index 3, which shows where the search stops.
  const std::vector<int> list{5, 6, 7, 6};
  EXPECT_EQ(ArrayExtensions::NextOrFirst(list, 5), 6);
  EXPECT_EQ(ArrayExtensions::NextOrFirst(list, 6), 7);  // first occurrence
  // Repeating the call gives the same answer: no position is remembered, so stepping by value
  // never gets from the first 6 to the second.
  EXPECT_EQ(ArrayExtensions::NextOrFirst(list, 6), 7);
  EXPECT_EQ(ArrayExtensions::NextOrFirst(std::vector<int>{1, 2}, 2), 1);
  EXPECT_EQ(ArrayExtensions::NextOrFirst(list, 9), 5);
  EXPECT_EQ(ArrayExtensions::PreviousOrLast(list, 5), 6);  // the last element
  EXPECT_EQ(ArrayExtensions::PreviousOrLast(list, 7), 6);
  EXPECT_EQ(ArrayExtensions::PreviousOrLast(list, 9), 5);  // the first, not the last
  EXPECT_EQ(ArrayExtensions::NextOrFirst(std::vector<int>{}, 1), 0);
  EXPECT_EQ(ArrayExtensions::PreviousOrLast(std::vector<std::shared_ptr<int>>{}, nullptr), nullptr);
}

TEST_F(ArrayExtensionsTest, Duplicates) {
  const std::vector<int> values{3, 1, 3, 2, 1, 3};
  // 3 occurs three times and 1 twice, yet each is listed once. ClearDuplicates keeps first
  // occurrences in order, which leaves 2 at the end.
  EXPECT_EQ(ArrayExtensions::GetDuplicates(values), (std::vector<int>{3, 1}));
  EXPECT_EQ(ArrayExtensions::ClearDuplicates(values), (std::vector<int>{3, 1, 2}));
  EXPECT_TRUE(ArrayExtensions::GetDuplicates(std::vector<int>{1, 2}).empty());
}

// Offers its pair through Key() and Value(). FromEntries gets such entries both by value and
// through shared pointers.
struct Entry {
  std::string key;
  int value;
  const std::string& Key() const { return key; }
  int Value() const { return value; }
};

TEST_F(ArrayExtensionsTest, FromEntries) {
  const auto map = ArrayExtensions::FromEntries<std::string, int>(std::vector<Entry>{{"a", 1}, {"b", 2}});
  EXPECT_EQ(map.size(), 2u);
  EXPECT_EQ(map.at("b"), 2);
  const std::vector<std::shared_ptr<Entry>> shared{std::make_shared<Entry>(Entry{"x", 9})};
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // arguments.
  EXPECT_EQ((ArrayExtensions::FromEntries<std::string, int>(shared).at("x")), 9);

  // A repeated key throws; the later value 2 does not quietly replace 1.
  EXPECT_THROW((ArrayExtensions::FromEntries<std::string, int>(std::vector<Entry>{{"a", 1}, {"a", 2}})),
               platform::DuplicateKeyException);
  // A null entry is refused with an exception of its own, apart from the one for repeated keys.
  EXPECT_THROW((ArrayExtensions::FromEntries<std::string, int>(std::vector<std::shared_ptr<Entry>>{nullptr})),
               platform::ArgumentException);
}

}  // namespace
}  // namespace core
