#pragma once

#include <functional>
#include <map>
#include <string>

#include "framework/foundation/registry/TypeAlias.h"

namespace project {

class GameEventSettings;
class Outcome;

// What choosing an outcome brings, as far as the data tells before any roll: the plain stat changes
// of the events it leads to (a strategy's candidates averaged, each change times its chance), whether
// one of them tells a story, and whether one has an effect of another kind (a skill, an item, a buff,
// a relation...) or leads on to further events, which cannot be weighed against stats.
class OutcomeValue {
 public:
  // The settings of an event by id, or nothing; whether an event has a story line.
  using EventLookup = std::function<const GameEventSettings*(const std::string&)>;
  using StoryLookup = std::function<bool(const std::string&)>;

  static OutcomeValue Of(const Outcome& outcome, const EventLookup& events, const StoryLookup& stories);

  // Lower or equal on every stat, lower on one, with nothing of another kind, no story and no light,
  // darkness or karma gained: a choice no player should make.
  bool IsWorseThan(const OutcomeValue& other) const;
  // The same stat changes, nothing of another kind and no story on either side: the choice is empty.
  bool IsSameAs(const OutcomeValue& other) const;
  // The expected change of one stat of one entity (the hero, the light and darkness, the target).
  float Change(core::TypeAlias target, core::TypeAlias stat) const;

 private:
  bool GainsSomethingElse() const;
  // Whether this one changes some stat by less than the other, and whether by more.
  void Compare(const OutcomeValue& other, bool& lower, bool& higher) const;

  // "target alias:stat alias" -> the change
  std::map<std::string, float> changes;
  bool tellsStory = false;
  bool hasOtherEffects = false;
};

}  // namespace project
