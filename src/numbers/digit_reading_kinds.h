#pragma once

#include <span>
#include <string_view>

namespace kelvara {

// The three digit-string readings share one window with the captions of
// their kind: a mobile telephone number, a QQ number, any other number.
enum class DigitReadingKind { kTelephone, kQQ, kOther };

struct DigitReadingKindInfo {
  DigitReadingKind kind;
  std::string_view window_class;   // TFrm_SJcs, TFrmQQhm, TFrm_onther
  std::string_view caption;        // the window's title
  std::string_view input_caption;  // "输入号码："
  std::string_view echo_caption;   // "手机号码是："
  int max_length;                  // characters the number field takes
  std::string_view empty_message;  // "测算" with an empty field
};

// The result captions after the number echo, in the window's order.
inline constexpr std::string_view kDigitResultCaptions[] = {
    "参数：", "状态：", "吉凶：", "具体表现："};

// telephone, QQ, other.
std::span<const DigitReadingKindInfo> DigitReadingKinds();

// The kind whose window class is `window_class`; nullptr for another name.
const DigitReadingKindInfo* DigitReadingKindOfWindow(
    std::string_view window_class);

}  // namespace kelvara
