#pragma once

#include "app/command_catalogue.h"

namespace kelvara {

class TFrmmain;

// 姓名算命 and 姓名详批: reads the input strip (blood type not required) and
// writes the name report. A `sancai2009` lookup that cannot run shows the
// error box; any other failure ends the report silently.
void RunNameReport(TFrmmain& window, const CommandRequest& request);

// 三才吉凶: the three-talent reading of the name of the last reading that
// passed validation (not the panel as it is now); nothing before the first.
void RunThreeTalentReading(TFrmmain& window, const CommandRequest& request);

}  // namespace kelvara
