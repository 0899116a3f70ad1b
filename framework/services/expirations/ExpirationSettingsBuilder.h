/*
 * Gives ExpirationSettings a builder type of its own; all its behaviour comes from
 * ComponentBuilderOf.
 */
#pragma once

#include "framework/entities/core/ComponentBuilderOf.h"
#include "framework/services/expirations/ExpirationSettings.h"

namespace core {

class ExpirationSettingsBuilder final : public ComponentBuilderOf<ExpirationSettings> {};

}  // namespace core
