#include "astrology/pairing_kinds.h"

#include "app/birth_input.h"
#include "calendar/lunar_calendar.h"

namespace kelvara {
namespace {

constexpr PairingKindInfo kKinds[] = {
    {PairingKind::kConstellation, "TFrm_xzhuo", "星座配对", 421, 315,
     "星座（男）：", "星座（女）：", kPairingConstellations,
     ReferenceFile::kDream, "xingzuolove", "ConstellationMan",
     "ConstellationWoman", "ButtonConstellationPair", "星"},
    {PairingKind::kAnimal, "TFrm_SxPeid", "生肖配对", 416, 307, "男的生肖：",
     "女的生肖：", kAnimalNames, ReferenceFile::kTarselFile, "shuxianglove",
     "AnimalMan", "AnimalWoman", "ButtonAnimalPair", "肖"},
    {PairingKind::kBloodType, "TFrm_Xuex", "血型配对", 560, 410, "男的血型：",
     "女的血型：", kBloodTypeNames, ReferenceFile::kTarselFile, "xuexinglove",
     "BloodMan", "BloodWoman", "ButtonBloodPair", "血"},
};

}  // namespace

std::span<const PairingKindInfo> PairingKinds() { return kKinds; }

const PairingKindInfo* PairingKindOfWindow(std::string_view window_class) {
  for (const PairingKindInfo& kind : kKinds) {
    if (kind.window_class == window_class) return &kind;
  }
  return nullptr;
}

}  // namespace kelvara
