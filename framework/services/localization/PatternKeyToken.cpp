/*
 * Forwards to the static Localization lookup, passing the caller's tokens on unchanged.
 */
#include "framework/services/localization/PatternKeyToken.h"

#include "framework/services/localization/Localization.h"

namespace core {

std::string PatternKeyToken::Localize(const Tokens& tokens) const { return Localization::Localize(patternKey, tokens); }

}  // namespace core
