#pragma once

// Running a whole program once for a benchmark: its wall time, CPU time and
// peak memory.

#include <string>
#include <utility>
#include <vector>

namespace kelvara::bench {

struct ProcessRun {
  bool succeeded = false;  // exited normally with code 0
  double wall_seconds = 0;
  double cpu_seconds = 0;  // user and system
  long peak_kib = 0;       // maximum resident set size
};

// Runs `program` with `arguments` and the extra environment `environment`
// (name, value; an existing value is kept when `overwrite` is false), its
// standard output sent to /dev/null when `quiet` is set, and waits for it.
ProcessRun RunProcess(
    const std::string& program, const std::vector<std::string>& arguments,
    const std::vector<std::pair<std::string, std::string>>& environment = {},
    bool quiet = false);

}  // namespace kelvara::bench
