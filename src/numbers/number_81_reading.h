#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kelvara {

// The 81 readings of the QQ and other-number windows, compiled into the
// program. They are a set of their own: the verses and classes differ from
// the name reading's `81` table.

// The rows of data/compiled/number_81_reading.tsv: index (0..80), verse (four
// four-character phrases joined by "，"), class (吉, 凶, 凶带吉 or 吉带凶) and
// type (the personality type, 1..9), in index order.
std::span<const std::array<std::string_view, 4>> Number81Verses();

// The rows of data/compiled/number_81_types.tsv: type (1..9), name
// ("做事喜好凭直觉型") and description, in type order.
std::span<const std::array<std::string_view, 3>> Number81Types();

// The text of an index outside 0..80, which no digit text can give.
inline constexpr std::string_view kNumber81OutOfRange =
    "对不起,此号不在分解之类。";

// The entry text of `index`: verse, class and personality paragraph joined
// by "|", the paragraph being "主人性格类型：[" + name + "]，其具体表现为：" +
// description. Entry 0 is "大展鸿图，信用得固，名利双收，可获成功|吉|主人性格
// 类型：[做事喜好凭直觉型]，其具体表现为：有特强的第六灵感，…". An index
// outside 0..80 gives kNumber81OutOfRange.
std::string Number81Entry(std::int64_t index);

// The number a digit text stands for, or nullopt when the text is empty,
// holds anything but the digits 0-9 (no sign, no blank), or is larger than
// the largest signed 64-bit integer. Leading zeros are allowed: "000000" is 0.
std::optional<std::int64_t> DigitTextValue(std::string_view digits);

struct Number81Lookup {
  std::string entry;  // Number81Entry(key)
  std::string key;    // the index in decimal, "0".."80"
};

// The reading of a digit text: its value modulo 81 picks the entry. QQ
// 12345 gives key "33"; 81 gives "0", 80 gives "80". nullopt when
// DigitTextValue has no value for the text.
std::optional<Number81Lookup> Number81Reading(std::string_view digits);

}  // namespace kelvara
