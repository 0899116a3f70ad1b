#pragma once

#include "framework/foundation/registry/TypeRegistry.h"

namespace project {

class DesignerKinds;

// Registers the records of the game effects, restrictions and prerequisites.
void RegisterEventsTypes(core::TypeRegistry& registry);
// The kinds of designer record these libraries define.
void RegisterEventsKinds(DesignerKinds& kinds);
// Adds the events registrars (the alias registry, the record kinds and the shared records' asset
// types), and the life and framework ones, and lets the life mechanics calculate effects by id; call
// before any of them is first used.
void UseEventsTypes();

}  // namespace project
