/*
 * Holds one drawable size shared by the whole process; SetSize raises smaller values to 1, so
 * neither side becomes zero or negative.
 */
#include "platform/ui/Screen.h"

#include <algorithm>

namespace platform {

namespace {

int width = 1080;
int height = 1920;

}  // namespace

int Screen::Width() { return width; }
int Screen::Height() { return height; }

void Screen::SetSize(int newWidth, int newHeight) {
  width = std::max(newWidth, 1);
  height = std::max(newHeight, 1);
}

}  // namespace platform
