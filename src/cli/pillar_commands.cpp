#include <memory>

#include "app/report_document.h"
#include "base/clock.h"
#include "cli/cli_output.h"
#include "cli/commands.h"
#include "cli/panel_options.h"
#include "pillars/four_pillars_report.h"
#include "refdata/reference_store.h"

namespace kelvara::cli {

void AddPillarCommands(CLI::App& app) {
  auto* info = app.add_subcommand(
      "birthinfo",
      "生辰信息: 基本 (basic)、称骨 (bone) 或血型 (blood) 三种简要报告");
  auto info_args = AddPanelOptions(*info);
  auto kind = std::make_shared<std::string>("basic");
  info->add_option("--kind", *kind, "报告种类: basic, bone 或 blood")
      ->check(CLI::IsMember({"basic", "bone", "blood"}))
      ->capture_default_str();
  info->callback([info_args, kind] {
    const BirthData birth =
        ReadPanelOrFail(*info_args, /*blood_required=*/true);
    const BirthInfoKind which = *kind == "bone"    ? BirthInfoKind::kBoneWeight
                                : *kind == "blood" ? BirthInfoKind::kBloodType
                                                   : BirthInfoKind::kBasic;
    RunDocumentReading([&](ReportDocument& document) {
      BirthInfoReport(ReferenceStore::BesideExecutable(), birth, Clock::Today(),
                      which, document);
    });
  });
}

}  // namespace kelvara::cli
