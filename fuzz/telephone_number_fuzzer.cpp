// libFuzzer harness: the telephone window's number field, and the command
// line's `phone NUMBER`. Whatever bytes the text holds, the reading either
// refuses it with a message or reads the key (the 8th to 11th digits modulo
// 80) from the table; a store without its file fails with LookupError only
// for a number that passed the checks.
//
// Input: the text of the field.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/text.h"
#include "fuzz_stores.h"
#include "numbers/digit_reading.h"
#include "refdata/reference_store.h"

namespace {

namespace fs = std::filesystem;

// A dream.dll whose shouji has the keys 0..39 only, in a fixed folder reused
// by every run (libFuzzer ends without running exit handlers).
const fs::path& SmallStore() {
  static const fs::path directory = [] {
    std::string sql =
        "create table shouji (num text collate nocase, title text, jx text,"
        " content text);";
    for (int key = 0; key < 40; ++key) {
      const std::string k = std::to_string(key);
      sql += "insert into shouji values ('" + k + "', ' 题" + k +
             " ', '吉', '" + k + "');";
    }
    return kelvara::fuzzing::FixedStore("kelvara-phone-fuzzer", "dream.dll",
                                        sql);
  }();
  return directory;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  using kelvara::DigitReading;
  using kelvara::DigitReadingKind;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const std::string key = kelvara::shoujiinfostr(text);
  assert(key.empty() || (std::stoi(key) >= 0 && std::stoi(key) < 80 &&
                         std::to_string(std::stoi(key)) == key));

  const kelvara::ReferenceStore store(SmallStore());
  const DigitReading reading =
      kelvara::ReadDigitString(store, DigitReadingKind::kTelephone, text);
  const std::string trimmed = kelvara::Trim(text);
  const auto refusal =
      kelvara::DigitStringRefusal(DigitReadingKind::kTelephone, trimmed);
  if (refusal) {
    assert(reading.message == *refusal);
    assert(reading.number.empty() && reading.key.empty());
  } else {
    assert(reading.message.empty());
    assert(reading.number == trimmed);
    assert(trimmed.size() >= 8 && trimmed.size() <= 11);
    assert(reading.key == kelvara::shoujiinfostr(trimmed));
    const int k = std::stoi(reading.key);
    assert(k >= 0 && k < 80);
    // Keys 40..79 have no row: the fields stay empty.
    assert(reading.state == (k < 40 ? "题" + reading.key : ""));
    assert(reading.detail == (k < 40 ? reading.key : ""));
  }

  const kelvara::ReferenceStore nothing(SmallStore() / "nothing");
  try {
    const DigitReading none =
        kelvara::ReadDigitString(nothing, DigitReadingKind::kTelephone, text);
    assert(!none.message.empty());
  } catch (const kelvara::LookupError&) {
    assert(!refusal);
  }
  return 0;
}
