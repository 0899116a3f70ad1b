#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "framework/entities/core/PictureComponent.h"

namespace core {

// The builder of a kind's pictures (read-only, served from the blueprint).
class PictureComponentBuilder final : public ComponentBuilderOf<PictureComponent> {};

}  // namespace core
