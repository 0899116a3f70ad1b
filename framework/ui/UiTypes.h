#pragma once

namespace core {

// Adds the UI framework's registrars, and the services', to the alias registry, the asset types and
// the scene-component kinds; call before any of them is first used.
void UseUiTypes();

}  // namespace core
