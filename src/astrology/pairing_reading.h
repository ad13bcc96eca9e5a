#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "astrology/pairing_kinds.h"
#include "refdata/reference_store.h"

namespace kelvara {

// The pairing readings (星座配对, 生肖配对, 血型配对) of a man and a woman,
// looked up in the table of their kind (PairingKinds()).

// The key a list text gives in the table of `kind`. Constellations and
// animals: the text with blanks trimmed. Blood types: the first character of
// the trimmed text, or its first two when the list's selected entry is AB型
// (the fourth entry); a typed text is selected when it equals an entry
// exactly, and a text equal to no entry selects none. So "AB型" gives "AB",
// "A型" gives "A", a typed "AB" (no entry) gives "A".
std::string PairingKey(const PairingKindInfo& kind, std::string_view list_text);

// What a pairing found: the lines of the window's text and the name it
// proposes when the text is saved.
struct PairingReading {
  std::vector<std::string> lines;
  std::string save_name;  // M + "配对" + W
};

// The pairing of the man's and the woman's list texts (as the lists show
// them; M and W below are the texts trimmed). The order matters: the man's
// value is looked up as the first key. nullopt when the table has no row
// for the two keys. The lines, by kind:
// - constellation: `title`, "", `content1`, "", four blanks and `content2`;
// - animal: M + "和" + W + "配对结果如下:", "", "", then each of `content1` ..
//   `content4` that is not empty, decoded, followed by "";
// - blood type: M + ":" + W + "配对结果如下:", "", `title2`, "", four blanks
//   and the decoded `content`.
// Every value is trimmed before it is used. Throws LookupError when the
// table cannot be read.
std::optional<PairingReading> ReadPairing(const ReferenceStore& store,
                                          const PairingKindInfo& kind,
                                          std::string_view man,
                                          std::string_view woman);

// The file name the save dialog proposes for a save name: the name trimmed,
// or "*.txt" when it holds one of * / < > ? \ |.
std::string ProposedSaveName(std::string_view save_name);

}  // namespace kelvara
