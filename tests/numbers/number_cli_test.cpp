// kelvara-cli phone, qq, number, qqpair and zhuge, run from a directory other
// than the program's.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "../cli/cli_runner.h"
#include "app/report_document.h"
#include "numbers/digit_reading.h"
#include "numbers/qq_pairing.h"
#include "numbers/zhuge.h"
#include "refdata/reference_store.h"

namespace kelvara {
namespace {

namespace fs = std::filesystem;
using testing::CliRun;
using testing::RunCli;
using testing::RunProgram;

ReferenceStore Store() { return ReferenceStore(KELVARA_BIN_DIR); }

// The five lines of the window: caption then value.
std::string FiveLines(DigitReadingKind kind, const std::string& number) {
  const DigitReading reading = ReadDigitString(Store(), kind, number);
  const auto captions = DigitResultCaptions(kind);
  const auto values = DigitResultValues(reading);
  std::string out;
  for (std::size_t i = 0; i < captions.size(); ++i) {
    out += std::string(captions[i]) + std::string(values[i]) + "\n";
  }
  return out;
}

TEST(NumberCliTest, PrintsTheFiveCaptionedResults) {
  const CliRun phone = RunCli("phone 13912345678");
  EXPECT_EQ(phone.exit_code, 0) << phone.err;
  EXPECT_EQ(phone.out, FiveLines(DigitReadingKind::kTelephone, "13912345678"));
  EXPECT_EQ(phone.out.rfind("手机号码是：13912345678\n参数：78\n状态：", 0), 0u)
      << phone.out;

  const CliRun qq = RunCli("qq ' 12345 '");
  EXPECT_EQ(qq.exit_code, 0) << qq.err;
  EXPECT_EQ(qq.out, FiveLines(DigitReadingKind::kQQ, "12345"));
  EXPECT_EQ(qq.out.rfind("qq号码是：12345\n参数：33\n", 0), 0u) << qq.out;

  const CliRun other = RunCli("number 81");
  EXPECT_EQ(other.exit_code, 0) << other.err;
  EXPECT_EQ(other.out,
            "输入号码是：81\n参数：0\n"
            "状态：大展鸿图，信用得固，名利双收，可获成功\n吉凶：吉\n"
            "具体表现：主人性格类型：[做事喜好凭直觉型]，其具体表现为：有特强的"
            "第六灵感，性格率直无机心，深得朋辈爱戴。感情路上多采多姿。做事喜好"
            "凭个人直觉及预感做决定。\n");
}

TEST(NumberCliTest, RefusedNumbersGiveTheMessageAndExit2) {
  const struct {
    const char* args;
    std::string_view message;
  } cases[] = {
      {"phone ''", "请输入11位手机号码！"},
      {"phone 1234567", kShortTelephoneMessage},
      {"phone 139123456789", kLongTelephoneMessage},
      {"phone 139abc45678", kDigitsOnlyMessage},
      {"qq ' '", "请输入你的QQ号码！"},
      {"qq 99999999999999999999", kNumberTooLargeMessage},
      {"number ''", "请输入你的号码！"},
      {"number 12.5", kDigitsOnlyMessage},
      {"number \"1';drop table shouji;--\"", kDigitsOnlyMessage},
      {"number \"$(printf '\\377\\376')\"", kDigitsOnlyMessage},
  };
  for (const auto& c : cases) {
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.exit_code, 2) << c.args;
    EXPECT_EQ(run.out, "") << c.args;
    EXPECT_EQ(run.err, std::string(c.message) + "\n") << c.args;
  }
}

TEST(NumberCliTest, QQPairPrintsTheReadingOrTheWindowsMessage) {
  const CliRun pair = RunCli("qqpair 12345 12345");
  EXPECT_EQ(pair.exit_code, 0) << pair.err;
  EXPECT_EQ(pair.out, QQPairText(Store(), "12345", "12345") + "\n");

  const struct {
    const char* args;
    const char* message;
  } cases[] = {
      {"qqpair '' 12345", "请输入自己的QQ号码！"},
      {"qqpair 1234 12345", "请输入正确的QQ号码！"},
      {"qqpair 12345678901 12345", "请输入正确的QQ号码！"},
      {"qqpair 12345 ' '", "请输入对方的QQ号码！"},
      {"qqpair 12345 1234x", "请输入正确的QQ号码！"},
  };
  for (const auto& c : cases) {
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.exit_code, 2) << c.args;
    EXPECT_EQ(run.err, std::string(c.message) + "\n") << c.args;
    EXPECT_EQ(run.out, "") << c.args;
  }
}

TEST(NumberCliTest, ZhugePrintsTheReportOfTheQuestion) {
  const struct {
    const char* args;
    const char* question;
  } cases[] = {
      {"zhuge 王张王", "王张王"},
      {"zhuge '王 张 王'", "王张王"},
      {"zhuge 天", "天"},
      {"zhuge ''", ""},
  };
  for (const auto& c : cases) {
    ReportDocument document;
    ZhugeReport(Store(), c.question, document);
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.exit_code, 0) << c.args << run.err;
    EXPECT_EQ(run.out, document.Text() + "\n") << c.args;
  }
  const CliRun letters = RunCli("zhuge abc");
  EXPECT_EQ(letters.exit_code, 2);
  EXPECT_EQ(letters.err, std::string(kZhugeCharactersOnlyMessage) + "\n");
  const CliRun four = RunCli("zhuge 天地人和");
  EXPECT_EQ(four.exit_code, 2);
  EXPECT_EQ(four.err, std::string(kZhugeTooManyMessage) + "\n");
}

// Without the reference files beside it the program says which file it
// could not read; the QQ reading is compiled in and still answers.
TEST(NumberCliTest, MissingReferenceFilesAreReported) {
  std::string pattern =
      (fs::temp_directory_path() / "kelvara_numbers_bin.XXXXXX").string();
  const fs::path bin = mkdtemp(pattern.data());
  fs::copy_file(fs::path(KELVARA_BIN_DIR) / "kelvara-cli", bin / "kelvara-cli");
  const CliRun phone = RunProgram(bin / "kelvara-cli", "phone 13912345678");
  const CliRun qq = RunProgram(bin / "kelvara-cli", "qq 12345");
  const CliRun pair = RunProgram(bin / "kelvara-cli", "qqpair 12345 12345");
  const CliRun zhuge = RunProgram(bin / "kelvara-cli", "zhuge 王张王");
  fs::remove_all(bin);

  EXPECT_EQ(phone.exit_code, 3);
  EXPECT_EQ(phone.out, "");
  EXPECT_NE(phone.err.find("dream.dll"), std::string::npos) << phone.err;
  EXPECT_EQ(qq.exit_code, 0) << qq.err;
  EXPECT_EQ(qq.out.rfind("qq号码是：12345\n参数：33\n", 0), 0u);
  EXPECT_EQ(pair.exit_code, 3);
  EXPECT_NE(pair.err.find("TarselBirth.dll"), std::string::npos) << pair.err;
  // The lines written before the failing lookup are printed.
  EXPECT_EQ(zhuge.exit_code, 3);
  EXPECT_EQ(zhuge.out, "你测算的三个字是:王张王 解析如下...\n\n");
  EXPECT_NE(zhuge.err.find("TarselFile.dll"), std::string::npos) << zhuge.err;
}

}  // namespace
}  // namespace kelvara
