#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>

#include "refdata/reference_store.h"

namespace kelvara {

// How a reading deals with what stops it. Readings never catch: a lookup that
// cannot run throws LookupError, a reading that must end where it stands
// throws ReadingStopped, and the command boundary (a window's handler, the
// command line's runner) applies the command's policy in one line.
//
//   failure                     abandon silently        unguarded
//   ReadingStopped              ends, no message        ends, no message
//   LookupError                 ends, no message        ends, error box
//   UnguardedLookupError        ends, error box         ends, error box
//
// Lines already written to a document stay in every case. The command line
// runs every reading unguarded: the message goes to standard error and the
// exit code says a reference file could not be read.

// The reading ends here without a message: a typed minute that is no number,
// a moment the engine refuses. Not a failure of the store.
class ReadingStopped : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  ReadingStopped() : std::runtime_error("reading stopped") {}
};

// A lookup that no command guards, inside a reading whose other lookups end
// it silently (the name report's three-talent verdict).
class UnguardedLookupError : public LookupError {
 public:
  using LookupError::LookupError;
};

// Shows the text of an unguarded failure: the window's error box, the
// command line's standard error.
using ErrorSink = std::function<void(std::string_view text)>;

enum class FailurePolicy { kAbandonSilently, kUnguarded };

enum class CommandOutcome {
  kCompleted,     // ran to its end
  kStopped,       // ended by ReadingStopped, as the reading specifies
  kLookupFailed,  // ended by a lookup that could not run
};

// Runs a command at its boundary under `policy`; see the table above.
template <typename Command>
CommandOutcome RunCommand(FailurePolicy policy, const ErrorSink& show_error,
                          Command&& command) {
  try {
    std::forward<Command>(command)();
    return CommandOutcome::kCompleted;
  } catch (const ReadingStopped&) {
    return CommandOutcome::kStopped;
  } catch (const LookupError& error) {
    const bool shown = policy == FailurePolicy::kUnguarded ||
                       dynamic_cast<const UnguardedLookupError*>(&error);
    if (shown && show_error) show_error(error.what());
    return CommandOutcome::kLookupFailed;
  }
}

// Silent abandonment in one line. True when the command ran to its end.
template <typename Command>
bool RunAbandoningSilently(Command&& command) {
  return RunCommand(FailurePolicy::kAbandonSilently, {},
                    std::forward<Command>(command)) ==
         CommandOutcome::kCompleted;
}

// Unguarded in one line: a failure's text goes to `show_error`. True when
// the command ran to its end.
template <typename Command>
bool RunUnguarded(Command&& command, const ErrorSink& show_error) {
  return RunCommand(FailurePolicy::kUnguarded, show_error,
                    std::forward<Command>(command)) ==
         CommandOutcome::kCompleted;
}

// Swallowed: at the lookup itself, not at a boundary. Runs `lookup` and gives
// its result, or the empty value of its type (empty text, false, 0) when it
// throws LookupError; the reading goes on.
//   return SwallowLookupFailure([&] { return store.Lookup(...)...; });
template <typename Lookup>
std::invoke_result_t<Lookup> SwallowLookupFailure(Lookup&& lookup) {
  try {
    return std::forward<Lookup>(lookup)();
  } catch (const LookupError&) {
    return std::invoke_result_t<Lookup>{};
  }
}

}  // namespace kelvara
