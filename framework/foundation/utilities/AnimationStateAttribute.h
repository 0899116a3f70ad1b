#pragma once

namespace core {

// Marks a designer field that names an animator state, so the editor offers the names of an
// AnimationStatesConfig; it carries nothing and the running game never reads it.
struct AnimationStateAttribute {};

}  // namespace core
