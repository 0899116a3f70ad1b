#pragma once

namespace project {

// Adds the game screens' scene-component kinds (the splash components, the loading panel, the consent
// screen and the start menu). The screens stand on the spine, so the executable adds this after
// UseAppTypes.
void UseScreensTypes();

}  // namespace project
