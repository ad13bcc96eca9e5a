#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "numbers/digit_reading_kinds.h"
#include "refdata/reference_store.h"

namespace kelvara {

// The digit-string readings: a telephone number reads its last four digits
// (the 8th to the 11th character) modulo 80 in the table `shouji` of
// dream.dll; a QQ number and any other number read their whole value modulo
// 81 in Number81Reading.

// The key of a telephone number: its characters from the 8th to the 11th
// (those of them that exist) read as a decimal number q, the key being q
// modulo 80 in decimal without leading zeros ("0".."79"). "13912348000"
// gives "0", "13912345678" gives "78", the nine digits "123456789" read
// "89" and give "9". Empty when the number has fewer than eight characters
// or those characters are not all digits.
std::string shoujiinfostr(std::string_view number);

// Messages of the cases where no reading is given, besides the kind's
// empty_message. The windows' fields take digits only; the command line
// can pass anything.
inline constexpr std::string_view kDigitsOnlyMessage =
    "号码只能由数字0至9组成，请重新输入！";
inline constexpr std::string_view kShortTelephoneMessage =
    "手机号码不足8位，无法测算，请输入11位手机号码！";
inline constexpr std::string_view kLongTelephoneMessage =
    "手机号码超过了11位，请输入11位手机号码！";
inline constexpr std::string_view kNumberTooLargeMessage =
    "号码太大，超出了可以测算的范围，请输入不超过18位的号码！";

// Why the trimmed text of a number field gets no reading, checked in this
// order: empty (the kind's empty_message), a character other than 0-9
// (kDigitsOnlyMessage), a telephone number of fewer than 8 or more than 11
// digits (kShortTelephoneMessage, kLongTelephoneMessage), a QQ or other
// number larger than the largest signed 64-bit integer
// (kNumberTooLargeMessage; leading zeros do not count). nullopt when the
// text is read.
std::optional<std::string_view> DigitStringRefusal(DigitReadingKind kind,
                                                   std::string_view trimmed);

// What "测算" shows: a refusal, or the five captioned results.
struct DigitReading {
  std::string message;  // non-empty: refused, the fields below stay empty
  std::string number;   // the trimmed input, after the echo caption
  std::string key;      // "参数："
  std::string state;    // "状态：" (shouji title; the verse)
  std::string verdict;  // "吉凶：" (shouji jx; the class)
  std::string detail;   // "具体表现：" (shouji content; the personality)
};

// The reading of a number field's text (trimmed here). For a telephone
// number, the row of `shouji` whose `num` is the key gives title, jx and
// content, each trimmed; a key without a row leaves the three fields empty.
// For a QQ or other number the entry of Number81Reading is split at its
// first "|" (state) and the next one (verdict, then the rest as detail).
//
// Throws LookupError when the telephone table cannot be read; the window
// then stops without a message and keeps what it showed.
DigitReading ReadDigitString(const ReferenceStore& store, DigitReadingKind kind,
                             std::string_view field_text);

// The five captions of a kind's results in the window's order: the number
// echo ("手机号码是：", "qq号码是：", "输入号码是："), then "参数：", "状态：",
// "吉凶：", "具体表现：".
std::array<std::string_view, 5> DigitResultCaptions(DigitReadingKind kind);

// The five values of a reading in the order of DigitResultCaptions.
std::array<std::string_view, 5> DigitResultValues(const DigitReading& reading);

}  // namespace kelvara
