/*
 * Ends the invoking problem as expired; the base class does the rest.
 */
#pragma once

#include "game/events/effects/problems/ProblemStatusGameEffect.h"

namespace project {

class ProblemExpiredGameEffect final : public ProblemStatusGameEffect {
 protected:
  ProblemStatus EndingStatus() const override { return ProblemStatus::Expired; }
};

}  // namespace project
