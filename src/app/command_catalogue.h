#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kelvara {

// What a command of the main window does. Kind and name together say which
// handler of the command registry runs; the handler receives the whole
// catalogue entry (action, caption, arguments). A kind without a handler
// does nothing.
enum class ActionKind {
  kNone,       // does nothing, ever
  kCommand,    // a command of the main window itself (name: NewReading, ...)
  kReport,     // a reading that writes into the result document
  kWindow,     // opens a reading's window (name: its class)
  kArticle,    // the text viewer with article code `name`
  kPicture,    // the picture viewer; `number` is the article id, the caption
               // its title
  kOmen,       // the omen window titled `name` on page `number`
  kPeriphery,  // the maker's contact points, help file and About box
};

// `number` means, by kind: the facet of a report (ConstellationFacet 0..6),
// the article id of a picture, the page of an omen; 0 otherwise.
struct Action {
  ActionKind kind = ActionKind::kNone;
  std::string_view name;
  int number = 0;

  friend constexpr bool operator==(const Action&, const Action&) = default;
};

constexpr Action Command(std::string_view name) {
  return {ActionKind::kCommand, name};
}
constexpr Action Report(std::string_view name, int facet = 0) {
  return {ActionKind::kReport, name, facet};
}
constexpr Action Window(std::string_view window_class) {
  return {ActionKind::kWindow, window_class};
}
constexpr Action Article(std::string_view code) {
  return {ActionKind::kArticle, code};
}
constexpr Action Picture(int article_id) {
  return {ActionKind::kPicture, {}, article_id};
}
constexpr Action Omen(std::string_view title, int page) {
  return {ActionKind::kOmen, title, page};
}
constexpr Action Periphery(std::string_view name) {
  return {ActionKind::kPeriphery, name};
}

// One entry of the menu bar. Depth 0 is a top-level menu, 1 an item (or a
// submenu) of it, 2 an item of a submenu. A submenu is an entry followed by
// entries one level deeper.
struct MenuEntry {
  int depth = 0;
  std::string_view caption;
  Action action;
  bool separator_before = false;  // a group separator stands above it
  bool hidden = false;            // created but never shown

  constexpr MenuEntry Separated() const {
    MenuEntry entry = *this;
    entry.separator_before = true;
    return entry;
  }
  constexpr MenuEntry Hidden() const {
    MenuEntry entry = *this;
    entry.hidden = true;
    return entry;
  }
};

constexpr MenuEntry Menu(std::string_view caption) { return {0, caption}; }
constexpr MenuEntry Item(int depth, std::string_view caption,
                         Action action = {}) {
  return {depth, caption, action};
}

// The whole menu bar, top-level menus left to right, items in order.
std::span<const MenuEntry> MenuCatalogue();

// True when the entry at `index` opens a submenu (the next entry is deeper).
bool IsSubmenu(std::span<const MenuEntry> entries, std::size_t index);

// A reading button of the input strip (objectName, caption, action). A
// hidden button exists but is never shown (金钱卦).
struct StripButton {
  std::string_view name;
  std::string_view caption;
  Action action;
  bool hidden = false;
};

// The strip's buttons in order; the shown ones stand two by two.
std::span<const StripButton> InputStripButtons();

// A quick-entry row of the left column's 吉凶查询: a field, its picture
// button, what the button accepts and runs, and the message of a refusal.
struct QuickEntry {
  std::string_view label;    // "手机："
  std::string_view edit;     // objectName of the field
  std::string_view button;   // objectName of the picture button
  bool digits_only = false;  // only 0-9 reach the field
  int max_length = 0;        // characters the field takes; 0: no limit
  int min_length = 1;        // characters the button needs after trimming
  std::string_view message;  // shown when the button refuses
  Action action;             // run with the trimmed text
  bool enter_runs = false;   // Enter runs the action without the length test
  bool trims_field = false;  // the button puts the trimmed text back
};

// The five rows in order: 手机, QQ号, 数字, 网名, 解梦.
std::span<const QuickEntry> QuickEntries();

// The message of the picture button for a trimmed field text, or nullopt
// when the button runs the action. Lengths count characters.
std::optional<std::string_view> QuickEntryRefusal(const QuickEntry& entry,
                                                  std::string_view trimmed);

// What a command may need besides its entry: the text of a quick-entry
// field, or the man's and the woman's choice of a pairing row.
struct CommandArguments {
  std::string text;
  std::string man;
  std::string woman;
};

// One command as the main window runs it: the whole catalogue entry (its
// action and caption) and the arguments of the control that started it.
struct CommandRequest {
  Action action;
  std::string_view caption;
  CommandArguments arguments;
};

// The action of the today panel's link "查看详情".
inline constexpr Action kTodayDetailsAction = Window("TFormHuangdao");

}  // namespace kelvara
