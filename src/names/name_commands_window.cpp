#include "names/name_commands_window.h"

#include "app/main_window.h"
#include "base/clock.h"
#include "names/name_report.h"
#include "refdata/failure_policy.h"

namespace kelvara {

void RunNameReport(TFrmmain& window, const CommandRequest&) {
  const auto birth = window.ReadBirthDataOrPrompt(/*blood_required=*/false);
  if (!birth) return;
  RunCommand(FailurePolicy::kAbandonSilently, window.ErrorBox(), [&] {
    NameReport(window.store(), *birth, Clock::Today(), window.document());
  });
}

void RunThreeTalentReading(TFrmmain& window, const CommandRequest&) {
  RunAbandoningSilently([&] {
    ThreeTalentReading(window.store(), window.last_birth(), window.document());
  });
}

}  // namespace kelvara
