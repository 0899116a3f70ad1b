/*
 * Sorts logged errors into those a table accounts for and those it does not, matching on how the
 * text begins.
 */
#include "tests/support/lifesim/ExpectedErrors.h"

#include <algorithm>

namespace project::lifesim {

const std::vector<ExpectedErrors::Entry>& ExpectedErrors::Entries() {
  // While the table has no entries, each error passed in comes back as unexplained.
  static const std::vector<Entry> entries = {};
  return entries;
}

std::vector<std::string> ExpectedErrors::Unexplained(const std::vector<std::string>& errors) {
  std::vector<std::string> unexplained;
  for (const std::string& error : errors)
    if (std::none_of(Entries().begin(), Entries().end(), [&](const Entry& entry) { return error.rfind(entry.start, 0) == 0; }))
      unexplained.push_back(error);
  return unexplained;
}

}  // namespace project::lifesim
