#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/text/Font.h"
#include "platform/text/FontStyle.h"

namespace platform {

// The fonts, named by family ("DejaVu Sans") and style, each opened once per pixel size and shared.
// A family's file is its name without blanks, "-Bold" for the bold face: "DejaVuSans-Bold.ttf".
// Files are looked for in the folders in order: the data folder's "fonts" first, then the system's.
class FontLibrary {
 public:
  static constexpr std::string_view DefaultFamily = "DejaVu Sans";
  static constexpr std::string_view DataFontsFolder = "fonts";
  static constexpr std::string_view SystemFontsFolder = "/usr/share/fonts/truetype/dejavu";

  explicit FontLibrary(std::vector<std::filesystem::path> folders);

  // The library of the running program: the running engine's data folder (while an engine exists)
  // before the system font folder.
  static FontLibrary& Shared();

  // Raises FileNotFoundException, naming the family, the file and every folder looked in, when no
  // folder has the face. Sizes below 1 count as 1.
  std::shared_ptr<const Font> Get(std::string_view family, FontStyle style, int pixelSize);
  // The default family when the family is empty.
  std::shared_ptr<const Font> GetOrDefault(std::string_view family, FontStyle style, int pixelSize);

  static std::string FileName(std::string_view family, FontStyle style);
  // The file of the face, or nothing when no folder has it.
  std::filesystem::path Find(std::string_view family, FontStyle style) const;

  // The folders looked in, in order.
  std::vector<std::filesystem::path> Folders() const;

 private:
  using Key = std::tuple<std::string, FontStyle, int>;

  std::vector<std::filesystem::path> folders_;
  bool followsEngine_ = false;
  std::map<Key, std::shared_ptr<const Font>> fonts_;
};

}  // namespace platform
