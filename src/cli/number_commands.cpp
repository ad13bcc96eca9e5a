#include <memory>
#include <string>

#include "app/report_document.h"
#include "base/text.h"
#include "cli/cli_output.h"
#include "cli/commands.h"
#include "numbers/digit_reading.h"
#include "numbers/qq_pairing.h"
#include "numbers/zhuge.h"
#include "refdata/reference_store.h"

namespace kelvara::cli {
namespace {

// A refusal of the reading's own checks: the message, exit code 2.
[[noreturn]] void Refuse(std::string_view message) {
  Out().Error(message);
  throw UsageFailure{};
}

struct DigitCommand {
  const char* name;
  DigitReadingKind kind;
  const char* help;
};

constexpr DigitCommand kDigitCommands[] = {
    {"phone", DigitReadingKind::kTelephone,
     "手机号码测算: 按号码第8至11位取参数, "
     "打印号码、参数、状态、吉凶、具体表现"},
    {"qq", DigitReadingKind::kQQ,
     "QQ号码测试: 按号码除以81的余数取参数, "
     "打印号码、参数、状态、吉凶、具体表现"},
    {"number", DigitReadingKind::kOther,
     "任意号码分析: 按号码除以81的余数取参数, "
     "打印号码、参数、状态、吉凶、具体表现"},
};

}  // namespace

void AddNumberCommands(CLI::App& app) {
  for (const DigitCommand& command : kDigitCommands) {
    auto* sub = app.add_subcommand(command.name, command.help);
    auto number = std::make_shared<std::string>();
    sub->add_option("NUMBER", *number, "号码, 只含数字 0-9")->required();
    sub->callback([number, &command] {
      RunReading([&] {
        const DigitReading reading = ReadDigitString(
            ReferenceStore::BesideExecutable(), command.kind, *number);
        if (!reading.message.empty()) Refuse(reading.message);
        const auto captions = DigitResultCaptions(command.kind);
        const auto values = DigitResultValues(reading);
        for (std::size_t i = 0; i < captions.size(); ++i) {
          Out().Line(std::string(captions[i]) + std::string(values[i]));
        }
      });
    });
  }

  auto* pair = app.add_subcommand(
      "qqpair",
      "QQ号码缘分配对: 两个QQ号码各位数字之和所对应的缘分解说 (QQpd)");
  auto mine = std::make_shared<std::string>();
  auto theirs = std::make_shared<std::string>();
  pair->add_option("MINE", *mine, "我的QQ号码 (5-10位数字)")->required();
  pair->add_option("THEIRS", *theirs, "对方的QQ号码 (5-10位数字)")->required();
  pair->callback([mine, theirs] {
    const std::string own = Trim(*mine);
    const std::string other = Trim(*theirs);
    if (const auto refusal = CheckQQPair(own, other)) Refuse(refusal->message);
    RunReading([&] {
      const std::string text =
          QQPairText(ReferenceStore::BesideExecutable(), own, other);
      if (!text.empty()) Out().Line(text);
    });
  });

  auto* zhuge = app.add_subcommand(
      "zhuge",
      "诸葛神数 (测字论命): 以三个字的繁体笔画数求签, 打印签题与签文; "
      "字数可少于三个, 空格不计");
  auto characters = std::make_shared<std::string>();
  zhuge->add_option("CHARS", *characters, "要测的字, 最多三个汉字, 如 天地人")
      ->required();
  zhuge->callback([characters] {
    const ZhugeQuestionOfText question = ZhugeQuestionFromText(*characters);
    if (!question.message.empty()) Refuse(question.message);
    RunDocumentReading([&](ReportDocument& document) {
      ZhugeReport(ReferenceStore::BesideExecutable(), question.question,
                  document);
    });
  });
}

}  // namespace kelvara::cli
