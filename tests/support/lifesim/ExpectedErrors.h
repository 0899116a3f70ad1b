#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace project::lifesim {

// The errors a life of the pack may log, each with the reason it is expected there. Any other error
// logged by a seeded life fails the whole-life tests.
class ExpectedErrors {
 public:
  struct Entry {
    // The error's text starts with this.
    std::string_view start;
    std::string_view why;
  };

  static const std::vector<Entry>& Entries();
  // The errors no entry explains, in order.
  static std::vector<std::string> Unexplained(const std::vector<std::string>& errors);
};

}  // namespace project::lifesim
