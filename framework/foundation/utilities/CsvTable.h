#pragma once

#include <string>
#include <vector>

namespace core {

// A table of text: named columns and rows holding one text per column.
struct CsvTable {
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;
};

}  // namespace core
