#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/entities/core/Component.h"
#include "game/events/effects/GameEffect.h"
#include "game/events/gameevents/Tags.h"
#include "game/events/outcomes/Outcome.h"
#include "game/life/records/RecordSlot.h"
#include "platform/core/JsonFields.h"

namespace project {

// Designer data of a game event: whether it shows a panel, its tags and weight, how often it may
// occur, the effects applied when an instance is first shown, and the choices. Lives in the blueprint.
class GameEventSettings final : public core::Component, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::GameEventSettings;
  static constexpr bool ReadOnly = true;

  GameEventSettings() = default;
  explicit GameEventSettings(core::BlankTag) : isShowable(false) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  bool IsPlotOrRandomOrDeath() const {
    return TriggerTypesExtensions::IsOfType(tags, static_cast<Tags>(static_cast<std::int32_t>(Tags::Random) |
                                                                    static_cast<std::int32_t>(Tags::Plot) |
                                                                    static_cast<std::int32_t>(Tags::Death)));
  }
  // The rules of the data: a weight and a limit not below 0, effects that read, and outcomes that keep
  // theirs (an event with outcomes has one without conditions, so it can always be answered).
  void CheckData(std::vector<std::string>& problems) const;

  // False: the instance is finished at once with its first outcome, without a panel.
  bool isShowable = true;
  Tags tags = Tags::None;
  std::int32_t probabilityWeight = 0;
  // 0: unlimited.
  std::int32_t maxOccurrences = 0;
  std::vector<RecordSlot<GameEffect>> gameEffects;
  std::vector<Outcome> outcomes;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("isShowable", isShowable);
    visitor.Field("tags", tags);
    visitor.Field("probabilityWeight", probabilityWeight);
    visitor.Field("maxOccurrences", maxOccurrences);
    visitor.Field("gameEffects", gameEffects);
    visitor.Field("outcomes", outcomes);
  }
};

}  // namespace project
