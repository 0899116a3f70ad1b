/*
 * Checks which picture a set of avatars gives for an age: the entry with the smallest maximum age
 * that is not below it, or the one with the largest when all are below. Small helpers build a set
 * from names and ages and turn the chosen picture back into its name.
 */
#include <gtest/gtest.h>

#include "game/life/races/AvatarsComponent.h"

namespace project::testing {
namespace {

std::shared_ptr<const platform::Picture> PictureNamed(const std::string& location) {
  return std::make_shared<platform::Picture>(location, location);
}

AvatarsComponent SetOf(const std::vector<std::pair<std::string, int>>& entries) {
  AvatarsComponent set;
  for (const auto& [location, maxAge] : entries) set.avatarAndAges.emplace_back(PictureNamed(location), maxAge);
  return set;
}

// An empty set gives a null picture, which is reported as "none" so that it can be compared like a
// name.
std::string PictureAt(const AvatarsComponent& set, int age) {
  const auto picture = set.GetAvatar(age);
  return picture ? picture->Location() : "none";
}

TEST(AvatarsComponentTest, TheYoungestEntryNotBelowTheAgeElseTheOldest) {
  const AvatarsComponent ordered = SetOf({{"baby", 5}, {"child", 12}, {"adult", 30}, {"elder", 200}});
  // Listed out of age order, with two entries sharing the fitting age: the earlier one wins.
  const AvatarsComponent shuffled = SetOf({{"elder", 200}, {"adult", 30}, {"teen", 12}, {"child", 12}, {"baby", 5}});
  struct Case {
    int age;
    std::string ordered;
    std::string shuffled;
  };
  // A maximum age includes the age itself: 5 is still "baby" and 6 moves on to the entries for 12.
  // There the shuffled set gives "teen", listed before "child". Age 250 is past every entry and
  // falls back to "elder".
  for (const Case& c : std::vector<Case>{{-3, "baby", "baby"},
                                         {0, "baby", "baby"},
                                         {5, "baby", "baby"},
                                         {6, "child", "teen"},
                                         {12, "child", "teen"},
                                         {13, "adult", "adult"},
                                         {200, "elder", "elder"},
                                         {250, "elder", "elder"}}) {
    EXPECT_EQ(PictureAt(ordered, c.age), c.ordered) << "age " << c.age;
    EXPECT_EQ(PictureAt(shuffled, c.age), c.shuffled) << "age " << c.age;
  }
  // Past every entry, the first of the largest.
  EXPECT_EQ(PictureAt(SetOf({{"first", 40}, {"second", 40}}), 41), "first");
  EXPECT_EQ(PictureAt(AvatarsComponent(), 10), "none");
}

}  // namespace
}  // namespace project::testing
