/*
 * Reads a file whole, cuts it into lines, then cuts each line into fields, with the first line as
 * the header. Lines are cut before quotes are looked at, so a quoted field cannot span two lines.
 * The table is a local value returned only after the last row passes, so an exception leaves the
 * caller with nothing half filled.
 */
#include "framework/foundation/utilities/CsvUtility.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/Exceptions.h"
#include "platform/core/FileSystem.h"

namespace core {

namespace {

// Lines end at "\r\n", "\n" or "\r"; a last line break ends the last line and starts no other.
std::vector<std::string_view> LinesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    // "\r\n" is stepped over as one break, or it would add an empty line: "a\r\nb\n" gives "a" and
    // "b".
    start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
  return lines;
}

std::vector<std::string> SplitAtEveryComma(std::string_view line) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t at = line.find(','); at != std::string_view::npos; at = line.find(',', start)) {
    pieces.emplace_back(line.substr(start, at - start));
    start = at + 1;
  }
  pieces.emplace_back(line.substr(start));
  return pieces;
}

}  // namespace

std::vector<std::string> CsvUtility::SplitLine(std::string_view line) {
  // Starts at the line's total and drops at each quote, so it holds the quotes still ahead; an odd
  // number means the comma is inside a quoted field. In a,"b,c",d the commas see 2, 1 and 0 quotes
  // ahead, so the middle one stays and the pieces are a, "b,c" and d.
  std::size_t quotesAfter = static_cast<std::size_t>(std::count(line.begin(), line.end(), '"'));
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t at = 0; at < line.size(); ++at) {
    if (line[at] == '"') {
      --quotesAfter;
    } else if (line[at] == ',' && quotesAfter % 2 == 0) {
      pieces.emplace_back(line.substr(start, at - start));
      start = at + 1;
    }
  }
  pieces.emplace_back(line.substr(start));
  return pieces;
}

CsvTable CsvUtility::ConvertCsVtoDataTable(const std::filesystem::path& strFilePath) {
  const std::vector<std::uint8_t> bytes = platform::FileSystem::ReadAllBytes(strFilePath);
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // The UTF-8 byte order mark would otherwise become part of the first column's name.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  // The lines are views into bytes, which must stay alive and unchanged until the rows are built.
  const std::vector<std::string_view> lines = LinesOf(text);
  if (lines.empty()) throw platform::FormatException(fmt::format("'{}' has no header line", strFilePath.string()));

  CsvTable table;
  table.columns = SplitAtEveryComma(lines.front());
  // Each name is searched for only among those before it: with a,b,a the third is found at index 0
  // and raises.
  for (std::size_t i = 0; i < table.columns.size(); ++i)
    if (std::find(table.columns.begin(), table.columns.begin() + static_cast<std::ptrdiff_t>(i), table.columns[i]) !=
        table.columns.begin() + static_cast<std::ptrdiff_t>(i))
      throw platform::DuplicateKeyException(
          fmt::format("A column named '{}' already belongs to this table", table.columns[i]));

  for (std::size_t lineIndex = 1; lineIndex < lines.size(); ++lineIndex) {
    // A blank line gives one empty piece, which is enough only for a table of one column.
    std::vector<std::string> pieces = SplitLine(lines[lineIndex]);
    if (pieces.size() < table.columns.size())
      throw platform::FormatException(fmt::format("Line {} of '{}' has {} fields for {} columns", lineIndex + 1,
                                                  strFilePath.string(), pieces.size(), table.columns.size()));
    pieces.resize(table.columns.size());
    table.rows.push_back(std::move(pieces));
  }
  return table;
}

}  // namespace core
