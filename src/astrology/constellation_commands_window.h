#pragma once

#include "app/command_catalogue.h"

namespace kelvara {

class TFrmmain;

// 星座算命 and 星座详批: reads the input strip (blood type not required; a
// record that passes becomes the reading state) and writes the constellation
// report. A facet lookup that cannot run ends the report silently.
void RunConstellationReport(TFrmmain& window, const CommandRequest& request);

// 星座运程 and the six facet commands (request.action.number 0..6): the
// command on the record of the last reading that passed validation, not on
// the panel as it is now; nothing before the first. A failing lookup ends it
// silently.
void RunConstellationFacet(TFrmmain& window, const CommandRequest& request);

}  // namespace kelvara
