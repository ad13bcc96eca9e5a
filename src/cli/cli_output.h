#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/datetime.h"

namespace kelvara {
class ReportDocument;
}

namespace kelvara::cli {

// Exit codes: 0 the reading ran (or ended where it specifies it ends
// silently); 2 an argument or the input was refused, with its message on
// standard error; 3 a reference file could not be read, with the store's
// text on standard error (the lines printed before it stay).
inline constexpr int kUsageError = 2;
inline constexpr int kLookupFailed = 3;

// Where every command writes: lines in UTF-8, or in GBK with --gbk.
class Output {
 public:
  void SetGbk(bool gbk) { gbk_ = gbk; }
  // One line on standard output.
  void Line(std::string_view text) const;
  // One message on standard error.
  void Error(std::string_view text) const;

 private:
  bool gbk_ = false;
};

Output& Out();

// Every line of a reading's document, through Out().
void PrintDocument(const ReportDocument& document);

// A date of the command line (YYYY-MM-DD), or a message on stderr and nullopt.
std::optional<DateTime> ParseDateArgument(std::string_view text);

// Thrown by a command to end with the usage exit code; the message has been
// written already.
struct UsageFailure {};

// Thrown by the runners to end with kLookupFailed; the message has been
// written already.
struct LookupFailure {};

// Runs a reading unguarded: a lookup that cannot run prints its text on
// standard error and throws LookupFailure; ReadingStopped ends it quietly.
void RunReading(const std::function<void()>& reading);

// Runs a reading that writes a document and prints the document's lines —
// also those written before a failure — then fails as RunReading does.
void RunDocumentReading(const std::function<void(ReportDocument&)>& reading);

}  // namespace kelvara::cli
