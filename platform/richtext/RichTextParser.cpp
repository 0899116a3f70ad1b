/*
 * Scans text for tags and cuts it into runs of one style. Plain text gathers in a pending buffer;
 * a tag that changes the style first flushes the buffer as a run in the old style, then alters the
 * stacks and counters from which the next run's style is made. What is not recognised as a tag
 * goes back into the buffer as written.
 */
#include "platform/richtext/RichTextParser.h"

#include <charconv>
#include <optional>
#include <string>

namespace platform {

namespace {

// The whole text has to be a number that fits an int: "12x", " 12", "+12" and an empty text give
// nothing. A minus sign is accepted, so callers check the range.
std::optional<int> ParseInteger(std::string_view text) {
  int value = 0;
  const auto* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
  return value;
}

// "80" gives 128; "8" and "8g" give nothing, the first for its length and the second for the
// character left over.
std::optional<int> ParseHexByte(std::string_view text) {
  int value = 0;
  const auto* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, 16);
  if (error != std::errc() || stop != end || text.size() != 2) return std::nullopt;
  return value;
}

std::optional<Color> ParseHexColor(std::string_view text) {
  if (text.size() != 7 && text.size() != 9) return std::nullopt;
  if (text[0] != '#') return std::nullopt;
  // Alpha starts at 255, so "#FF8000", which fills three channels, is opaque; nine characters fill
  // the fourth as well.
  int channels[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    const auto byte = ParseHexByte(text.substr(1 + i * 2, 2));
    if (!byte) return std::nullopt;
    channels[i] = *byte;
  }
  return Color{channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f};
}

// A value between double quotation marks at the start of the text; the rest follows it.
std::optional<std::string_view> TakeQuoted(std::string_view& text) {
  // There are no escapes, so a value ends at the next quotation mark. The text is moved on only on
  // success: from "A" material="B" the value is A, and the rest begins with the space before
  // material.
  if (text.size() < 2 || text[0] != '"') return std::nullopt;
  const std::size_t close = text.find('"', 1);
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view value = text.substr(1, close - 1);
  text.remove_prefix(close + 1);
  return value;
}

// Latin and Cyrillic capitals in UTF-8 to small letters; every other character stays as it is.
void ToLower(std::string& text) {
  // Letters are replaced in place and keep their number of bytes, so the length of the text does
  // not change.
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 'A' && byte <= 'Z') {
      text[i] = static_cast<char>(byte - 'A' + 'a');
    } else if ((byte == 0xD0 || byte == 0xD1) && i + 1 < text.size()) {
      // U+0400..U+042F: Ѐ..Я, two bytes D0 80..D0 AF.
      const auto next = static_cast<unsigned char>(text[i + 1]);
      if (byte == 0xD0 && next >= 0x80 && next <= 0x8F) {
        text[i] = static_cast<char>(0xD1);  // Ѐ..Џ -> ѐ..џ (D1 90..D1 9F)
        text[i + 1] = static_cast<char>(next + 0x10);
      } else if (byte == 0xD0 && next >= 0x90 && next <= 0x9F) {
        text[i + 1] = static_cast<char>(next + 0x20);  // А..П -> а..п (D0 B0..D0 BF)
      } else if (byte == 0xD0 && next >= 0xA0 && next <= 0xAF) {
        text[i] = static_cast<char>(0xD1);  // Р..Я -> р..я (D1 80..D1 8F)
        text[i + 1] = static_cast<char>(next - 0x20);
      }
      ++i;
    }
  }
}

class Parser {
 public:
  std::vector<RichTextRun> Run(std::string_view text) {
    std::size_t position = 0;
    while (position < text.size()) {
      const std::size_t open = text.find('<', position);
      // Without a complete pair of brackets ahead there can be no more tags, and the rest is added
      // as text after the loop.
      if (open == std::string_view::npos) break;
      const std::size_t close = text.find('>', open + 1);
      if (close == std::string_view::npos) break;
      const std::string_view body = text.substr(open + 1, close - open - 1);
      // A second '<' before the '>' means the first one was plain text.
      const std::size_t inner = body.find('<');
      // In "a < b <s>" the first "<" is at 2 and the inner one at 6: "a < b " goes to the buffer
      // and the scan starts again at 6, where <s> is found.
      if (inner != std::string_view::npos) {
        pending_.append(text.substr(position, open + 1 + inner - position));
        position = open + 1 + inner;
        continue;
      }
      // The text before the tag has to be in the buffer before ApplyTag runs, because the tag may
      // flush it in the style that held there.
      pending_.append(text.substr(position, open - position));
      if (!ApplyTag(body)) pending_.append(text.substr(open, close - open + 1));
      position = close + 1;
    }
    pending_.append(text.substr(position));
    Flush();
    return std::move(runs_);
  }

 private:
  // Builds the style from the innermost open tag of each kind; a kind with nothing open keeps its
  // default.
  RichTextStyle Current() const {
    RichTextStyle style;
    if (!colors_.empty()) style.color = colors_.back();
    style.alpha = alpha_;
    style.strike = strikes_ > 0;
    style.bold = bolds_ > 0;
    if (!fonts_.empty()) {
      style.font = fonts_.back().name;
      style.material = fonts_.back().material;
    }
    if (!sizes_.empty()) {
      style.size = sizes_.back().size;
      style.sizePercent = sizes_.back().percent;
    }
    return style;
  }

  void Flush() {
    // Tags next to each other flush an empty buffer, which adds no empty run.
    if (pending_.empty()) return;
    // The lowercase tags flush too, so one setting holds for the whole buffer.
    if (lowercase_ > 0) ToLower(pending_);
    RichTextRun run{std::move(pending_), Current(), RichTextRun::NoSprite};
    pending_.clear();
    // Tags that leave the style as it was do not split the text: "a<s></s>b" gives the single run
    // "ab".
    if (!runs_.empty() && !runs_.back().IsSprite() && runs_.back().style == run.style) {
      runs_.back().text += run.text;
      return;
    }
    runs_.push_back(std::move(run));
  }

  // Changes the style by the tag; false when it is not one of ours (it then stays text).
  bool ApplyTag(std::string_view tag) {
    // Names are compared exactly, capitals included. A tag with a value is checked before anything
    // is flushed or changed, so a refused one leaves the state alone and its text joins the run
    // around it.
    if (tag == "/color") return Pop(colors_);
    if (tag == "s") return Change([this] { ++strikes_; });
    if (tag == "/s") return Change([this] { strikes_ = strikes_ > 0 ? strikes_ - 1 : 0; });
    if (tag == "b") return Change([this] { ++bolds_; });
    if (tag == "/b") return Change([this] { bolds_ = bolds_ > 0 ? bolds_ - 1 : 0; });
    if (tag == "/font") return Pop(fonts_);
    if (tag == "/size") return Pop(sizes_);
    if (tag == "lt") {
      // Goes straight to the buffer, which is not scanned again, so this "<" cannot open a tag.
      pending_.push_back('<');
      return true;
    }
    if (tag == "lowercase") return Change([this] { ++lowercase_; });
    if (tag == "/lowercase") return Change([this] { lowercase_ = lowercase_ > 0 ? lowercase_ - 1 : 0; });
    if (tag.starts_with("sprite=")) {
      const auto index = ParseInteger(tag.substr(7));
      if (!index || *index < 0) return false;
      // The text before the sprite becomes a run first, or it would come out after it.
      Flush();
      runs_.push_back({"", Current(), *index});
      return true;
    }
    if (tag.starts_with("color=")) {
      const auto color = ParseHexColor(tag.substr(6));
      if (!color) return false;
      return Change([this, color] { colors_.push_back(*color); });
    }
    if (tag.starts_with("alpha=#")) {
      const auto byte = ParseHexByte(tag.substr(7));
      if (!byte) return false;
      // Replaces the value, with no stack behind it: "80" sets 128 / 255, about 0.5, until another
      // alpha tag.
      return Change([this, byte] { alpha_ = *byte / 255.0f; });
    }
    // Tested before the plain size, whose prefix it shares; there the percent sign would make the
    // number fail.
    if (tag.starts_with("size=") && tag.ends_with("%")) {
      const auto percent = ParseInteger(tag.substr(5, tag.size() - 6));
      if (!percent || *percent <= 0) return false;
      // Relative to the size around it, itself perhaps relative.
      return Change([this, percent] {
        // <size=40><size=50%><size=50%> pushes {40, 100}, {40, 50} and {40, 25}. The product is
        // formed in long long before the division, which drops any fraction.
        const SizeTag around = sizes_.empty() ? SizeTag{} : sizes_.back();
        sizes_.push_back({around.size, static_cast<int>(static_cast<long long>(around.percent) * *percent / 100)});
      });
    }
    if (tag.starts_with("size=")) {
      const auto size = ParseInteger(tag.substr(5));
      if (!size || *size <= 0) return false;
      return Change([this, size] { sizes_.push_back({*size, 100}); });
    }
    // After the quoted name comes either the end of the tag or exactly " material=" with a quoted
    // value; anything further makes the whole tag plain text.
    if (tag.starts_with("font=")) {
      std::string_view rest = tag.substr(5);
      const auto name = TakeQuoted(rest);
      if (!name) return false;
      std::string_view material;
      if (!rest.empty()) {
        if (!rest.starts_with(" material=")) return false;
        rest.remove_prefix(10);
        const auto quoted = TakeQuoted(rest);
        if (!quoted || !rest.empty()) return false;
        material = *quoted;
      }
      return Change([this, name, material] { fonts_.push_back({std::string(*name), std::string(material)}); });
    }
    return false;
  }

  template <class Action>
  bool Change(Action action) {
    Flush();
    action();
    return true;
  }

  // Returns true even with nothing open, so a stray closing tag disappears from the text.
  template <class Stack>
  bool Pop(Stack& stack) {
    Flush();
    if (!stack.empty()) stack.pop_back();
    return true;
  }

  // A size of 0 means no absolute size is open, so the percentage applies to the text's own size.
  struct SizeTag {
    int size = 0;
    int percent = 100;
  };

  struct FontTag {
    std::string name;
    std::string material;
  };

  std::vector<RichTextRun> runs_;
  std::string pending_;
  std::vector<Color> colors_;
  std::vector<FontTag> fonts_;
  std::vector<SizeTag> sizes_;
  // Counters are enough where a tag has no value: after <s><s></s> one is still open and the text
  // stays struck.
  int strikes_ = 0;
  int bolds_ = 0;
  int lowercase_ = 0;
  float alpha_ = 1;
};

}  // namespace

// Each call has its own Parser, so tags left open in one text do not reach the next.
std::vector<RichTextRun> RichTextParser::Parse(std::string_view text) { return Parser().Run(text); }

std::string RichTextParser::PlainText(std::string_view text) {
  std::string plain;
  // The text has been through the tags' effects: lowercase is applied and <lt> is "<" again. A
  // sprite run has empty text and adds nothing.
  for (const auto& run : Parse(text)) plain += run.text;
  return plain;
}

// "<b>" becomes "<lt>b>", which Parse reads back as "<b>"; a ">" needs no change, since without a
// "<" before it no tag begins.
std::string RichTextParser::Escape(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    if (c == '<')
      escaped += "<lt>";
    else
      escaped.push_back(c);
  }
  return escaped;
}

}  // namespace platform
