#include "numbers/digit_reading_kinds.h"

namespace kelvara {
namespace {

constexpr DigitReadingKindInfo kKinds[] = {
    {DigitReadingKind::kTelephone, "TFrm_SJcs", "手机号码测算", "输入号码：",
     "手机号码是：", 11, "请输入11位手机号码！"},
    {DigitReadingKind::kQQ, "TFrmQQhm", "QQ号码测试", "QQ号码：", "qq号码是：",
     18, "请输入你的QQ号码！"},
    {DigitReadingKind::kOther, "TFrm_onther", "任意号码分析", "任意号码：",
     "输入号码是：", 18, "请输入你的号码！"},
};

}  // namespace

std::span<const DigitReadingKindInfo> DigitReadingKinds() { return kKinds; }

const DigitReadingKindInfo* DigitReadingKindOfWindow(
    std::string_view window_class) {
  for (const DigitReadingKindInfo& kind : kKinds) {
    if (kind.window_class == window_class) return &kind;
  }
  return nullptr;
}

}  // namespace kelvara
