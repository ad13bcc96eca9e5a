// The three texts typed into the almanac window: any bytes must give a date
// or one of the four messages, never a crash.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "almanac/almanac.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  // The year, month and day are separated by '|'.
  std::string_view parts[3];
  for (std::string_view& part : parts) {
    const std::size_t bar = input.find('|');
    part = input.substr(0, bar);
    input = bar == std::string_view::npos ? std::string_view()
                                          : input.substr(bar + 1);
  }
  const kelvara::TypedAlmanacDate typed = kelvara::ReadTypedAlmanacDate(
      parts[0], parts[1], parts[2], kelvara::EncodeDate(2026, 12, 11));
  if (typed.day.has_value() == !typed.message.empty()) std::abort();
  return 0;
}
