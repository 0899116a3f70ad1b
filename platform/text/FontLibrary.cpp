/*
 * Finds font files by family and style and shares the opened fonts. Get looks in its map first; on
 * a miss, Find tries the file name in each of the Folders, and the opened font is stored under
 * family, style and size.
 */
#include "platform/text/FontLibrary.h"

#include <algorithm>
#include <system_error>

#include "platform/core/Exceptions.h"
#include "platform/engine/Engine.h"
#include "platform/text/TtfRuntime.h"

namespace platform {

FontLibrary::FontLibrary(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {
  // Started before any font, so it stops after the last one is closed.
  TtfRuntime::Ensure();
}

FontLibrary& FontLibrary::Shared() {
  // Built on the first call and kept until the program ends. Only the system folder is fixed here;
  // the flag makes Folders add the engine's data folder.
  static FontLibrary library = [] {
    FontLibrary shared({std::filesystem::path(SystemFontsFolder)});
    shared.followsEngine_ = true;
    return shared;
  }();
  return library;
}

std::string FontLibrary::FileName(std::string_view family, FontStyle style) {
  std::string name;
  for (char c : family)
    if (c != ' ') name.push_back(c);
  if (style == FontStyle::Bold) name += "-Bold";
  return name + ".ttf";
}

std::vector<std::filesystem::path> FontLibrary::Folders() const {
  std::vector<std::filesystem::path> folders;
  // Asked again on each call, so the library can be used before an engine exists and picks up its
  // data folder later. Fonts already opened stay as they are.
  if (followsEngine_ && Engine::Exists() && Engine::Current().Application().HasFolders()) {
    const auto data = Engine::Current().Application().DataPath();
    if (!data.empty()) folders.push_back(data / DataFontsFolder);
  }
  folders.insert(folders.end(), folders_.begin(), folders_.end());
  return folders;
}

std::filesystem::path FontLibrary::Find(std::string_view family, FontStyle style) const {
  const std::string name = FileName(family, style);
  // A family name is no path: only plain file names are looked up.
  if (family.find('/') != std::string_view::npos || family.find("..") != std::string_view::npos) return {};
  for (const auto& folder : Folders()) {
    // With an error code, a missing or unreadable folder counts as not having the file, and the
    // search goes on instead of throwing.
    std::error_code error;
    const auto file = folder / name;
    if (std::filesystem::is_regular_file(file, error)) return file;
  }
  return {};
}

std::shared_ptr<const Font> FontLibrary::Get(std::string_view family, FontStyle style, int pixelSize) {
  // Raised before the key is made, so sizes 0 and 1 share one entry.
  pixelSize = std::max(pixelSize, 1);
  Key key{std::string(family), style, pixelSize};
  if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second;
  const auto file = Find(family, style);
  // A miss is not stored, so a font file added while the program runs is found by the next call.
  if (file.empty()) {
    std::string folders;
    for (const auto& folder : Folders()) folders += (folders.empty() ? "" : ", ") + folder.string();
    throw FileNotFoundException("The font '" + std::string(family) + (style == FontStyle::Bold ? " Bold" : "") +
                                "' (" + FileName(family, style) + ") is in none of: " + folders +
                                ". Install the Debian package fonts-dejavu-core or put the file in the data's fonts folder");
  }
  auto font = std::make_shared<const Font>(file.string(), std::string(family), style, pixelSize);
  fonts_.emplace(std::move(key), font);
  return font;
}

std::shared_ptr<const Font> FontLibrary::GetOrDefault(std::string_view family, FontStyle style, int pixelSize) {
  return Get(family.empty() ? DefaultFamily : family, style, pixelSize);
}

}  // namespace platform
