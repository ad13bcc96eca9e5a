// libFuzzer harness: the two fields of the QQ pairing window and the command
// line's `qqpair MINE THEIRS`. Whatever bytes they hold, the checks answer
// with one of their messages or the sum is 0..100 and its row is found; the
// sum goes into the statement as a bound key.
//
// Input: the first byte gives the length of the own number, the rest of the
// bytes after it are the other number.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/text.h"
#include "fuzz_stores.h"
#include "numbers/qq_pairing.h"
#include "refdata/reference_store.h"

namespace {

namespace fs = std::filesystem;

// A TarselBirth.dll whose QQpd lists every sum 0..100 in rows of ten, in a
// fixed folder reused by every run.
const fs::path& SmallStore() {
  static const fs::path directory = [] {
    std::string sql = "create table QQpd (bihua text, intro text);";
    for (int row = 0; row <= 10; ++row) {
      std::string list = ",";
      for (int sum = row * 10; sum < row * 10 + 10 && sum <= 100; ++sum) {
        list += std::to_string(sum) + ",";
      }
      sql += "insert into QQpd values ('" + list + "', '第" +
             std::to_string(row) + "行');";
    }
    return kelvara::fuzzing::FixedStore("kelvara-qqpair-fuzzer",
                                        "TarselBirth.dll", sql);
  }();
  return directory;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size == 0) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1,
                              size - 1);
  const std::size_t split = std::min<std::size_t>(data[0], rest.size());
  const std::string mine = kelvara::Trim(rest.substr(0, split));
  const std::string theirs = kelvara::Trim(rest.substr(split));

  const int sum = kelvara::QQPairSum(mine, theirs);
  assert(sum >= 0 && sum <= 100);

  const auto refusal = kelvara::CheckQQPair(mine, theirs);
  if (refusal) {
    const std::string_view m = refusal->message;
    assert(m == "请输入自己的QQ号码！" || m == "请输入正确的QQ号码！" ||
           m == "请输入对方的QQ号码！");
    (void)m;
    return 0;
  }
  assert(mine.size() >= 5 && mine.size() <= 10);
  assert(theirs.size() >= 5 && theirs.size() <= 10);
  // Twenty digits add up to 180 at most: a sum above 100 loses 100.
  int raw = 0;
  for (const char c : mine + theirs) raw += c - '0';
  assert(raw <= 180);
  assert(sum == (raw > 100 ? raw - 100 : raw));

  const kelvara::ReferenceStore store(SmallStore());
  const std::string text = kelvara::QQPairText(store, mine, theirs);
  assert(text == "第" + std::to_string(sum / 10) + "行");

  try {
    (void)kelvara::QQPairText(kelvara::ReferenceStore(SmallStore() / "none"),
                              mine, theirs);
    assert(false);
  } catch (const kelvara::LookupError&) {
  }
  return 0;
}
