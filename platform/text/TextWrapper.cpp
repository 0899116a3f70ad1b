/*
 * Breaks text into lines no wider than a limit, using a measuring function so that the rules do
 * not depend on a font. Wrap splits at newlines, WrapParagraph fills lines word by word, and
 * CutWord splits a word too wide for a line of its own.
 */
#include "platform/text/TextWrapper.h"

#include <algorithm>
#include <string>

#include "platform/text/Utf8.h"

namespace platform {

namespace {

// The last piece goes to rest and not to lines, so the following words can join it. At 10 per
// letter and a limit of 30, "abcdefgh" adds "abc" and "def" and leaves "gh".
void CutWord(std::string_view word, float maxWidth, const TextWrapper::Measure& measure, std::vector<TextLine>& lines,
             std::string& rest) {
  // Longest prefixes that fit, each at least one code point.
  while (!word.empty()) {
    std::size_t end = Utf8::CodePointLength(word, 0);
    while (end < word.size()) {
      const std::size_t next = end + Utf8::CodePointLength(word, end);
      if (measure(word.substr(0, next)) > maxWidth) break;
      end = next;
    }
    if (end == word.size()) {
      rest.assign(word);
      return;
    }
    lines.push_back({std::string(word.substr(0, end)), measure(word.substr(0, end))});
    word.remove_prefix(end);
  }
}

void WrapParagraph(std::string_view paragraph, float maxWidth, const TextWrapper::Measure& measure,
                   std::vector<TextLine>& lines) {
  // No limit to wrap at: the paragraph stays one line.
  if (maxWidth <= 0) {
    lines.push_back({std::string(paragraph), measure(paragraph)});
    return;
  }
  std::string line;
  std::size_t position = 0;
  while (position < paragraph.size()) {
    // At the last word the search finds nothing, and min turns that into the paragraph's end.
    const std::size_t wordEnd = std::min(paragraph.find(' ', position), paragraph.size());
    const std::size_t blanksEnd = std::min(paragraph.find_first_not_of(' ', wordEnd), paragraph.size());
    const std::string_view word = paragraph.substr(position, wordEnd - position);
    const std::string_view blanks = paragraph.substr(wordEnd, blanksEnd - wordEnd);
    std::string candidate = line + std::string(word);
    if (line.empty() || measure(candidate) <= maxWidth) {
      line = std::move(candidate);
    } else {
      // Break before the word: the blanks that ended the line go with the break.
      while (!line.empty() && line.back() == ' ') line.pop_back();
      lines.push_back({line, measure(line)});
      line.assign(word);
    }
    // Only a word standing alone can be too wide here, since a longer line was measured before it
    // was accepted.
    if (measure(line) > maxWidth) {
      std::string rest;
      CutWord(line, maxWidth, measure, lines, rest);
      line = std::move(rest);
    }
    // Blanks are added unmeasured and may pass the limit; they are trimmed if the line breaks
    // there.
    line += blanks;
    position = blanksEnd;
  }
  while (!line.empty() && line.back() == ' ' && measure(line) > maxWidth) line.pop_back();
  // Added even when empty, so a blank paragraph keeps its line: "a\n" gives "a" and an empty line.
  lines.push_back({line, measure(line)});
}

}  // namespace

std::vector<TextLine> TextWrapper::Wrap(std::string_view text, float maxWidth, const Measure& measure) {
  std::vector<TextLine> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    std::string_view paragraph = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // Drops the carriage return of a Windows line ending, so it is neither measured nor drawn.
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    WrapParagraph(paragraph, maxWidth, measure, lines);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

std::vector<TextLine> TextWrapper::Wrap(std::string_view text, float maxWidth, const Font& font) {
  return Wrap(text, maxWidth, [&font](std::string_view part) { return font.Width(part); });
}

// The width can exceed the limit when a single code point is wider than it.
TextBlock TextWrapper::Layout(std::string_view text, float maxWidth, const Font& font) {
  TextBlock block;
  block.lines = Wrap(text, maxWidth, font);
  block.lineHeight = font.LineHeight();
  for (const auto& line : block.lines) block.width = std::max(block.width, line.width);
  block.height = block.lineHeight * static_cast<float>(block.lines.size());
  return block;
}

}  // namespace platform
