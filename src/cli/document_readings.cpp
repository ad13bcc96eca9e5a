#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/report_document.h"
#include "astrology/constellation_reading.h"
#include "base/clock.h"
#include "cli/cli_output.h"
#include "cli/commands.h"
#include "cli/panel_options.h"
#include "names/name_report.h"
#include "pillars/four_pillars_report.h"
#include "refdata/reference_store.h"

namespace kelvara::cli {
namespace {

// Further readings of the same record, one of them chosen by an option (the
// facet commands of constellation): the option, its help, the names it
// takes, and the reading of the chosen name (its position in `names`).
struct ReadingChoice {
  const char* option;
  const char* help;
  std::span<const std::string_view> names;
  void (*write)(const ReferenceStore& store, const BirthData& birth, int chosen,
                ReportDocument& document);
};

// The facet commands of the menu 星座, run after a constellation reading of
// the record.
constexpr ReadingChoice kConstellationCommandChoice{
    "--facet", "只打印菜单“星座”中这一项命令的结果 (按这份生辰)",
    kConstellationCommands,
    [](const ReferenceStore& store, const BirthData& birth, int chosen,
       ReportDocument& document) {
      ConstellationCommand(store, birth, chosen, document);
    }};

// A reading of the input strip that writes a document, as its window command
// does: the subcommand, its help, whether the blood type is required, the
// reading, and the readings an option may choose instead.
struct DocumentReading {
  const char* name;
  const char* help;
  bool blood_required;
  void (*write)(const ReferenceStore& store, const BirthData& birth,
                DateTime today, ReportDocument& document);
  const ReadingChoice* choice = nullptr;
};

constexpr DocumentReading kDocumentReadings[] = {
    {"bazi", "八字算命: 打印完整的四柱八字报告", true, &FourPillarsReport},
    {"name", "姓名算命: 五格数理、81数吉凶、三才配置与评分", false,
     &NameReport},
    {"sancai", "三才吉凶: 姓名三才配置的解析 (sancai)", false,
     [](const ReferenceStore& store, const BirthData& birth, DateTime,
        ReportDocument& document) {
       ThreeTalentReading(store, birth, document);
     }},
    {"constellation", "星座算命: 星座的情商、实力、名人、保健、建议与缺陷",
     false, &ConstellationReport, &kConstellationCommandChoice},
};

}  // namespace

void AddDocumentReadings(CLI::App& app) {
  for (const DocumentReading& reading : kDocumentReadings) {
    auto* command = app.add_subcommand(reading.name, reading.help);
    auto args = AddPanelOptions(*command);
    auto chosen = std::make_shared<std::string>();
    if (reading.choice != nullptr) {
      command->add_option(reading.choice->option, *chosen, reading.choice->help)
          ->check(CLI::IsMember(std::vector<std::string>(
              reading.choice->names.begin(), reading.choice->names.end())));
    }
    command->callback([args, chosen, &reading] {
      const BirthData birth = ReadPanelOrFail(*args, reading.blood_required);
      RunDocumentReading([&](ReportDocument& document) {
        const ReferenceStore store = ReferenceStore::BesideExecutable();
        if (chosen->empty()) {
          reading.write(store, birth, Clock::Today(), document);
          return;
        }
        const auto& names = reading.choice->names;
        reading.choice->write(
            store, birth,
            static_cast<int>(std::find(names.begin(), names.end(), *chosen) -
                             names.begin()),
            document);
      });
    });
  }
}

}  // namespace kelvara::cli
