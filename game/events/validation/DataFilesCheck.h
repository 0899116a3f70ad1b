#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace project {

// Every JSON file of the data folder read as text, before any asset is: a file that does not parse is
// one finding with its line and column (the assets in it are then left unread, so nothing cascades
// from it), a key written twice in one object is a finding with its line (the reader would keep the
// later copy silently), and each text key the files use ("localizationKey") is collected with its
// place. Places are "file:line", the file relative to the data folder.
class DataFilesCheck {
 public:
  struct TextKeyUse {
    std::string key;
    std::string where;
  };

  // Reads every *.json file under the folder, in path order.
  explicit DataFilesCheck(const std::filesystem::path& dataFolder);
  DataFilesCheck() = default;

  // One file's text; false when it does not parse.
  bool CheckText(const std::string& text, const std::string& file);

  const std::vector<std::string>& Problems() const { return problems; }
  bool AllParsed() const { return allParsed; }
  const std::vector<TextKeyUse>& TextKeys() const { return textKeys; }

 private:
  void ScanKeys(const std::string& text, const std::string& file);

  std::vector<std::string> problems;
  std::vector<TextKeyUse> textKeys;
  bool allParsed = true;
};

}  // namespace project
