// The real main window with the real command registry: every action the
// catalogue names has a handler, and every handler answers an action the
// program can reach. A forgotten registry row or a catalogue name with a
// typo fails here instead of leaving a menu item that silently does nothing.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/command_catalogue.h"
#include "app/command_registry_window.h"
#include "app/main_window.h"
#include "astrology/pairing_kinds.h"
#include "window_driver.h"

namespace kelvara {
namespace {

// Readings and windows whose issue has not landed yet. Each later reading
// removes its lines; an empty name stands for every action of the kind.
const std::set<std::pair<ActionKind, std::string>> kNotBuiltYet = {
    {ActionKind::kWindow, "TFrmQigua"},   // 金钱卦
    {ActionKind::kWindow, "TFrm_NanNv"},  // 生男生女
    {ActionKind::kWindow, "TFRM_Date"},   // 万年历法
    {ActionKind::kArticle, ""},           // the text articles
    {ActionKind::kPicture, ""},           // the picture articles
    {ActionKind::kOmen, ""},              // the omen windows
};

// Windows opened by another command rather than by a catalogue entry.
const std::set<std::pair<ActionKind, std::string>> kReachedByCommands = {
    {ActionKind::kWindow, "TFrmChangeName"},  // by 起名宝典
};

bool NotBuiltYet(const Action& action) {
  return kNotBuiltYet.contains({action.kind, std::string(action.name)}) ||
         kNotBuiltYet.contains({action.kind, ""});
}

// Every action a person can start from the main window, with where it is.
std::vector<std::pair<std::string, Action>> CatalogueActions() {
  std::vector<std::pair<std::string, Action>> actions;
  for (const MenuEntry& entry : MenuCatalogue()) {
    actions.emplace_back("menu " + std::string(entry.caption), entry.action);
  }
  for (const StripButton& button : InputStripButtons()) {
    actions.emplace_back("button " + std::string(button.caption),
                         button.action);
  }
  for (const QuickEntry& entry : QuickEntries()) {
    actions.emplace_back("quick entry " + std::string(entry.label),
                         entry.action);
  }
  for (const PairingKindInfo& kind : PairingKinds()) {
    actions.emplace_back("pairing row " + std::string(kind.caption),
                         Window(kind.window_class));
  }
  actions.emplace_back("link 查看详情", kTodayDetailsAction);
  return actions;
}

class CommandRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<TFrmmain>(ReferenceStore(KELVARA_BIN_DIR));
  }

  testing::DialogRecorder dialogs;
  std::unique_ptr<TFrmmain> window;
};

TEST_F(CommandRegistryTest, EveryCatalogueActionHasAHandler) {
  for (const auto& [where, action] : CatalogueActions()) {
    if (action.kind == ActionKind::kNone) continue;
    if (NotBuiltYet(action)) {
      EXPECT_FALSE(window->HasHandler(action))
          << where << " (" << action.name
          << ") is built: remove it from kNotBuiltYet";
    } else {
      EXPECT_TRUE(window->HasHandler(action))
          << where << " (" << action.name << ") has no registry row";
    }
  }
}

TEST_F(CommandRegistryTest, EveryRegistryRowAnswersAReachableAction) {
  std::set<std::pair<ActionKind, std::string>> reachable = kReachedByCommands;
  for (const auto& [where, action] : CatalogueActions()) {
    reachable.insert({action.kind, std::string(action.name)});
  }
  std::set<std::pair<ActionKind, std::string>> seen;
  for (const CommandRow& row : CommandRegistry()) {
    const std::pair<ActionKind, std::string> key{row.kind,
                                                 std::string(row.name)};
    EXPECT_TRUE(reachable.contains(key))
        << row.name << " answers no action of the catalogue";
    EXPECT_TRUE(seen.insert(key).second) << row.name << " has two rows";
    EXPECT_NE(row.handler, nullptr) << row.name;
  }
}

}  // namespace
}  // namespace kelvara
