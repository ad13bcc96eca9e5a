#include <memory>
#include <optional>
#include <string>

#include "app/birth_input.h"
#include "app/report_document.h"
#include "base/text.h"
#include "cli/cli_output.h"
#include "cli/commands.h"
#include "names/naming_handbook.h"
#include "refdata/failure_policy.h"
#include "refdata/reference_store.h"

namespace kelvara::cli {
namespace {

struct NamingArguments {
  std::string surname;
  int mode = 2;
  std::optional<int> pick;
  std::optional<std::string> given;
  bool show_all = false;
};

// The surname (and a trial given name) are checked as the record reader
// checks the names of the input strip.
void CheckNamesOrFail(const std::string& surname,
                      const std::optional<std::string>& given) {
  const auto missing = MissingNameMessage(surname, given.value_or("名"));
  if (!missing) return;
  Out().Error(*missing);
  throw UsageFailure{};
}

void PrintSuggestions(const ReferenceStore& store,
                      const NamingArguments& args) {
  const GivenNameMode mode = args.mode == 1 ? GivenNameMode::kOneCharacter
                                            : GivenNameMode::kTwoCharacters;
  const SuggestionList list =
      NamingSuggestions(store, Trim(args.surname), mode);
  // The suggestions in list order, the second pass after the first.
  StrokeSuggestions suggestions = list.found;
  suggestions.insert(suggestions.end(), list.relaxed.begin(),
                     list.relaxed.end());
  if (!args.pick) {
    // An empty output would look like a fault, so say why on standard error.
    if (suggestions.empty()) {
      const bool one = mode == GivenNameMode::kOneCharacter;
      Out().Error("姓“" + Trim(args.surname) + "”按" +
                  (one ? "一个字名" : "两个字名") + "没有合适的笔画方式。" +
                  (one && list.searched ? "请改选两个字名 (--mode 2)。" : ""));
    }
    for (const StrokeSuggestion& suggestion : list.found) {
      Out().Line(
          SuggestionItemText(suggestion, mode, SuggestionWording::kOnShow));
    }
    if (!list.relaxed.empty()) Out().Line(kRelaxedSuggestionsLine);
    for (const StrokeSuggestion& suggestion : list.relaxed) {
      Out().Line(
          SuggestionItemText(suggestion, mode, SuggestionWording::kOnShow));
    }
    return;
  }
  const int pick = *args.pick;
  if (pick > static_cast<int>(suggestions.size())) {
    Out().Error("--pick " + std::to_string(pick) + ": 只有 " +
                std::to_string(suggestions.size()) + " 种笔画方式");
    throw UsageFailure{};
  }
  const StrokeSuggestion& suggestion =
      suggestions[static_cast<std::size_t>(pick - 1)];
  Out().Line(SuggestionItemText(suggestion, mode, SuggestionWording::kOnShow));
  // The characters people name with; with --all every character of the
  // count, those first.
  const auto characters = [&](int strokes) {
    const auto found = CharactersForNaming(store, strokes);
    if (!found) return std::string();
    return args.show_all ? found->common + found->others : found->common;
  };
  Out().Line("名第一字:" + characters(suggestion.first));
  if (mode == GivenNameMode::kTwoCharacters) {
    Out().Line("名第两字:" + characters(suggestion.second));
  }
}

}  // namespace

void AddNamingCommand(CLI::App& app) {
  auto* naming = app.add_subcommand(
      "naming",
      "取名宝典: 按姓氏推荐名字的笔画方式 (找不到时给出放宽条件的建议); "
      "--pick 列出所选方式的字, --given 测算新名字");
  auto args = std::make_shared<NamingArguments>();
  naming->add_option("--surname", args->surname, "姓氏, 如 王 或 欧阳")
      ->required();
  naming->add_option("--mode", args->mode, "1: 一个字名, 2: 两个字名 (默认 2)")
      ->check(CLI::IsMember({1, 2}));
  auto* pick = naming
                   ->add_option("--pick", args->pick,
                                "第几种笔画方式 (从 1 数起): 打印它的字")
                   ->check(CLI::PositiveNumber);
  naming->add_flag("--all", args->show_all,
                   "显示全部: --pick 也列出偏旁部首和生僻字");
  naming
      ->add_option("--given", args->given,
                   "要测算的新名字 (新名字测试): 打印三才、五格与分析")
      ->excludes(pick);
  naming->callback([args] {
    CheckNamesOrFail(args->surname, args->given);
    const ReferenceStore store = ReferenceStore::BesideExecutable();
    RunReading([&] {
      if (!args->given) return PrintSuggestions(store, *args);
      // Each line is printed as it is written: a failed lookup keeps the
      // lines before it.
      ReportDocument reading;
      reading.SetListener([&reading](ReportDocument::Change change) {
        if (change == ReportDocument::Change::kLineAdded) {
          Out().Line(reading.lines().back());
        }
      });
      TrialNameReading(store, args->surname, *args->given, reading);
    });
  });
}

}  // namespace kelvara::cli
