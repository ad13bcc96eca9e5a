// libFuzzer harness: the other-number window's field (any number, also one
// of many digits passed by the main window) and the command line's
// `number NUMBER`. Whatever bytes the text holds, the reading refuses it or
// reads an entry; Number81Reading agrees with DigitTextValue, and every text
// it reads gives one of the 81 entries.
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

  const auto value = kelvara::DigitTextValue(text);
  const auto lookup = kelvara::Number81Reading(text);
  assert(value.has_value() == lookup.has_value());
  if (value) {
    assert(*value >= 0);
    assert(lookup->key == std::to_string(*value % 81));
    assert(lookup->entry != kelvara::kNumber81OutOfRange);
  }

  const kelvara::ReferenceStore store("/nonexistent");
  const kelvara::DigitReading reading =
      kelvara::ReadDigitString(store, DigitReadingKind::kOther, text);
  const std::string trimmed = kelvara::Trim(text);
  if (reading.message.empty()) {
    const auto trimmed_value = kelvara::DigitTextValue(trimmed);
    assert(trimmed_value.has_value());
    assert(reading.number == trimmed);
    assert(reading.key == std::to_string(*trimmed_value % 81));
    assert(!reading.detail.empty());
  } else {
    assert(reading.number.empty() && reading.key.empty() &&
           reading.state.empty());
    assert(!kelvara::DigitTextValue(trimmed).has_value());
  }
  return 0;
}
