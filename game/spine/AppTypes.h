#pragma once

namespace project {

// Adds the registrars of every layer (alias registry, asset types, scene-component kinds, blueprint
// entries) before any of them is first used. The executable calls it first thing; tests that start
// the program do the same. Each layer adds its own Use...Types call here.
void UseAppTypes();

}  // namespace project
