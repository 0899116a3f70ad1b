#pragma once

#include <string>

namespace core {

// Replaces every occurrence of what (ordinal, left to right, never inside an inserted text); an empty
// what changes nothing.
void ReplaceEveryOccurrence(std::string& text, const std::string& what, const std::string& with);

}  // namespace core
