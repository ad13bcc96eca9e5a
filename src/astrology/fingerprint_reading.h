#pragma once

#include <string>
#include <string_view>

#include "refdata/reference_store.h"

namespace kelvara {

// The fingerprint reading (指纹算命): the prints of one hand (a man's left, a
// woman's right) from the thumb on, "o" for a whorl (斗) and "x" for a loop
// (簸箕), key the table `zhiwen` of TarselFile.dll.

// The reading of a code: the decoded `content` of the first row whose
// `zhiwen` equals the trimmed code (bound, never pasted; ASCII case
// ignored), or the empty text when no row has it (any code other than the
// 32 of five letters). Throws LookupError when the table cannot be read.
std::string FingerprintReading(const ReferenceStore& store,
                               std::string_view code);

// The text of the window's result label: "测算结果:" and the reading.
std::string FingerprintResultText(const ReferenceStore& store,
                                  std::string_view code);

// True for the keys the code field lets through as text: "o" and "x".
bool IsFingerprintLetter(std::string_view typed);

// The number of letters the code field holds.
inline constexpr int kFingerprintCodeLength = 5;

}  // namespace kelvara
