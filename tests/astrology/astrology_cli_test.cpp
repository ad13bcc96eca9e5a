// kelvara-cli constellation, pair and fingerprint: the lines the windows
// show, from the same readings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../cli/cli_runner.h"
#include "astrology/constellation_reading.h"
#include "astrology/fingerprint_reading.h"
#include "astrology/pairing_reading.h"
#include "base/datetime.h"

namespace kelvara {
namespace {

using testing::CliRun;
using testing::RunCli;

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

// 王小明, born 1988-08-08 (狮子座), on 2024-06-01.
const char* const kRecord =
    "--surname 王 --given 小明 --year 1988 --month 8 --day 8 "
    "--today 2024-06-01";

BirthData Record() {
  BirthPanel panel;
  panel.surname = "王";
  panel.given_name = "小明";
  panel.year = "1988";
  panel.month = "8";
  panel.day = "8";
  return *ReadBirthData(panel, false).data;
}

TEST(ConstellationCliTest, PrintsTheReport) {
  const BirthData birth = Record();
  ASSERT_EQ(birth.Constellation, "狮子座");
  ReportDocument document;
  ConstellationReport(ReferenceStore(KELVARA_BIN_DIR), birth,
                      EncodeDate(2024, 6, 1), document);
  const CliRun run = RunCli(std::string("constellation ") + kRecord);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, Joined(document.lines()));
  EXPECT_EQ(document.lines().size(), 22u);
}

TEST(ConstellationCliTest, EachFacetCommand) {
  const BirthData birth = Record();
  for (int command = 0; command < 7; ++command) {
    const std::string name(kConstellationCommands[command]);
    ReportDocument document;
    ConstellationCommand(ReferenceStore(KELVARA_BIN_DIR), birth, command,
                         document);
    const CliRun run = RunCli("constellation --facet " + name + " " + kRecord);
    EXPECT_EQ(run.exit_code, 0) << name << run.err;
    EXPECT_EQ(run.out, Joined(document.lines())) << name;
    ASSERT_EQ(document.lines().size(), 4u) << name;
    EXPECT_GT(document.lines()[3].size(), 100u) << name;
  }
}

TEST(ConstellationCliTest, RefusalsEndWithTheUsageCode) {
  const struct {
    const char* label;
    std::string args;
    const char* message;  // on stderr, when the reading refused it
  } cases[] = {
      {"no surname", "constellation --given 小明", "姓不能为空!"},
      {"no given name", "constellation --surname 王 --facet 情商解析",
       "名不能为空!"},
      {"unknown facet",
       std::string("constellation --facet 星座运势 ") + kRecord, nullptr},
      {"facet without a name", std::string("constellation --facet ") + kRecord,
       nullptr},
  };
  for (const auto& c : cases) {
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.exit_code, 2) << c.label;
    EXPECT_EQ(run.out, "") << c.label;
    if (c.message != nullptr) {
      EXPECT_EQ(run.err, std::string(c.message) + "\n") << c.label;
    }
  }
}

TEST(PairCliTest, PrintsTheWindowsText) {
  const ReferenceStore store(KELVARA_BIN_DIR);
  const struct {
    const char* kind_name;
    PairingKind kind;
    const char* man;
    const char* woman;
  } cases[] = {
      {"xingzuo", PairingKind::kConstellation, "白羊座", "狮子座"},
      {"xingzuo", PairingKind::kConstellation, "狮子座", "白羊座"},
      {"shengxiao", PairingKind::kAnimal, "鼠", "牛"},
      {"shengxiao", PairingKind::kAnimal, "兔", "马"},
      {"xuexing", PairingKind::kBloodType, "AB型", "O型"},
      {"xuexing", PairingKind::kBloodType, "A型", "A型"},
  };
  for (const auto& c : cases) {
    const PairingKindInfo* kind = nullptr;
    for (const PairingKindInfo& info : PairingKinds()) {
      if (info.kind == c.kind) kind = &info;
    }
    ASSERT_NE(kind, nullptr);
    const auto reading = ReadPairing(store, *kind, c.man, c.woman);
    ASSERT_TRUE(reading) << c.man << c.woman;
    const CliRun run = RunCli(std::string("pair ") + c.kind_name + " " + c.man +
                              " " + c.woman);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, Joined(reading->lines)) << c.man << c.woman;
  }
  const CliRun blood = RunCli("pair xuexing AB型 O型");
  EXPECT_EQ(blood.out.rfind("AB型:O型配对结果如下:\n\n", 0), 0u) << blood.out;
}

TEST(PairCliTest, ValuesOutsideTheListsPrintNothing) {
  for (const char* args :
       {"pair xingzuo 白羊 狮子座", "pair shengxiao 鼠 \"牛' or '1'='1\"",
        "pair xuexing C型 O型", "pair xingzuo '' ''"}) {
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.exit_code, 0) << args << run.err;
    EXPECT_EQ(run.out, "") << args;
  }
}

TEST(PairCliTest, UnknownKindOrMissingValueIsRefused) {
  for (const char* args :
       {"pair xingzuolove 白羊座 狮子座", "pair xingzuo 白羊座", "pair"}) {
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.exit_code, 2) << args;
    EXPECT_EQ(run.out, "") << args;
  }
}

TEST(FingerprintCliTest, PrintsTheResultLabel) {
  const ReferenceStore store(KELVARA_BIN_DIR);
  const CliRun run = RunCli("fingerprint ooxxo");
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out, "测算结果:" + FingerprintReading(store, "ooxxo") + "\n");
  EXPECT_GT(run.out.size(), 100u);

  for (const char* args :
       {"fingerprint oox", "fingerprint \"o'x\"", "fingerprint ''"}) {
    const CliRun none = RunCli(args);
    EXPECT_EQ(none.exit_code, 0) << args;
    EXPECT_EQ(none.out, "测算结果:\n") << args;
  }
  EXPECT_EQ(RunCli("fingerprint").exit_code, 2);
}

}  // namespace
}  // namespace kelvara
