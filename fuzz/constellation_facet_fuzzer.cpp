// libFuzzer harness: the sign a constellation reading looks up comes from the
// record the user typed, and the stored facet texts go through the mark
// stripper. Whatever bytes the sign holds, the intelligence text, the six
// facet lookups and the menu commands must finish: against a store with the
// six tables nothing throws, against a store without files every lookup
// fails with LookupError.
//
// Input: the sign's bytes; they are also stripped as a stored text.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/birth_input.h"
#include "app/report_document.h"
#include "astrology/constellation_reading.h"
#include "fuzz_stores.h"
#include "refdata/reference_store.h"

namespace {

namespace fs = std::filesystem;

// A TarselFile.dll with the six facet tables and a row for 双子座 and one
// whose sign holds a quote, so that the fuzzed names reach the statements.
void WriteSmallStore(const fs::path& directory) {
  std::string sql;
  for (const char* table :
       {"ndeq", "aiqing", "mingren", "baojian", "qingxv", "shiye"}) {
    sql += std::string("create table ") + table +
           " (title text collate nocase, content text);"
           "insert into " +
           table +
           " values ('双子座', '<p>甲</p><p>乙</p>'), ('a''b', ' <p>x</p> ');";
  }
  kelvara::fuzzing::RunSql(directory / "TarselFile.dll", sql);
}

void RunFacets(const kelvara::ReferenceStore& store, bool readable,
               const std::string& sign) {
  for (const kelvara::ConstellationFacetTable& facet :
       kelvara::ConstellationFacets()) {
    try {
      const std::string text = kelvara::ConstellationFacet(store, sign, facet);
      assert(readable);
      assert(text.empty() || text == "甲乙" || text == "x");
      (void)text;
    } catch (const kelvara::LookupError&) {
      assert(!readable);
    }
  }
  kelvara::BirthData state;
  state.Surname = "张";
  state.GivenName = "三";
  state.Constellation = sign;
  for (int command = 0; command < 7; ++command) {
    kelvara::ReportDocument document;
    try {
      kelvara::ConstellationCommand(store, state, command, document);
      assert(readable || command == 0 || sign.empty());
    } catch (const kelvara::LookupError&) {
      assert(!readable && command != 0);
    }
    assert(sign.empty() ? document.lines().empty()
                        : document.lines().size() >= 3);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);

  const std::string stripped = kelvara::StripParagraphMarks(bytes);
  assert(stripped.size() <= bytes.size());
  if (bytes.find("<p>") == std::string::npos &&
      bytes.find("</p>") == std::string::npos) {
    assert(stripped == bytes);
  }
  assert(!kelvara::ConstellationIQText(bytes).empty());

  static const kelvara::fuzzing::StoreDirectories stores =
      kelvara::fuzzing::MakeStoreDirectories("kelvara-facets", WriteSmallStore);
  RunFacets(kelvara::ReferenceStore(stores.small), true, bytes);
  RunFacets(kelvara::ReferenceStore(stores.empty), false, bytes);
  return 0;
}
