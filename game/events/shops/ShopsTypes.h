/*
 * Declares the shop registrations with forward declarations only, so callers need not include the
 * shop classes.
 */
#pragma once

namespace core {
class ComponentBuilderKinds;
class TypeRegistry;
}  // namespace core

namespace project {

void RegisterShopsTypes(core::TypeRegistry& registry);
void RegisterShopsBuilders(core::ComponentBuilderKinds& kinds);

}  // namespace project
