#include "astrology/pairing_reading.h"

#include <algorithm>

#include "base/text.h"
#include "refdata/stored_text.h"

namespace kelvara {
namespace {

// The blood-type list's entry whose key has two characters: AB型.
constexpr int kTwoLetterBloodType = 3;

std::string_view StatementOf(PairingKind kind) {
  switch (kind) {
    case PairingKind::kConstellation:
      return "select title, content1, content2 from xingzuolove"
             " where xingzuo1 = ? and xingzuo2 = ?";
    case PairingKind::kAnimal:
      return "select title, content1, content2, content3, content4"
             " from shuxianglove where shengxiao1 = ? and shengxiao2 = ?";
    case PairingKind::kBloodType:
      return "select title2, content from xuexinglove"
             " where xuexing1 = ? and xuexing2 = ?";
  }
  return {};
}

// The first `count` characters of a UTF-8 text (all of it when shorter).
std::string FirstCharacters(std::string_view text, int count) {
  std::string out;
  for (int i = 0; i < count && !text.empty(); ++i) {
    const std::string character = FirstChar(text);
    out += character;
    text.remove_prefix(character.size());
  }
  return out;
}

}  // namespace

std::string PairingKey(const PairingKindInfo& kind,
                       std::string_view list_text) {
  const std::string trimmed = Trim(list_text);
  if (kind.kind != PairingKind::kBloodType) return trimmed;
  const auto selected =
      std::find(kind.entries.begin(), kind.entries.end(), list_text);
  const bool two_letters =
      selected != kind.entries.end() &&
      selected - kind.entries.begin() == kTwoLetterBloodType;
  return FirstCharacters(trimmed, two_letters ? 2 : 1);
}

std::optional<PairingReading> ReadPairing(const ReferenceStore& store,
                                          const PairingKindInfo& kind,
                                          std::string_view man,
                                          std::string_view woman) {
  const LookupRows rows =
      store.Lookup(kind.file, StatementOf(kind.kind),
                   {PairingKey(kind, man), PairingKey(kind, woman)});
  if (rows.empty()) return std::nullopt;
  const LookupRow& row = rows.front();
  const std::string m = Trim(man);
  const std::string w = Trim(woman);
  PairingReading reading;
  std::vector<std::string>& lines = reading.lines;
  switch (kind.kind) {
    case PairingKind::kConstellation:
      lines = {Trim(row.Text("title")), "", Trim(row.Text("content1")), "",
               "    " + Trim(row.Text("content2"))};
      break;
    case PairingKind::kAnimal:
      lines = {m + "和" + w + "配对结果如下:", "", ""};
      for (const char* column :
           {"content1", "content2", "content3", "content4"}) {
        const std::string stored = Trim(row.Text(column));
        if (stored.empty()) continue;
        lines.push_back(DecodeStoredText(stored));
        lines.push_back("");
      }
      break;
    case PairingKind::kBloodType:
      lines = {m + ":" + w + "配对结果如下:", "", Trim(row.Text("title2")), "",
               "    " + DecodeStoredText(Trim(row.Text("content")))};
      break;
  }
  reading.save_name = m + "配对" + w;
  return reading;
}

std::string ProposedSaveName(std::string_view save_name) {
  const std::string trimmed = Trim(save_name);
  constexpr std::string_view kUnsafe = "*/<>?\\|";
  if (trimmed.find_first_of(kUnsafe) != std::string::npos) return "*.txt";
  return trimmed;
}

}  // namespace kelvara
