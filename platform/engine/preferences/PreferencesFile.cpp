/*
 * Reads preferences from JSON bytes so that one bad value costs only itself, and writes them back
 * in the same layout. Read first makes the bytes well-formed UTF-8, then lets the parser feed the
 * Collector event by event. The Collector tracks its depth and current section, stores fitting
 * values and notes problems for what it skips; a parse error keeps what came before it. Read then
 * drops a last number that the file's end may have cut. Write is the counterpart, with non-finite
 * reals as text.
 */
#include "platform/engine/preferences/PreferencesFile.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

namespace platform {

namespace {

// The bytes as UTF-8, each byte that does not start a well-formed sequence replaced by U+FFFD.
std::string AsUtf8(std::span<const std::uint8_t> bytes, bool& replaced) {
  static constexpr char Replacement[] = "\xEF\xBF\xBD";
  std::string text;
  text.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::uint8_t lead = bytes[i];
    std::size_t length = 0;
    std::uint32_t lowest = 0;
    // Bytes that start no sequence keep length 0 and fail below: stray continuation bytes 80 to
    // BF, C0 and C1, which could only start overlong forms, and F5 upward, which would pass
    // U+10FFFF.
    if (lead < 0x80)
      length = 1;
    else if (lead >= 0xC2 && lead <= 0xDF)
      length = 2, lowest = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF)
      length = 3, lowest = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4)
      length = 4, lowest = 0x10000;
    bool valid = length > 0 && i + length <= bytes.size();
    // The mask keeps the lead's payload bits: 1F, 0F or 07 for lengths 2, 3 and 4. E2 82 AC gives
    // 2, then 82, then 20AC, all hexadecimal.
    std::uint32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; valid && k < length; ++k) {
      if ((bytes[i + k] & 0xC0) != 0x80) valid = false;
      point = (point << 6) | (bytes[i + k] & 0x3F);
    }
    // Refuses overlong forms and surrogates that pass the bit checks: E0 80 80 decodes to 0, below
    // 800, and ED A0 80 to D800.
    if (valid && length > 1 && (point < lowest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))) valid = false;
    if (!valid) {
      replaced = true;
      text += Replacement;
      // Steps over one byte, not the claimed length, so C3 followed by a quote loses only C3 and
      // the quote still ends its JSON string.
      ++i;
      continue;
    }
    text.append(reinterpret_cast<const char*>(bytes.data() + i), length);
    i += length;
  }
  return text;
}

enum class Section { None, Ints, Floats, Strings };

Section SectionNamed(const std::string& name) {
  if (name == "ints") return Section::Ints;
  if (name == "floats") return Section::Floats;
  if (name == "strings") return Section::Strings;
  return Section::None;
}

std::optional<float> FloatFromText(const std::string& text) {
  // Non-finite values are written as text ("inf", "-nan"); anything else must be a whole number text.
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  // strtof does not clear errno on success, so it is cleared first; "1e50" then shows as ERANGE
  // and is refused, while "inf" passes.
  errno = 0;
  const float value = std::strtof(text.c_str(), &end);
  if (end != text.c_str() + text.size() || errno == ERANGE) return std::nullopt;
  return value;
}

// Depth 1 holds the sections, depth 2 their values; a value that is itself an object or a list is
// skipped whole.
class Collector final : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit Collector(PreferencesFile::Result& result) : result_(result) {}

  // Returning true keeps the parser going, so a misfit value is skipped and the ones after it are
  // still read.
  bool null() override { return Scalar("null"); }
  bool boolean(bool) override { return Scalar("a true or false"); }
  bool number_integer(number_integer_t value) override { return Integer(static_cast<long double>(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Integer(static_cast<long double>(value)); }
  // The parser calls this for numbers written with a fraction or exponent, so 1.0 among the ints
  // is refused though its value is whole.
  bool number_float(number_float_t value, const string_t&) override {
    lastNumber_.reset();
    if (MisplacedScalar() || !AtValue()) return true;
    if (section_ == Section::Floats) {
      if (std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max())
        Record(static_cast<float>(value));
      else
        Skip("is out of the range of a real number");
    } else {
      Skip(section_ == Section::Ints ? "is not a whole number" : "is a number, not a text");
    }
    return true;
  }
  bool string(string_t& value) override {
    lastNumber_.reset();
    if (MisplacedScalar() || !AtValue()) return true;
    if (section_ == Section::Strings) {
      // The sections share one map, so a key found twice keeps the value read last. Record is not
      // needed: a text without its closing quote is a parse error and never gets here, so a cut
      // cannot shorten it.
      result_.values[key_] = value;
    } else if (section_ == Section::Floats) {
      if (const auto real = FloatFromText(value))
        result_.values[key_] = *real;
      else
        Skip("is a text that is not a number");
    } else {
      Skip("is a text, not a whole number");
    }
    return true;
  }
  bool binary(binary_t&) override { return Scalar("binary"); }

  bool start_object(std::size_t) override { return Open(true); }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_array() override { return Close(); }

  bool key(string_t& name) override {
    if (depth_ == 1) {
      sectionName_ = name;
      section_ = SectionNamed(name);
      if (section_ == Section::None) result_.problems.push_back("Unknown section '" + name + "' is skipped");
    }
    if (depth_ == 2) key_ = name;
    lastNumber_.reset();
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
    result_.broken = true;
    result_.problems.push_back(std::string("The file stops being JSON, the rest is skipped: ") + error.what());
    return false;
  }

  bool SawRoot() const { return sawRoot_; }
  // The key of the number just recorded, when nothing came after it.
  const std::optional<std::string>& LastNumber() const { return lastNumber_; }

 private:
  // A value of a known section.
  bool AtValue() const { return depth_ == 2 && section_ != Section::None && lookingInside_; }

  void Record(MemoryPreferencesStore::Value value) {
    result_.values[key_] = std::move(value);
    lastNumber_ = key_;
  }

  // A scalar where an object belongs: the root, or a known section.
  bool MisplacedScalar() {
    if (depth_ == 0) result_.problems.push_back("The preferences are not an object");
    if (depth_ == 1 && section_ != Section::None && lookingInside_)
      result_.problems.push_back("The section '" + sectionName_ + "' is not an object");
    return depth_ <= 1;
  }

  bool Scalar(const char* what) {
    lastNumber_.reset();
    if (MisplacedScalar()) return true;
    if (AtValue()) Skip(std::string("is ") + what);
    return true;
  }

  bool Integer(long double value) {
    lastNumber_.reset();
    if (MisplacedScalar() || !AtValue()) return true;
    if (section_ == Section::Ints) {
      // long double lets signed and unsigned input share one range check, made before the cast:
      // 2147483647 is kept, 2147483648 is skipped.
      if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
        Record(static_cast<int>(value));
      else
        Skip("is out of the range of a whole number");
    } else if (section_ == Section::Floats) {
      Record(static_cast<float>(value));
    } else {
      Skip("is a number, not a text");
    }
    return true;
  }

  bool Open(bool isObject) {
    lastNumber_.reset();
    if (depth_ == 0) {
      sawRoot_ = true;
      if (!isObject) result_.problems.push_back("The preferences are not an object");
    }
    if (depth_ == 1 && section_ != Section::None && !isObject)
      result_.problems.push_back("The section '" + sectionName_ + "' is not an object");
    if (AtValue()) Skip(isObject ? "is an object" : "is a list");
    // Only the root object and the sections' objects are looked into.
    const bool inside = depth_ == 0 ? isObject : (depth_ == 1 && isObject && section_ != Section::None && lookingInside_);
    // The outer state is stacked because closing must bring it back. In {"ints": {"a": [1, 2],
    // "b": 3}} the list is reported once, 1 and 2 are ignored, and b counts as a value again after
    // the list closes.
    opened_.push_back(lookingInside_);
    lookingInside_ = inside;
    ++depth_;
    return true;
  }

  bool Close() {
    lastNumber_.reset();
    --depth_;
    lookingInside_ = opened_.back();
    opened_.pop_back();
    return true;
  }

  void Skip(const std::string& why) {
    result_.problems.push_back("The " + std::string(SectionLabel()) + " value '" + key_ + "' " + why + ": skipped");
  }

  const char* SectionLabel() const {
    switch (section_) {
      case Section::Ints: return "whole-number";
      case Section::Floats: return "real";
      case Section::Strings: return "text";
      case Section::None: break;
    }
    return "";
  }

  PreferencesFile::Result& result_;
  int depth_ = 0;
  bool lookingInside_ = true;
  std::vector<bool> opened_;
  bool sawRoot_ = false;
  Section section_ = Section::None;
  std::string sectionName_;
  std::string key_;
  std::optional<std::string> lastNumber_;
};

// Looks at the last byte of the file: text ending in 5 may have lost digits, but after a comma,
// space or brace the number was complete.
bool EndsInsideANumber(const std::string& text) {
  if (text.empty()) return false;
  const char last = text.back();
  return std::isdigit(static_cast<unsigned char>(last)) || last == '.' || last == 'e' || last == 'E' || last == '+' || last == '-';
}

}  // namespace

PreferencesFile::Result PreferencesFile::Read(std::span<const std::uint8_t> bytes) {
  Result result;
  bool replaced = false;
  const std::string text = AsUtf8(bytes, replaced);
  if (replaced) result.problems.push_back("The file is not all UTF-8: its stray bytes are read as replacement characters");
  Collector collector(result);
  nlohmann::json::sax_parse(text, &collector);
  // A file cut inside a number reads as a shorter number ("500" as "5"): such a last value is not trusted.
  if (result.broken && collector.LastNumber() && EndsInsideANumber(text)) {
    result.values.erase(*collector.LastNumber());
    result.problems.push_back("The value '" + *collector.LastNumber() + "' may be cut short: skipped");
  }
  // Catches valid JSON whose root is a lone scalar, such as 5; an empty file already counts as
  // broken through parse_error.
  if (!collector.SawRoot() && !result.broken) {
    result.broken = true;
    result.problems.push_back("The file holds no preferences object");
  }
  return result;
}

std::vector<std::uint8_t> PreferencesFile::Write(const Values& values) {
  nlohmann::json document = {{"ints", nlohmann::json::object()},
                             {"floats", nlohmann::json::object()},
                             {"strings", nlohmann::json::object()}};
  for (const auto& [key, value] : values) {
    if (const int* number = std::get_if<int>(&value)) document["ints"][key] = *number;
    if (const float* real = std::get_if<float>(&value)) {
      // JSON has no infinity or NaN, so these go out as text, which FloatFromText turns back into
      // reals.
      if (std::isfinite(*real))
        document["floats"][key] = *real;
      else
        document["floats"][key] = std::to_string(*real);
    }
    if (const std::string* text = std::get_if<std::string>(&value)) document["strings"][key] = *text;
  }
  // The replace handler keeps dump from throwing on a stored text that is not UTF-8, which matters
  // because FilePreferencesStore::Write calls this outside its try block.
  const std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  return {text.begin(), text.end()};
}

}  // namespace platform
