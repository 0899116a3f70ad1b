#pragma once

#include "game/events/effects/GameEffect.h"

namespace project {

// Runs the year-end effects of every study of the school year that ended, each with its study as
// invoker; the school is the invoker's Target. Its results are those of the study effects, so it
// shows nothing of its own.
class SchoolYearEndGameEffect final : public GameEffect {
 protected:
  std::vector<std::shared_ptr<GameEffectResult>> OnCalculate() override;
};

}  // namespace project
