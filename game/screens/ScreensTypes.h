#pragma once

namespace project {

// Adds the game screens' scene-component kinds (the splash components, the loading panel, the consent
// screen, the start menu, the notification stack and its panels) and lets the stack show the game
// events. The screens stand on the spine, so the executable adds this after UseAppTypes.
void UseScreensTypes();

}  // namespace project
