/*
 * Ends the invoking problem as resolved; the base class does the rest.
 */
#pragma once

#include "game/events/effects/problems/ProblemStatusGameEffect.h"

namespace project {

class ProblemResolvedGameEffect final : public ProblemStatusGameEffect {
 protected:
  ProblemStatus EndingStatus() const override { return ProblemStatus::Resolved; }
};

}  // namespace project
