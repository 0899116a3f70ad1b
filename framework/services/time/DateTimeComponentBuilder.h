#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "framework/services/time/DateTimeComponent.h"

namespace core {

// The builder of a date-time component.
class DateTimeComponentBuilder final : public ComponentBuilderOf<DateTimeComponent> {};

}  // namespace core
