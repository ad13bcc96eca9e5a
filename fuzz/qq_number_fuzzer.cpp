// libFuzzer harness: the QQ window's number field, which the main window may
// fill with any number of digits, and the command line's `qq NUMBER`.
// Whatever bytes the text holds, the reading refuses it with a message or
// reads the entry of its value modulo 81; nothing wraps around.
//
// Input: the text of the field.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/text.h"
#include "numbers/digit_reading.h"
#include "numbers/number_81_reading.h"
#include "refdata/reference_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  using kelvara::DigitReadingKind;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The QQ reading needs no reference file.
  const kelvara::ReferenceStore store("/nonexistent");
  const kelvara::DigitReading reading =
      kelvara::ReadDigitString(store, DigitReadingKind::kQQ, text);
  const std::string trimmed = kelvara::Trim(text);

  // The value by wide arithmetic, to see where 64 bits end.
  bool digits = !trimmed.empty();
  bool fits = true;
  unsigned __int128 value = 0;
  for (const char c : trimmed) {
    if (c < '0' || c > '9') {
      digits = false;
      break;
    }
    value = value * 10 + static_cast<unsigned>(c - '0');
    if (value > static_cast<unsigned __int128>(INT64_MAX)) fits = false;
    if (!fits) value = static_cast<unsigned __int128>(INT64_MAX) + 1;
  }

  if (trimmed.empty()) {
    assert(reading.message == "请输入你的QQ号码！");
  } else if (!digits) {
    assert(reading.message == kelvara::kDigitsOnlyMessage);
  } else if (!fits) {
    assert(reading.message == kelvara::kNumberTooLargeMessage);
  } else {
    assert(reading.message.empty());
    assert(reading.number == trimmed);
    const int key = static_cast<int>(value % 81);
    assert(reading.key == std::to_string(key));
    assert(reading.state + "|" + reading.verdict + "|" + reading.detail ==
           kelvara::Number81Entry(key));
    assert(!reading.state.empty() && !reading.verdict.empty());
  }
  return 0;
}
