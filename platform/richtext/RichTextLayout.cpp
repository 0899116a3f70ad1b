/*
 * Breaks styled runs into positioned lines in two passes. The first pass cuts the runs into
 * tokens: words, blanks, soft hyphens and line feeds. The second places the words one after
 * another and holds blanks and soft hyphens back until the next word shows whether the line goes
 * on. Measuring goes through the metrics interface, so positions are in the units it answers in.
 */
#include "platform/richtext/RichTextLayout.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/richtext/RichTextParser.h"
#include "platform/text/Utf8.h"

namespace platform {

namespace {

constexpr std::string_view SoftHyphen = "\u00AD";

// A piece of a word: text without breaks in one style, or a sprite.
struct Fragment {
  std::string text;
  RichTextStyle style;
  int sprite = RichTextRun::NoSprite;
};

// The kind decides what may happen at this point of a line: a break is possible at Blanks and
// SoftHyphen, forced at LineFeed, and within a Word made only when it is wider than the room of a
// line.
enum class TokenKind { Word, Blanks, SoftHyphen, LineFeed };

struct Token {
  TokenKind kind;
  std::vector<Fragment> fragments;  // a word's pieces, or the blanks
};

// Neighbouring pieces of a word gather in one token even when they come from different runs, so a
// style change or a sprite inside a word gives no place to break. Run moves the tokens out, so an
// instance serves one call.
class Tokenizer {
 public:
  std::vector<Token> Run(const std::vector<RichTextRun>& runs) {
    for (const auto& run : runs) {
      if (run.IsSprite()) {
        WordFragment({"", run.style, run.sprite});
        continue;
      }
      Split(run);
    }
    return std::move(tokens_);
  }

 private:
  void Split(const RichTextRun& run) {
    const std::string_view text = run.text;
    std::size_t start = 0;
    std::size_t position = 0;
    const auto flushWord = [&](std::size_t end) {
      if (end > start) WordFragment({std::string(text.substr(start, end - start)), run.style, RichTextRun::NoSprite});
    };
    while (position < text.size()) {
      const char c = text[position];
      if (c == ' ' || c == '\n' || c == '\r') {
        flushWord(position);
        if (c == ' ') {
          AddBlank(run.style);
        } else if (c == '\n') {
          // A carriage return gets no token of its own, so "\r\n" counts as one line feed.
          tokens_.push_back({TokenKind::LineFeed, {}});
        }
        start = ++position;
        continue;
      }
      // The position moves by whole code points, so this compares at the start of a character and
      // not in its middle.
      if (text.substr(position).starts_with(SoftHyphen)) {
        flushWord(position);
        // One empty fragment carries the style, which the line builder reads with front().
        tokens_.push_back({TokenKind::SoftHyphen, {{"", run.style, RichTextRun::NoSprite}}});
        position += SoftHyphen.size();
        start = position;
        continue;
      }
      position += Utf8::CodePointLength(text, position);
    }
    flushWord(text.size());
  }

  void WordFragment(Fragment fragment) {
    if (tokens_.empty() || tokens_.back().kind != TokenKind::Word) tokens_.push_back({TokenKind::Word, {}});
    tokens_.back().fragments.push_back(std::move(fragment));
  }

  void AddBlank(const RichTextStyle& style) {
    if (tokens_.empty() || tokens_.back().kind != TokenKind::Blanks) tokens_.push_back({TokenKind::Blanks, {}});
    auto& blanks = tokens_.back().fragments;
    // Blanks of one style grow a single fragment; a new style starts another in the same token, as
    // the widths may differ.
    if (!blanks.empty() && blanks.back().style == style) {
      blanks.back().text += ' ';
      return;
    }
    blanks.push_back({" ", style, RichTextRun::NoSprite});
  }

  std::vector<Token> tokens_;
};

// Keeps one open line, with x_ as its right edge, and closes it into the block. Run moves the
// block out, so an instance serves one call.
class LineBuilder {
 public:
  LineBuilder(float maxWidth, IRichTextMetrics& metrics, RichTextStyle baseStyle)
      : maxWidth_(maxWidth), metrics_(metrics), baseStyle_(std::move(baseStyle)) {}

  RichTextBlock Run(const std::vector<Token>& tokens) {
    bool paragraphStart = true;
    for (const auto& token : tokens) {
      switch (token.kind) {
        case TokenKind::LineFeed:
          FinishLine();
          // Blanks still waiting here stood at the end of the line and are dropped, so they add
          // nothing to its width.
          pendingBlanks_.clear();
          pendingHyphen_.reset();
          paragraphStart = true;
          break;
        case TokenKind::Blanks:
          // Blanks that open a paragraph are kept; others only show between two words of one line.
          if (paragraphStart) {
            for (const auto& blank : token.fragments) Place(blank);
          } else {
            pendingBlanks_.insert(pendingBlanks_.end(), token.fragments.begin(), token.fragments.end());
          }
          break;
        case TokenKind::SoftHyphen:
          pendingHyphen_ = token.fragments.front().style;
          break;
        case TokenKind::Word:
          PlaceWord(token.fragments);
          paragraphStart = false;
          break;
      }
    }
    // The last line has no line feed to close it. This also gives an empty text its one line, and
    // "a\n" a second, empty one.
    FinishLine();
    block_.width = 0;
    for (const auto& line : block_.lines) block_.width = std::max(block_.width, line.width);
    return std::move(block_);
  }

 private:
  float Measure(const Fragment& fragment) {
    if (fragment.sprite != RichTextRun::NoSprite) return metrics_.SpriteSize(fragment.style);
    return metrics_.Width(fragment.style, fragment.text);
  }

  float WidthOf(const std::vector<Fragment>& fragments) {
    float width = 0;
    for (const auto& fragment : fragments) width += Measure(fragment);
    return width;
  }

  // A width of zero or less turns wrapping off, and then just line feeds end lines.
  bool Wraps() const { return maxWidth_ > 0; }

  void PlaceWord(const std::vector<Fragment>& word) {
    const float blanks = WidthOf(pendingBlanks_);
    std::vector<float> widths;
    widths.reserve(word.size());
    float width = 0;
    for (const auto& fragment : word) {
      widths.push_back(Measure(fragment));
      width += widths.back();
    }
    // With a maximum of 100, x_ at 60 and blanks of 5, a word of 35 ends at 100 and stays, while
    // one of 40 would reach 105 and starts a new line. An empty line is not closed here, as that
    // would leave a blank line above the word.
    if (!line_.pieces.empty() && Wraps() && x_ + blanks + width > maxWidth_) {
      if (pendingHyphen_) Place({"-", *pendingHyphen_, RichTextRun::NoSprite});
      FinishLine();
    } else {
      for (const auto& blank : pendingBlanks_) Place(blank);
    }
    pendingBlanks_.clear();
    pendingHyphen_.reset();
    // After a break x_ is 0, so this holds for a word wider than a whole line.
    if (Wraps() && x_ + width > maxWidth_) {
      CutWord(word);
      return;
    }
    for (std::size_t i = 0; i < word.size(); ++i) Place(word[i], widths[i]);
  }

  // Code point by code point, at least one per line.
  void CutWord(const std::vector<Fragment>& word) {
    for (const auto& fragment : word) {
      if (fragment.sprite != RichTextRun::NoSprite) {
        if (!line_.pieces.empty() && x_ + Measure(fragment) > maxWidth_) FinishLine();
        Place(fragment);
        continue;
      }
      std::size_t start = 0;
      std::size_t end = 0;
      while (end < fragment.text.size()) {
        const std::size_t next = end + Utf8::CodePointLength(fragment.text, end);
        const float width = metrics_.Width(fragment.style, std::string_view(fragment.text).substr(start, next - start));
        // With a maximum of 25 and characters 10 wide, "abcde" becomes "ab", "cd" and "e". The
        // second half of the condition lets a character wider than the line through when the line
        // is empty; without it the loop would close empty lines forever. After a break the same
        // character is measured again.
        if (x_ + width > maxWidth_ && (end > start || !line_.pieces.empty())) {
          if (end > start) Place({fragment.text.substr(start, end - start), fragment.style, RichTextRun::NoSprite});
          FinishLine();
          start = end;
          continue;
        }
        end = next;
      }
      // The rest stays on the open line, so the next fragment or word can follow it.
      if (end > start) Place({fragment.text.substr(start, end - start), fragment.style, RichTextRun::NoSprite});
    }
  }

  void Place(const Fragment& fragment) { Place(fragment, Measure(fragment)); }

  void Place(const Fragment& fragment, float width) {
    // Text joins the previous piece when the styles are equal; a sprite gets a piece of its own.
    if (fragment.sprite == RichTextRun::NoSprite && !line_.pieces.empty()) {
      auto& last = line_.pieces.back();
      if (!last.IsSprite() && last.style == fragment.style) {
        // The widths add up: kerning across the join of two words is left out, which keeps measuring
        // linear in the length of the line.
        last.text += fragment.text;
        last.width += width;
        x_ = last.x + last.width;
        return;
      }
    }
    RichTextPiece piece{fragment.text, fragment.style, fragment.sprite, x_, width};
    x_ += piece.width;
    line_.pieces.push_back(std::move(piece));
  }

  void FinishLine() {
    float height = 0;
    float ascent = 0;
    for (const auto& piece : line_.pieces) {
      height = std::max(height, metrics_.LineHeight(piece.style));
      ascent = std::max(ascent, metrics_.Ascent(piece.style));
    }
    // Without pieces there is nothing to take a height from, so the base style gives the line its
    // height.
    if (line_.pieces.empty()) {
      height = metrics_.LineHeight(baseStyle_);
      ascent = metrics_.Ascent(baseStyle_);
    }
    line_.width = x_;
    line_.height = height;
    line_.ascent = ascent;
    // The block's height so far is the top of this line, so it has to be read before the new
    // height is added.
    line_.top = block_.height;
    block_.height += height;
    block_.lines.push_back(std::move(line_));
    line_ = {};
    x_ = 0;
  }

  float maxWidth_;
  IRichTextMetrics& metrics_;
  RichTextStyle baseStyle_;
  RichTextBlock block_;
  RichTextLine line_;
  float x_ = 0;
  std::vector<Fragment> pendingBlanks_;
  std::optional<RichTextStyle> pendingHyphen_;
};

}  // namespace

RichTextBlock RichTextLayout::Layout(const std::vector<RichTextRun>& runs, float maxWidth, IRichTextMetrics& metrics) {
  const auto tokens = Tokenizer().Run(runs);
  // The base style is the default one, so an empty line has the height of the text's own font even
  // inside a size or font tag.
  return LineBuilder(maxWidth, metrics, RichTextStyle{}).Run(tokens);
}

RichTextBlock RichTextLayout::Layout(std::string_view richText, float maxWidth, IRichTextMetrics& metrics) {
  return Layout(RichTextParser::Parse(richText), maxWidth, metrics);
}

// Runs the whole layout and keeps just the height, so it costs as much as Layout.
float RichTextLayout::PreferredHeight(std::string_view richText, float width, IRichTextMetrics& metrics) {
  return Layout(richText, width, metrics).height;
}

}  // namespace platform
