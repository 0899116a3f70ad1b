#pragma once

namespace project {

// Adds the spine's classes (and the framework's before them) to the registries; call before the
// type registry is first used.
void UseSpineTypes();

}  // namespace project
