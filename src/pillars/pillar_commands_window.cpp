#include "pillars/pillar_commands_window.h"

#include "app/main_window.h"
#include "base/clock.h"
#include "pillars/four_pillars_report.h"
#include "refdata/failure_policy.h"

namespace kelvara {
namespace {

void RunBirthInfo(TFrmmain& window, BirthInfoKind kind) {
  const auto birth = window.ReadBirthDataOrPrompt(/*blood_required=*/true);
  if (!birth) return;
  RunAbandoningSilently([&] {
    BirthInfoReport(window.store(), *birth, Clock::Today(), kind,
                    window.document());
  });
}

}  // namespace

void RunFourPillarsReport(TFrmmain& window, const CommandRequest&) {
  const auto birth = window.ReadBirthDataOrPrompt(/*blood_required=*/true);
  if (!birth) return;
  RunAbandoningSilently([&] {
    FourPillarsReport(window.store(), *birth, Clock::Today(),
                      window.document());
  });
}

void RunBirthInfoBasic(TFrmmain& window, const CommandRequest&) {
  RunBirthInfo(window, BirthInfoKind::kBasic);
}

void RunBirthInfoBoneWeight(TFrmmain& window, const CommandRequest&) {
  RunBirthInfo(window, BirthInfoKind::kBoneWeight);
}

void RunBirthInfoBloodType(TFrmmain& window, const CommandRequest&) {
  RunBirthInfo(window, BirthInfoKind::kBloodType);
}

}  // namespace kelvara
