/*
 * Starts SDL_ttf on the first call of Ensure and keeps it until exit.
 */
#include "platform/text/TtfRuntime.h"

#include <SDL_ttf.h>

#include <string>

#include "platform/core/Exceptions.h"

namespace platform {

namespace {

struct Runtime {
  Runtime() {
    if (TTF_Init() != 0) throw InvalidOperationException(std::string("SDL_ttf cannot start: ") + TTF_GetError());
  }
  ~Runtime() { TTF_Quit(); }
};

}  // namespace

// If the constructor throws, the static stays unset, so the next call tries again.
void TtfRuntime::Ensure() { static Runtime runtime; }

}  // namespace platform
