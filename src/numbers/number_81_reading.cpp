#include "numbers/number_81_reading.h"

#include <limits>

namespace kelvara {

std::string Number81Entry(std::int64_t index) {
  const auto verses = Number81Verses();
  if (index < 0 || index >= static_cast<std::int64_t>(verses.size())) {
    return std::string(kNumber81OutOfRange);
  }
  const auto& row = verses[static_cast<std::size_t>(index)];
  std::string_view name;
  std::string_view description;
  for (const auto& type : Number81Types()) {
    if (type[0] == row[3]) {
      name = type[1];
      description = type[2];
      break;
    }
  }
  std::string entry;
  entry.reserve(row[1].size() + row[2].size() + name.size() +
                description.size() + 96);
  entry.append(row[1]).append("|").append(row[2]).append("|");
  entry.append("主人性格类型：[").append(name).append("]，其具体表现为：");
  entry.append(description);
  return entry;
}

std::optional<std::int64_t> DigitTextValue(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  std::int64_t value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    const int digit = c - '0';
    if (value > (kMax - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

std::optional<Number81Lookup> Number81Reading(std::string_view digits) {
  const auto value = DigitTextValue(digits);
  if (!value) return std::nullopt;
  const std::int64_t key = *value % 81;
  return Number81Lookup{Number81Entry(key), std::to_string(key)};
}

}  // namespace kelvara
