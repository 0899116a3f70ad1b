#pragma once

#include <memory>
#include <string>
#include <vector>

namespace core {

class Token;
using Tokens = std::vector<std::shared_ptr<const Token>>;

// A placeholder filled into localized texts: every occurrence of its key is replaced by its text.
class Token {
 public:
  virtual ~Token() = default;
  virtual std::string Key() const = 0;
  virtual std::string Localize(const Tokens& tokens) const = 0;
};

}  // namespace core
