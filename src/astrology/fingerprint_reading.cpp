#include "astrology/fingerprint_reading.h"

#include "base/text.h"
#include "refdata/stored_text.h"

namespace kelvara {

std::string FingerprintReading(const ReferenceStore& store,
                               std::string_view code) {
  const LookupRows rows =
      store.Lookup(ReferenceFile::kTarselFile,
                   "select content from zhiwen where zhiwen = ?", {Trim(code)});
  if (rows.empty()) return {};
  return DecodeStoredText(Trim(rows.front().Text("content")));
}

std::string FingerprintResultText(const ReferenceStore& store,
                                  std::string_view code) {
  return "测算结果:" + FingerprintReading(store, code);
}

bool IsFingerprintLetter(std::string_view typed) {
  return typed == "o" || typed == "x";
}

}  // namespace kelvara
