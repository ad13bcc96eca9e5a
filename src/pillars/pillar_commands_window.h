#pragma once

#include "app/command_catalogue.h"

namespace kelvara {

class TFrmmain;

// The Four Pillars commands of the main window. Each reads the input strip
// (blood type required); a refusal shows its message. The report ends
// silently on any failure (the lines written so far stay).
// 八字算命, 八字详批: the whole report.
void RunFourPillarsReport(TFrmmain& window, const CommandRequest& request);
// 生辰信息, 称骨算命, 血型论命: the shorter variants.
void RunBirthInfoBasic(TFrmmain& window, const CommandRequest& request);
void RunBirthInfoBoneWeight(TFrmmain& window, const CommandRequest& request);
void RunBirthInfoBloodType(TFrmmain& window, const CommandRequest& request);

}  // namespace kelvara
