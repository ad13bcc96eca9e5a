#pragma once

// Reference-store directories for the fuzz harnesses: SQLite files written
// from a few statements, in fresh folders removed at exit or in a fixed
// folder reused by every run.

#include <filesystem>
#include <string>

namespace kelvara::fuzzing {

// Runs `sql` on the SQLite file `file`, which is made when missing; aborts
// when the file cannot be opened or a statement fails.
void RunSql(const std::filesystem::path& file, const std::string& sql);

// A store with a few rows and a store without files, for the whole run.
struct StoreDirectories {
  std::filesystem::path small;
  std::filesystem::path empty;
};

// Two fresh folders under the temporary directory, `<prefix>-XXXXXX` and
// `<prefix>-empty-XXXXXX`; `write_small` fills the first. Both are removed
// at exit.
StoreDirectories MakeStoreDirectories(
    const std::string& prefix,
    void (*write_small)(const std::filesystem::path& directory));

// The folder `<temporary directory>/<name>`, made when missing and reused by
// every run (libFuzzer ends without running exit handlers when it stops at a
// fault, so a fresh folder per run would stay).
std::filesystem::path FixedDirectory(const std::string& name);

// FixedDirectory(name) with its `file` written anew by `sql`.
std::filesystem::path FixedStore(const std::string& name,
                                 const std::string& file,
                                 const std::string& sql);

}  // namespace kelvara::fuzzing
