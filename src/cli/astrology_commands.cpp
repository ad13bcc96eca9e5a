#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "astrology/fingerprint_reading.h"
#include "astrology/pairing_kinds.h"
#include "astrology/pairing_reading.h"
#include "cli/cli_output.h"
#include "cli/commands.h"
#include "refdata/reference_store.h"

namespace kelvara::cli {
namespace {

// The kinds of `pair`, named after their tables' keys.
struct PairingName {
  std::string_view name;
  PairingKind kind;
};

constexpr PairingName kPairingNames[] = {
    {"xingzuo", PairingKind::kConstellation},
    {"shengxiao", PairingKind::kAnimal},
    {"xuexing", PairingKind::kBloodType},
};

const PairingKindInfo& KindNamed(std::string_view name) {
  PairingKind kind = PairingKind::kConstellation;
  for (const PairingName& entry : kPairingNames) {
    if (entry.name == name) kind = entry.kind;
  }
  for (const PairingKindInfo& info : PairingKinds()) {
    if (info.kind == kind) return info;
  }
  return PairingKinds().front();
}

}  // namespace

void AddAstrologyCommands(CLI::App& app) {
  auto* pair = app.add_subcommand(
      "pair",
      "缘分配对: 打印配对窗口的结果 (xingzuo 星座, shengxiao 生肖, xuexing "
      "血型); 先男后女, 如 pair xingzuo 白羊座 狮子座, pair xuexing AB型 O型");
  struct PairArguments {
    std::string kind;
    std::string man;
    std::string woman;
  };
  auto pair_args = std::make_shared<PairArguments>();
  std::vector<std::string> kinds;
  for (const PairingName& entry : kPairingNames) {
    kinds.emplace_back(entry.name);
  }
  pair->add_option("KIND", pair_args->kind, "xingzuo, shengxiao 或 xuexing")
      ->required()
      ->check(CLI::IsMember(kinds));
  pair->add_option("MAN", pair_args->man, "男方: 如 白羊座, 鼠, AB型")
      ->required();
  pair->add_option("WOMAN", pair_args->woman, "女方: 如 狮子座, 牛, O型")
      ->required();
  pair->callback([pair_args] {
    const ReferenceStore store = ReferenceStore::BesideExecutable();
    RunReading([&] {
      const auto reading = ReadPairing(store, KindNamed(pair_args->kind),
                                       pair_args->man, pair_args->woman);
      if (!reading) return;
      for (const std::string& line : reading->lines) Out().Line(line);
    });
  });

  auto* fingerprint = app.add_subcommand(
      "fingerprint",
      "指纹算命: 打印五指指纹代码的测算结果; 男左手女右手, 从拇指起, 斗用 o, "
      "簸箕用 x, 如 fingerprint ooxxo");
  auto code = std::make_shared<std::string>();
  fingerprint->add_option("CODE", *code, "五个字母的指纹代码")->required();
  fingerprint->callback([code] {
    const ReferenceStore store = ReferenceStore::BesideExecutable();
    RunReading([&] { Out().Line(FingerprintResultText(store, *code)); });
  });
}

}  // namespace kelvara::cli
