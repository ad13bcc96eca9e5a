#pragma once

#include <span>
#include <string_view>

#include "app/command_catalogue.h"

namespace kelvara {

class TFrmmain;

// One command the main window can run: the catalogue action (kind, name) it
// answers and its handler. Adding a reading adds one row to the registry; a
// window test checks that every action of the catalogue has a row.
struct CommandRow {
  ActionKind kind;
  std::string_view name;
  void (*handler)(TFrmmain& window, const CommandRequest& request);
};

// Every command of the main window, in catalogue order.
std::span<const CommandRow> CommandRegistry();

}  // namespace kelvara
