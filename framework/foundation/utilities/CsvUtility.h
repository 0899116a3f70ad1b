#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "framework/foundation/utilities/CsvTable.h"

namespace core {

class CsvUtility {
 public:
  // The header line names the columns (split at every comma); each further line is one row, split at
  // the commas outside double-quoted fields, quotes kept; pieces beyond the columns are dropped.
  // A missing file raises FileNotFoundException; an empty file, or a row with fewer pieces than
  // columns, FormatException; a repeated column name DuplicateKeyException. No partial table is given.
  static CsvTable ConvertCsVtoDataTable(const std::filesystem::path& strFilePath);

  // The pieces of one data line: split at each comma followed by an even number of double quotes up
  // to the end of the line.
  static std::vector<std::string> SplitLine(std::string_view line);
};

}  // namespace core
