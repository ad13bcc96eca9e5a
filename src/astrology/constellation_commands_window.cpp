#include "astrology/constellation_commands_window.h"

#include "app/main_window.h"
#include "astrology/constellation_reading.h"
#include "base/clock.h"
#include "refdata/failure_policy.h"

namespace kelvara {

void RunConstellationReport(TFrmmain& window, const CommandRequest&) {
  const auto birth = window.ReadBirthDataOrPrompt(/*blood_required=*/false);
  if (!birth) return;
  RunAbandoningSilently([&] {
    ConstellationReport(window.store(), *birth, Clock::Today(),
                        window.document());
  });
}

void RunConstellationFacet(TFrmmain& window, const CommandRequest& request) {
  RunAbandoningSilently([&] {
    ConstellationCommand(window.store(), window.last_birth(),
                         request.action.number, window.document());
  });
}

}  // namespace kelvara
