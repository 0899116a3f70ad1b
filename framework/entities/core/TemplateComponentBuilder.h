#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "framework/entities/core/TemplateComponent.h"

namespace core {

// The builder of a kind's scene-object template (read-only, served from the blueprint).
class TemplateComponentBuilder final : public ComponentBuilderOf<TemplateComponent> {};

}  // namespace core
