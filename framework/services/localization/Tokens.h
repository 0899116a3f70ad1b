#pragma once

#include <memory>
#include <vector>

namespace core {

class Token;
// The tokens of a call, first match wins; empty when the caller has none.
using Tokens = std::vector<std::shared_ptr<const Token>>;

}  // namespace core
