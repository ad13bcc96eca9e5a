// libFuzzer harness: the pairing windows' lists are editable and the
// fingerprint field is typed, so any text may reach their lookups. Whatever
// bytes the man's and the woman's values and the code hold, the keys, the
// three pairings, the save name and the fingerprint reading must finish:
// against a store with the tables nothing throws, and a pairing is found
// only for keys the table holds; against a store without files every lookup
// fails with LookupError.
//
// Input: the first byte chooses the kind and where the man's value ends; the
// rest is the man's value, then the woman's. The whole rest is also the
// fingerprint code and a save name.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "astrology/fingerprint_reading.h"
#include "astrology/pairing_kinds.h"
#include "astrology/pairing_reading.h"
#include "fuzz_stores.h"
#include "refdata/reference_store.h"

namespace {

namespace fs = std::filesystem;

// One row per table; the scrambled columns hold hexadecimal GBK ("B0A1" is
// 啊) and one value that is not hexadecimal at all.
void WriteSmallStore(const fs::path& directory) {
  kelvara::fuzzing::RunSql(
      directory / "dream.dll",
      "create table xingzuolove (xingzuo1 text collate nocase,"
      " xingzuo2 text collate nocase, title text, content1 text,"
      " content2 text);"
      "insert into xingzuolove values ('白羊座', '狮子座', ' 吉 ', 'a', 'b');");
  kelvara::fuzzing::RunSql(
      directory / "TarselFile.dll",
      "create table shuxianglove (shengxiao1 text collate nocase,"
      " shengxiao2 text collate nocase, title text, content1 text,"
      " content2 text, content3 text, content4 text);"
      "insert into shuxianglove values ('鼠', '牛', '', ' B0A1 ', '',"
      " 'zz', null);"
      "create table xuexinglove (xuexing1 text collate nocase,"
      " xuexing2 text collate nocase, title2 text, content text);"
      "insert into xuexinglove values ('AB', 'O', 't', 'B0A1B0A');"
      "create table zhiwen (zhiwen text collate nocase, content text);"
      "insert into zhiwen values ('ooxxo', 'B0A1');");
}

// ASCII case ignored, as the key columns compare.
bool SameKey(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) {
      return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

void Run(const kelvara::ReferenceStore& store, bool readable,
         const kelvara::PairingKindInfo& kind, const std::string& man,
         const std::string& woman, const std::string& code) {
  using kelvara::PairingKind;
  const std::string man_key = kelvara::PairingKey(kind, man);
  const std::string woman_key = kelvara::PairingKey(kind, woman);
  assert(man_key.size() <= man.size() && woman_key.size() <= woman.size());
  try {
    const auto reading = kelvara::ReadPairing(store, kind, man, woman);
    assert(readable);
    if (reading) {
      const char* want_man = kind.kind == PairingKind::kConstellation ? "白羊座"
                             : kind.kind == PairingKind::kAnimal      ? "鼠"
                                                                      : "AB";
      const char* want_woman = kind.kind == PairingKind::kConstellation
                                   ? "狮子座"
                               : kind.kind == PairingKind::kAnimal ? "牛"
                                                                   : "O";
      assert(SameKey(man_key, want_man) && SameKey(woman_key, want_woman));
      assert(!reading->lines.empty() && !reading->save_name.empty());
      (void)want_man;
      (void)want_woman;
    }
  } catch (const kelvara::LookupError&) {
    assert(!readable);
  }
  try {
    const std::string text = kelvara::FingerprintResultText(store, code);
    assert(readable && text.starts_with("测算结果:"));
    (void)text;
  } catch (const kelvara::LookupError&) {
    assert(!readable);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1),
                               size - 1);
  const auto kinds = kelvara::PairingKinds();
  const kelvara::PairingKindInfo& kind = kinds[data[0] % kinds.size()];
  const std::size_t cut = std::min<std::size_t>(data[0] / 3, bytes.size());
  const std::string man(bytes.substr(0, cut));
  const std::string woman(bytes.substr(cut));
  const std::string code(bytes);

  const std::string proposed = kelvara::ProposedSaveName(code);
  assert(proposed == "*.txt" ||
         proposed.find_first_of("*/<>?\\|") == std::string::npos);
  (void)proposed;

  static const kelvara::fuzzing::StoreDirectories stores =
      kelvara::fuzzing::MakeStoreDirectories("kelvara-pairs", WriteSmallStore);
  Run(kelvara::ReferenceStore(stores.small), true, kind, man, woman, code);
  Run(kelvara::ReferenceStore(stores.empty), false, kind, man, woman, code);
  return 0;
}
