/*
 * Parses each .json file under a folder with nlohmann::json, then scans the text of those that
 * parse a second time by hand. The parse only settles whether the text is valid JSON and its
 * result is dropped, because a parsed object no longer shows repeated keys or line numbers. The
 * scan does no syntax checks of its own and relies on that validity, so it must follow a
 * successful parse. Findings and text keys pile up in the object from one file to the next.
 */
#include "game/events/validation/DataFilesCheck.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

namespace project {

namespace {

constexpr std::string_view TextKeyField = "localizationKey";

// The parser's reason without its own prefix and position ("... column 5: syntax error ...").
std::string Reason(const nlohmann::json::parse_error& error) {
  const std::string what = error.what();
  const std::size_t column = what.find("column ");
  const std::size_t colon = column == std::string::npos ? std::string::npos : what.find(": ", column);
  return colon == std::string::npos ? what : what.substr(colon + 2);
}

// Line and column (from 1) of the byte the parser stopped at.
std::pair<std::size_t, std::size_t> Position(const std::string& text, std::size_t byte) {
  const std::size_t end = std::min(byte == 0 ? 0 : byte - 1, text.size());
  std::size_t line = 1;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < end; ++i)
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  return {line, end - lineStart + 1};
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

}  // namespace

DataFilesCheck::DataFilesCheck(const std::filesystem::path& dataFolder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (auto entry = std::filesystem::recursive_directory_iterator(dataFolder, error); !error && entry != std::filesystem::recursive_directory_iterator();
       entry.increment(error))
    if (entry->is_regular_file() && entry->path().extension() == ".json") files.push_back(entry->path());
  // Directory iteration has no specified order; sorting keeps the findings in the same order from
  // run to run.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) CheckText(ReadFile(file), std::filesystem::relative(file, dataFolder).generic_string());
}

bool DataFilesCheck::CheckText(const std::string& text, const std::string& file) {
  try {
    (void)nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    const auto [line, column] = Position(text, error.byte);
    problems.push_back(file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": the file does not parse: " + Reason(error));
    allParsed = false;
    return false;
  }
  ScanKeys(text, file);
  return true;
}

// Walks the text of a file that parsed: strings (with their escapes), the objects and arrays they sit
// in, and which strings are keys.
void DataFilesCheck::ScanKeys(const std::string& text, const std::string& file) {
  struct Container {
    bool isObject = false;
    bool expectsKey = false;
    std::string lastKey;
    std::set<std::string> keys;
  };
  std::vector<Container> open;
  std::size_t line = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') {
      ++line;
    } else if (c == '{' || c == '[') {
      // An object awaits a key right after its brace. An array never does; it is pushed so that
      // its closing bracket pops the right level.
      open.push_back(Container{c == '{', c == '{', {}, {}});
    } else if (c == '}' || c == ']') {
      if (!open.empty()) open.pop_back();
    } else if (c == ',') {
      if (!open.empty() && open.back().isObject) open.back().expectsKey = true;
    } else if (c == '"') {
      const std::size_t start = i;
      bool escaped = false;
      // A backslash that is itself escaped does not escape what follows, so the quote after two
      // backslashes ends the string. The loop leaves i on the closing quote, and braces or commas
      // inside strings are never taken for structure.
      for (++i; i < text.size() && (escaped || text[i] != '"'); ++i) escaped = !escaped && text[i] == '\\';
      const std::string quoted = text.substr(start, i - start + 1);
      const std::string value =
          quoted.find('\\') == std::string::npos ? quoted.substr(1, quoted.size() - 2) : nlohmann::json::parse(quoted).get<std::string>();
      if (open.empty() || !open.back().isObject) continue;
      Container& object = open.back();
      const std::string where = file + ":" + std::to_string(line);
      if (object.expectsKey) {
        object.expectsKey = false;
        object.lastKey = value;
        if (!object.keys.insert(value).second)
          problems.push_back(where + ": the key '" + value + "' is written twice in one object; the later copy would win");
      } else if (object.lastKey == TextKeyField) {
        textKeys.push_back({value, where});
      }
    }
  }
}

}  // namespace project
