#include "numbers/qq_pairing.h"

#include <algorithm>
#include <cstdint>

namespace kelvara {
namespace {

constexpr std::size_t kShortestQQ = 5;
constexpr std::size_t kLongestQQ = 10;
constexpr std::string_view kWrongQQMessage = "请输入正确的QQ号码！";

std::int64_t DigitSum(std::string_view number) {
  std::int64_t sum = 0;
  for (const char c : number) {
    if (c >= '0' && c <= '9') sum += c - '0';
  }
  return sum;
}

bool IsQQNumber(std::string_view number) {
  return number.size() >= kShortestQQ && number.size() <= kLongestQQ &&
         std::all_of(number.begin(), number.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

int QQPairSum(std::string_view mine, std::string_view theirs) {
  const std::int64_t sum = DigitSum(mine) + DigitSum(theirs);
  return static_cast<int>(sum > 100 ? sum % 100 : sum);
}

std::string QQPairText(const ReferenceStore& store, std::string_view mine,
                       std::string_view theirs) {
  const std::string pattern =
      "%," + std::to_string(QQPairSum(mine, theirs)) + ",%";
  const LookupRows rows = store.Lookup(
      ReferenceFile::kTarselBirth,
      "select intro from QQpd where bihua like ? limit 1", {pattern});
  return rows.empty() ? std::string() : rows[0].Text("intro");
}

std::optional<QQPairRefusal> CheckQQPair(std::string_view mine,
                                         std::string_view theirs) {
  if (mine.empty())
    return QQPairRefusal{"请输入自己的QQ号码！", QQPairField::kMine};
  if (!IsQQNumber(mine))
    return QQPairRefusal{kWrongQQMessage, QQPairField::kMine};
  if (theirs.empty()) {
    return QQPairRefusal{"请输入对方的QQ号码！", QQPairField::kTheirs};
  }
  if (!IsQQNumber(theirs)) {
    return QQPairRefusal{kWrongQQMessage, QQPairField::kTheirs};
  }
  return std::nullopt;
}

}  // namespace kelvara
