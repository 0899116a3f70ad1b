/*
 * Converts between UTF-8 text and UTF-8, ASCII, UTF-16 little-endian or Base64 bytes. Code points
 * are the common middle form: text input for the UTF-8, ASCII and UTF-16 targets first passes
 * through DecodeUtf8, which replaces ill-formed sequences, so the encoders receive only valid code
 * points. Base64 works on raw bits instead and is the one conversion that rejects bad input with
 * an exception. No state is kept between calls.
 */
#include "framework/foundation/utilities/EncodingUtility.h"

#include "platform/core/Exceptions.h"

namespace core {

namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr std::string_view Base64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

bool IsContinuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

// Code points of UTF-8 bytes; an ill-formed sequence gives one replacement for its longest start that
// could have begun a well-formed one (the lead byte alone when even the second byte is wrong).
std::vector<char32_t> DecodeUtf8(std::span<const std::uint8_t> bytes) {
  std::vector<char32_t> points;
  // Each code point uses up at least one byte, so this capacity is enough.
  points.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::uint8_t lead = bytes[i];
    if (lead < 0x80) {
      points.push_back(lead);
      ++i;
      continue;
    }
    std::size_t length = 0;
    // The usual continuation range; four lead bytes below narrow it for the second byte only.
    std::uint8_t secondLow = 0x80;
    std::uint8_t secondHigh = 0xBF;
    char32_t point = 0;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      point = lead & 0x0F;
      if (lead == 0xE0) secondLow = 0xA0;  // no overlong forms
      if (lead == 0xED) secondHigh = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      point = lead & 0x07;
      // A second byte below 0x90 would encode a point under U+10000, which has a shorter form.
      if (lead == 0xF0) secondLow = 0x90;
      if (lead == 0xF4) secondHigh = 0x8F;  // nothing above U+10FFFF
    } else {
      points.push_back(Replacement);
      ++i;
      continue;
    }
    // Counts the bytes accepted so far, the lead included, so it is also how far to advance
    // afterwards.
    std::size_t taken = 1;
    bool complete = true;
    for (; taken < length; ++taken) {
      if (i + taken >= bytes.size()) {
        complete = false;
        break;
      }
      const std::uint8_t next = bytes[i + taken];
      const bool fits = taken == 1 ? next >= secondLow && next <= secondHigh : IsContinuation(next);
      if (!fits) {
        complete = false;
        break;
      }
      // Each continuation byte adds six bits: E2 82 AC goes from 0x02 to 0x82 to 0x20AC.
      point = (point << 6) | (next & 0x3F);
    }
    points.push_back(complete ? point : Replacement);
    // The byte that did not fit is not consumed but read again as a lead: E2 82 41 gives one
    // replacement and then "A".
    i += taken;
  }
  return points;
}

std::vector<char32_t> DecodeUtf8(std::string_view text) {
  return DecodeUtf8(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// Expects a point up to U+10FFFF that is not a surrogate; it does not check, so callers must
// replace others first.
void AppendUtf8(std::string& out, char32_t point) {
  if (point < 0x80) {
    out.push_back(static_cast<char>(point));
  } else if (point < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (point >> 6)));
    out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
  } else if (point < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (point >> 12)));
    out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (point >> 18)));
    out.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
  }
}

std::string EncodeUtf8(const std::vector<char32_t>& points) {
  std::string out;
  out.reserve(points.size());
  for (const char32_t point : points) AppendUtf8(out, point);
  return out;
}

void AppendUtf16Unit(std::vector<std::uint8_t>& out, std::uint16_t unit) {
  out.push_back(static_cast<std::uint8_t>(unit & 0xFF));
  out.push_back(static_cast<std::uint8_t>(unit >> 8));
}

// Answers -1 for "=" too, which is how padding in the middle of the data gets rejected.
int Base64Value(char c) {
  const std::size_t found = Base64Alphabet.find(c);
  return found == std::string_view::npos ? -1 : static_cast<int>(found);
}

[[noreturn]] void ThrowNotBase64() {
  throw platform::FormatException(
      "The input is not a valid Base-64 string: it has a character outside the alphabet, a misplaced "
      "padding or a length that is not a multiple of 4.");
}

}  // namespace

std::vector<std::uint8_t> EncodingUtility::ToBytesArrayUTF8(std::string_view text) {
  // The round trip leaves valid text unchanged and turns ill-formed sequences into U+FFFD.
  const std::string clean = EncodeUtf8(DecodeUtf8(text));
  return {clean.begin(), clean.end()};
}

std::string EncodingUtility::ToStringUTF8(std::span<const std::uint8_t> bytes) { return EncodeUtf8(DecodeUtf8(bytes)); }

std::vector<std::uint8_t> EncodingUtility::ToBytesArrayASCII(std::string_view text) {
  std::vector<std::uint8_t> out;
  // U+FFFD lies above 0x7F as well, so an ill-formed sequence also ends up as one "?".
  for (const char32_t point : DecodeUtf8(text)) out.push_back(point < 0x80 ? static_cast<std::uint8_t>(point) : '?');
  return out;
}

std::string EncodingUtility::ToStringASCII(std::span<const std::uint8_t> bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const std::uint8_t byte : bytes) out.push_back(byte < 0x80 ? static_cast<char>(byte) : '?');
  return out;
}

std::vector<std::uint8_t> EncodingUtility::ToBytesArrayUnicode(std::string_view text) {
  std::vector<std::uint8_t> out;
  for (const char32_t point : DecodeUtf8(text)) {
    if (point < 0x10000) {
      AppendUtf16Unit(out, static_cast<std::uint16_t>(point));
    } else {
      // Points beyond 16 bits become a surrogate pair, ten bits in each half: U+1F600 has offset
      // 0xF600 and gives D83D DE00.
      const char32_t offset = point - 0x10000;
      AppendUtf16Unit(out, static_cast<std::uint16_t>(0xD800 + (offset >> 10)));
      AppendUtf16Unit(out, static_cast<std::uint16_t>(0xDC00 + (offset & 0x3FF)));
    }
  }
  return out;
}

std::string EncodingUtility::ToStringUnicode(std::span<const std::uint8_t> bytes) {
  std::string out;
  // Rounds down; a last odd byte is left for the check after the loop.
  const std::size_t units = bytes.size() / 2;
  const auto unitAt = [&bytes](std::size_t i) {
    return static_cast<std::uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
  };
  for (std::size_t i = 0; i < units; ++i) {
    const std::uint16_t unit = unitAt(i);
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units) {
      const std::uint16_t low = unitAt(i + 1);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (low - 0xDC00));
        // Skips the low half, which is already part of the point just written.
        ++i;
        continue;
      }
    }
    // A high surrogate without its low half is replaced alone; the unit after it is then read on
    // its own.
    AppendUtf8(out, unit >= 0xD800 && unit <= 0xDFFF ? Replacement : unit);
  }
  if (bytes.size() % 2 != 0) AppendUtf8(out, Replacement);
  return out;
}

std::string EncodingUtility::ToStringBase64(std::span<const std::uint8_t> bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
    out.push_back(Base64Alphabet[(group >> 18) & 0x3F]);
    out.push_back(Base64Alphabet[(group >> 12) & 0x3F]);
    out.push_back(Base64Alphabet[(group >> 6) & 0x3F]);
    out.push_back(Base64Alphabet[group & 0x3F]);
  }
  const std::size_t rest = bytes.size() - i;
  // One byte fills two symbols, the second ending in four zero bits: 0x4D becomes "TQ==".
  if (rest == 1) {
    const std::uint32_t group = bytes[i] << 16;
    out.push_back(Base64Alphabet[(group >> 18) & 0x3F]);
    out.push_back(Base64Alphabet[(group >> 12) & 0x3F]);
    out += "==";
  } else if (rest == 2) {
    const std::uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8);
    out.push_back(Base64Alphabet[(group >> 18) & 0x3F]);
    out.push_back(Base64Alphabet[(group >> 12) & 0x3F]);
    out.push_back(Base64Alphabet[(group >> 6) & 0x3F]);
    out.push_back('=');
  }
  return out;
}

std::vector<std::uint8_t> EncodingUtility::ToBytesArrayFromStringBase64(std::string_view text) {
  std::string symbols;
  symbols.reserve(text.size());
  for (const char c : text)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') symbols.push_back(c);
  // Checked after blanks are removed, so line breaks do not count towards the length. Empty input
  // passes and gives no bytes.
  if (symbols.size() % 4 != 0) ThrowNotBase64();
  // At most two padding signs are taken off; a third stays in the data and fails the alphabet
  // lookup.
  std::size_t padding = 0;
  while (padding < 2 && padding < symbols.size() && symbols[symbols.size() - 1 - padding] == '=') ++padding;
  const std::size_t dataLength = symbols.size() - padding;
  std::vector<std::uint8_t> out;
  out.reserve(symbols.size() / 4 * 3);
  std::uint32_t group = 0;
  int bits = 0;
  for (std::size_t i = 0; i < dataLength; ++i) {
    const int value = Base64Value(symbols[i]);
    if (value < 0) ThrowNotBase64();
    // Older bits may shift out at the top without harm, since at most the lowest 12 are still
    // needed.
    group = (group << 6) | static_cast<std::uint32_t>(value);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<std::uint8_t>((group >> bits) & 0xFF));
    }
  }
  // Bits short of a whole byte are dropped: "TQ==" carries 12 bits, giving 0x4D and four
  // leftovers.
  return out;
}

}  // namespace core
