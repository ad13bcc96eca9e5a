// libFuzzer harness: the Zhuge question, as the command line's `zhuge CHARS`
// takes it and as the dialog's three fields give it (the report validates
// nothing). Whatever bytes it holds, the report writes its header and then
// two lines of four blanks and the sign's title and text, or ends after the
// header when the files cannot be read.
//
// Input: the first two bytes give the lengths of the first and second
// fields; the rest of the bytes are the three fields one after the other.
// The whole input after those two bytes is also read as a command-line text.

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/report_document.h"
#include "base/text.h"
#include "fuzz_stores.h"
#include "numbers/zhuge.h"
#include "refdata/reference_store.h"

namespace {

namespace fs = std::filesystem;

// A TarselFile.dll with a few stroke counts and every sign (title "签N",
// content the scrambled GBK of "解"), in a fixed folder reused by every run.
const fs::path& SmallStore() {
  static const fs::path directory = [] {
    std::string sql =
        "create table bihua (hanzi text collate nocase, num text collate "
        "nocase);"
        "insert into bihua values ('一乙', '1'), ('王玉天', '4'),"
        " ('地', '6'), ('张張', '11'), ('人入', '2');"
        "create table zhuge (id text collate nocase, title text, content "
        "text);";
    for (int id = 0; id < 384; ++id) {
      std::string number = std::to_string(id);
      number = std::string(3 - number.size(), '0') + number;
      // Stored scrambled; the decoder turns any hex pairs into some bytes.
      sql += "insert into zhuge values ('" + number + "', ' 签" + number +
             " ', 'BDE2');";
    }
    return kelvara::fuzzing::FixedStore("kelvara-zhuge-fuzzer",
                                        "TarselFile.dll", sql);
  }();
  return directory;
}

void CheckReport(const std::string& question, bool readable) {
  const kelvara::ReferenceStore store(readable ? SmallStore()
                                               : SmallStore() / "none");
  kelvara::ReportDocument document;
  document.AddLine("previous");
  try {
    kelvara::ZhugeReport(store, question, document);
    assert(readable);
    const auto& lines = document.lines();
    assert(lines.size() == 5);
    assert(lines[1].empty() && lines[3].empty());
    assert(lines[2].starts_with("    ") && lines[4].starts_with("    "));
    // Three characters give a sign of the table; fewer give empty lines.
    if (lines[2] != "    ") {
      assert(lines[2].starts_with("    签"));
      assert(lines[4] != "    ");
    }
  } catch (const kelvara::LookupError&) {
    assert(!readable);
  }
  assert(document.lines().size() >= 2);
  assert(document.lines()[0] ==
         "你测算的三个字是:" + question + " 解析如下...");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size < 2) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data) + 2,
                              size - 2);
  const std::size_t first = std::min<std::size_t>(data[0] % 8, rest.size());
  const std::size_t second =
      std::min<std::size_t>(data[1] % 8, rest.size() - first);
  const std::string question =
      kelvara::ZhugeQuestion(rest.substr(0, first), rest.substr(first, second),
                             rest.substr(first + second));
  CheckReport(question, true);
  CheckReport(question, false);

  const kelvara::ZhugeQuestionOfText typed =
      kelvara::ZhugeQuestionFromText(rest);
  if (typed.message.empty()) {
    assert(kelvara::IsValidUtf8(typed.question));
    assert(kelvara::GbkWidth(typed.question) <= 6);
    assert(kelvara::GbkWidth(typed.question) % 2 == 0);
    CheckReport(typed.question, true);
  } else {
    assert(typed.question.empty());
  }

  // Any stroke counts give a sign number 000..383.
  if (size >= 6) {
    const auto count = [&](int i) {
      return static_cast<int>(static_cast<std::int8_t>(data[i])) * 3;
    };
    const std::string id =
        kelvara::ZhugeIdOfStrokes(count(0), count(2), count(4));
    assert(id.size() == 3 && std::stoi(id) >= 0 && std::stoi(id) < 384);
  }
  return 0;
}
