#include "numbers/digit_reading.h"

#include <algorithm>

#include "base/text.h"
#include "numbers/number_81_reading.h"

namespace kelvara {
namespace {

bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

const DigitReadingKindInfo& InfoOf(DigitReadingKind kind) {
  for (const DigitReadingKindInfo& info : DigitReadingKinds()) {
    if (info.kind == kind) return info;
  }
  return DigitReadingKinds().front();
}

// The first characters of the telephone number that give no key: the key is
// read from the 8th character on.
constexpr std::size_t kTelephoneKeyStart = 7;
constexpr std::size_t kTelephoneKeyLength = 4;
constexpr std::size_t kTelephoneLength = 11;

}  // namespace

std::string shoujiinfostr(std::string_view number) {
  if (number.size() <= kTelephoneKeyStart) return {};
  const std::string_view digits =
      number.substr(kTelephoneKeyStart, kTelephoneKeyLength);
  if (!AllDigits(digits)) return {};
  int q = 0;
  for (const char c : digits) q = q * 10 + (c - '0');
  return std::to_string(q % 80);
}

std::optional<std::string_view> DigitStringRefusal(DigitReadingKind kind,
                                                   std::string_view trimmed) {
  if (trimmed.empty()) return InfoOf(kind).empty_message;
  if (!AllDigits(trimmed)) return kDigitsOnlyMessage;
  if (kind == DigitReadingKind::kTelephone) {
    if (trimmed.size() <= kTelephoneKeyStart) return kShortTelephoneMessage;
    if (trimmed.size() > kTelephoneLength) return kLongTelephoneMessage;
    return std::nullopt;
  }
  if (!DigitTextValue(trimmed)) return kNumberTooLargeMessage;
  return std::nullopt;
}

DigitReading ReadDigitString(const ReferenceStore& store, DigitReadingKind kind,
                             std::string_view field_text) {
  const std::string number = Trim(field_text);
  DigitReading reading;
  if (const auto refusal = DigitStringRefusal(kind, number)) {
    reading.message = *refusal;
    return reading;
  }
  if (kind == DigitReadingKind::kTelephone) {
    const std::string key = shoujiinfostr(number);
    const LookupRows rows = store.Lookup(
        ReferenceFile::kDream,
        "select title, jx, content from shouji where num = ? limit 1", {key});
    reading.number = number;
    reading.key = key;
    if (!rows.empty()) {
      reading.state = Trim(rows[0].Text("title"));
      reading.verdict = Trim(rows[0].Text("jx"));
      reading.detail = Trim(rows[0].Text("content"));
    }
    return reading;
  }
  const Number81Lookup lookup = *Number81Reading(number);
  reading.number = number;
  reading.key = lookup.key;
  const std::string_view entry = lookup.entry;
  const std::size_t first = entry.find('|');
  reading.state = entry.substr(0, first);
  if (first != std::string_view::npos) {
    const std::string_view rest = entry.substr(first + 1);
    const std::size_t second = rest.find('|');
    reading.verdict = rest.substr(0, second);
    if (second != std::string_view::npos) {
      reading.detail = rest.substr(second + 1);
    }
  }
  return reading;
}

std::array<std::string_view, 5> DigitResultCaptions(DigitReadingKind kind) {
  return {InfoOf(kind).echo_caption, kDigitResultCaptions[0],
          kDigitResultCaptions[1], kDigitResultCaptions[2],
          kDigitResultCaptions[3]};
}

std::array<std::string_view, 5> DigitResultValues(const DigitReading& reading) {
  return {reading.number, reading.key, reading.state, reading.verdict,
          reading.detail};
}

}  // namespace kelvara
