// Mandarin syllables of the GBK code page, compiled in from
// data/compiled/pinyin.tsv (written by unihan-pinyin-gen from Unicode's Unihan
// database; tools/unihan-gen/README.md).

#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kelvara {

// GBK double-byte codes: lead byte 0x81..0xFE, trail byte 0x40..0xFE.
inline constexpr int kPinyinFirstLead = 0x81;
inline constexpr int kPinyinLastLead = 0xFE;
inline constexpr int kPinyinFirstTrail = 0x40;
inline constexpr int kPinyinLastTrail = 0xFE;
inline constexpr int kPinyinTrailsPerLead =
    kPinyinLastTrail - kPinyinFirstTrail + 1;  // 191
// 126 lead bytes of 191 codes each.
inline constexpr int kPinyinIndexSize =
    (kPinyinLastLead - kPinyinFirstLead + 1) * kPinyinTrailsPerLead;

// Position of the code (lead, trail) in PinyinIndex; both bytes must lie in
// the ranges above. 江 is GBK 0xBD 0xAD: 191 × 0x3C + 0x6D = 11569.
constexpr int PinyinIndexPosition(int lead, int trail) {
  return (lead - kPinyinFirstLead) * kPinyinTrailsPerLead +
         (trail - kPinyinFirstTrail);
}

// For every GBK double-byte code, the number (1-based) of its Mandarin
// syllable in PinyinSyllables, or 0 when the code has no reading: symbols,
// unassigned and user-defined codes, and a few dozen rare characters. 江: the
// number of "jiang".
extern const std::array<std::uint16_t, kPinyinIndexSize> PinyinIndex;

inline constexpr int kPinyinSyllableCount = 405;

// The syllables without tones, lower case, ü written "v", at most six
// letters. Syllable number b is PinyinSyllables[b - 1]: numbers 1..393 run in
// alphabetical order from "a", "ai", "an" to "zuo"; number 394 is empty;
// numbers 395..405 are "ei", "m", "n", "dia", "cen", "nou", "jv", "qv", "xv",
// "lv", "nv". PinyinIndex holds these numbers, so the order is fixed.
extern const std::array<std::string_view, kPinyinSyllableCount> PinyinSyllables;

}  // namespace kelvara
