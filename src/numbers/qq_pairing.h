#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "refdata/reference_store.h"

namespace kelvara {

// The QQ pairing (QQ号码缘分配对): the digits of two QQ numbers are added up,
// and the first row of `QQpd` (TarselBirth.dll) whose list `bihua`
// (",3,17,42,") holds the sum gives the reading.

// The sum of the digits of both numbers; a sum above 100 is taken modulo
// 100, so 100 stays 100 and 101 becomes 1. 12345 and 12345 give 30, two
// ten-digit numbers of nines 80. Only the digits 0-9 count; the fields hold
// nothing else. The result is 0..100.
int QQPairSum(std::string_view mine, std::string_view theirs);

// The `intro` of the first row of `QQpd` whose `bihua` is like
// "%," + QQPairSum + ",%"; empty when no row lists the sum. Throws
// LookupError when QQpd cannot be read: no command guards it, so the window
// shows the error box and keeps its previous text.
std::string QQPairText(const ReferenceStore& store, std::string_view mine,
                       std::string_view theirs);

// Which field a refusal names.
enum class QQPairField { kMine, kTheirs };

struct QQPairRefusal {
  std::string_view message;
  QQPairField field;
};

// The checks of "测算" on the two trimmed numbers, in order, the first
// failing one answering:
//   own number empty                          "请输入自己的QQ号码！"  (mine)
//   own number not 5 to 10 characters long    "请输入正确的QQ号码！"  (mine)
//   other number empty                        "请输入对方的QQ号码！"  (theirs)
//   other number not 5 to 10 characters long  "请输入正确的QQ号码！"  (theirs)
// A number holding anything but the digits 0-9, which the fields never
// take, is refused as "请输入正确的QQ号码！" at its length check. nullopt when
// both numbers pass.
std::optional<QQPairRefusal> CheckQQPair(std::string_view mine,
                                         std::string_view theirs);

}  // namespace kelvara
