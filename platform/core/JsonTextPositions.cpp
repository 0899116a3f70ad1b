/*
 * Maps places in JSON text to line numbers, so that a message about a parsed value can name its
 * line. The constructor scans the text once and records a JSON pointer and a 1-based line for each
 * value it meets, in text order; the lookups then search that list. A caller holding a parsed node
 * can first turn it into a pointer and then ask for that pointer's line. Both sides build pointers
 * with the same escaping, which is what makes them comparable as plain strings.
 */
#include "platform/core/JsonTextPositions.h"

#include <cstdint>

namespace platform {

namespace {

// Works in one pass, so the '~' of an inserted escape is not escaped again: "a/b~" becomes
// "a~1b~0".
std::string EscapeToken(const std::string& token) {
  std::string escaped;
  for (const char c : token) {
    if (c == '~')
      escaped += "~0";
    else if (c == '/')
      escaped += "~1";
    else
      escaped += c;
  }
  return escaped;
}

// Each following byte carries six bits under the mark 0x80. For 0x20AC the three bytes are E2 82
// AC.
void AppendUtf8(std::string& out, std::uint32_t point) {
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | (point >> 6));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    out += static_cast<char>(0xE0 | (point >> 12));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (point >> 18));
    out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

// Walks the text without recursion (designer data may nest deeply), recording where each value starts.
class Scanner {
 public:
  Scanner(std::string_view text, std::vector<std::pair<std::string, int>>& values) : text_(text), values_(values) {}

  // For {"a":[1,2]} this records "", "/a", "/a/0" and "/a/1". Text that stops being JSON ends the
  // scan quietly, and the positions found so far remain.
  void Run() {
    std::vector<Open> open;
    std::string pointer;
    while (true) {
      SkipSpace();
      if (AtEnd()) return;
      // A value starts here, at pointer.
      values_.emplace_back(pointer, line_);
      const char c = text_[at_];
      if (c == '{' || c == '[') {
        ++at_;
        open.push_back({pointer, c == '{', 0});
        // With first set, no comma is expected, and an empty container closes at once without
        // recording a child.
        if (!EnterNext(open, pointer, true)) return;
        continue;
      }
      if (c == '"') {
        // The text of a string value is not needed; reading it moves past the closing quote and
        // counts any newlines inside.
        std::string ignored;
        if (!ReadString(ignored)) return;
      } else {
        const std::size_t start = at_;
        while (!AtEnd() && !IsDelimiter(text_[at_])) ++at_;
        // Nothing consumed means that a delimiter such as ',' stands where a value should be.
        if (at_ == start) return;
      }
      if (open.empty() || !EnterNext(open, pointer, false)) return;
    }
  }

 private:
  // An open container: its pointer, whether it is an object, and the next array index.
  struct Open {
    // Kept per container because the shared pointer is overwritten by each child and the next
    // sibling must start from the parent's again.
    std::string pointer;
    bool object;
    std::size_t index;
  };

  // After a value (or just inside a container when first): moves to the next member or element,
  // closing containers that end. False when the text ends or stops being JSON.
  bool EnterNext(std::vector<Open>& open, std::string& pointer, bool first) {
    while (true) {
      SkipSpace();
      if (AtEnd()) return false;
      auto& top = open.back();
      const char close = top.object ? '}' : ']';
      if (text_[at_] == close) {
        ++at_;
        open.pop_back();
        if (open.empty()) return false;
        // The container just closed was itself a value of its parent, so a further sibling there
        // needs a comma.
        first = false;
        continue;
      }
      if (!first) {
        if (text_[at_] != ',') return false;
        ++at_;
        SkipSpace();
      }
      if (top.object) {
        std::string key;
        if (AtEnd() || text_[at_] != '"' || !ReadString(key)) return false;
        SkipSpace();
        if (AtEnd() || text_[at_] != ':') return false;
        ++at_;
        pointer = top.pointer + "/" + EscapeToken(key);
      } else {
        // The index advances after use, so elements count from 0.
        pointer = top.pointer + "/" + std::to_string(top.index++);
      }
      return true;
    }
  }

  bool ReadString(std::string& out) {
    ++at_;
    while (!AtEnd()) {
      const char c = text_[at_++];
      if (c == '"') return true;
      if (c == '\n') ++line_;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (AtEnd()) return false;
      const char escaped = text_[at_++];
      switch (escaped) {
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          std::uint32_t point = 0;
          if (!ReadHex(point)) return false;
          if (point >= 0xD800 && point <= 0xDBFF && at_ + 1 < text_.size() && text_[at_] == '\\' && text_[at_ + 1] == 'u') {
            at_ += 2;
            std::uint32_t low = 0;
            if (!ReadHex(low)) return false;
            point = 0x10000 + ((point - 0xD800) << 10) + (low - 0xDC00);
          }
          AppendUtf8(out, point);
          break;
        }
        default: out += escaped;
      }
    }
    return false;
  }

  // Shifts in four digits, highest first, so the caller must start point at 0.
  bool ReadHex(std::uint32_t& point) {
    for (int i = 0; i < 4; ++i) {
      if (AtEnd()) return false;
      const char c = text_[at_++];
      point <<= 4;
      if (c >= '0' && c <= '9')
        point |= static_cast<std::uint32_t>(c - '0');
      else if (c >= 'a' && c <= 'f')
        point |= static_cast<std::uint32_t>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        point |= static_cast<std::uint32_t>(c - 'A' + 10);
      else
        return false;
    }
    return true;
  }

  void SkipSpace() {
    while (!AtEnd() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\r' || text_[at_] == '\n')) {
      if (text_[at_] == '\n') ++line_;
      ++at_;
    }
  }

  // Ends a number or a word such as true; the characters before it are not checked.
  static bool IsDelimiter(char c) {
    return c == ',' || c == '}' || c == ']' || c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ':' || c == '"' || c == '{' ||
           c == '[';
  }
  bool AtEnd() const { return at_ >= text_.size(); }

  std::string_view text_;
  std::vector<std::pair<std::string, int>>& values_;
  std::size_t at_ = 0;
  int line_ = 1;
};

// Compares addresses, not contents, so equal values elsewhere in the tree do not match. The depth
// limit bounds the recursion: a node at depth 4097 is still compared, but its children are not
// searched.
std::optional<std::string> Find(const nlohmann::json& node, const nlohmann::json* value, const std::string& pointer, int depth) {
  if (&node == value) return pointer;
  if (depth > 4096) return std::nullopt;
  if (node.is_object()) {
    for (const auto& [key, child] : node.items())
      if (auto found = Find(child, value, pointer + "/" + EscapeToken(key), depth + 1)) return found;
  } else if (node.is_array()) {
    for (std::size_t i = 0; i < node.size(); ++i)
      if (auto found = Find(node[i], value, pointer + "/" + std::to_string(i), depth + 1)) return found;
  }
  return std::nullopt;
}

}  // namespace

JsonTextPositions::JsonTextPositions(std::string_view text) {
  // A byte-order mark before the text is allowed, as the parser allows it.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  Scanner(text, values_).Run();
}

// Takes the escaped pointer form; if a key is repeated in the text, the first position recorded is
// the answer.
std::optional<int> JsonTextPositions::LineOf(const std::string& pointer) const {
  for (const auto& [path, line] : values_)
    if (path == pointer) return line;
  return std::nullopt;
}

// Finds the first value in text order, at any depth below prefix, whose own key is the unescaped
// key. The '/' check keeps prefix "/a" from matching "/ab/x".
std::optional<std::pair<std::string, int>> JsonTextPositions::FindKey(const std::string& prefix, const std::string& key) const {
  for (const auto& [path, line] : values_)
    if (path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0 && path[prefix.size()] == '/' && LastToken(path) == key)
      return std::make_pair(path, line);
  return std::nullopt;
}

int JsonTextPositions::LineOfByte(std::string_view text, std::size_t byte) {
  int line = 1;
  for (std::size_t i = 0; i < byte && i < text.size(); ++i)
    if (text[i] == '\n') ++line;
  return line;
}

// The value must point into document itself; a copy of a node is not found. The root gives an
// empty pointer, which differs from no result.
std::optional<std::string> JsonTextPositions::PointerTo(const nlohmann::json& document, const nlohmann::json* value) {
  if (!value) return std::nullopt;
  return Find(document, value, "", 0);
}

std::string JsonTextPositions::PointerToken(const std::string& key) { return EscapeToken(key); }

// The token is cut at the last '/' before unescaping, since an escaped slash must not split it:
// "/x/a~1b" gives "a/b". Decoding in one pass turns "~01" into "~1" and not into "/".
std::string JsonTextPositions::LastToken(const std::string& pointer) {
  const std::size_t slash = pointer.rfind('/');
  const std::string token = slash == std::string::npos ? pointer : pointer.substr(slash + 1);
  std::string unescaped;
  for (std::size_t i = 0; i < token.size(); ++i) {
    if (token[i] == '~' && i + 1 < token.size()) {
      unescaped += token[i + 1] == '1' ? '/' : '~';
      ++i;
    } else {
      unescaped += token[i];
    }
  }
  return unescaped;
}

}  // namespace platform
