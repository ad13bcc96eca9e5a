#include "fuzz_stores.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <system_error>
#include <vector>

namespace kelvara::fuzzing {

namespace fs = std::filesystem;

namespace {

fs::path MakeTemporaryDirectory(const std::string& name) {
  std::string pattern = (fs::temp_directory_path() / name).string();
  if (mkdtemp(pattern.data()) == nullptr) abort();
  return fs::path(pattern);
}

// The fresh folders of the run; the static's destructor runs at exit.
struct RemovedAtExit {
  std::vector<fs::path> directories;
  ~RemovedAtExit() {
    std::error_code ignored;
    for (const fs::path& directory : directories) {
      fs::remove_all(directory, ignored);
    }
  }
};

RemovedAtExit& FreshDirectories() {
  static RemovedAtExit fresh;
  return fresh;
}

}  // namespace

void RunSql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) abort();
  // One transaction: hundreds of inserts each committed alone take seconds.
  const std::string script = "begin;\n" + sql + "\ncommit;";
  if (sqlite3_exec(db, script.c_str(), nullptr, nullptr, nullptr) !=
      SQLITE_OK) {
    abort();
  }
  sqlite3_close(db);
}

StoreDirectories MakeStoreDirectories(
    const std::string& prefix, void (*write_small)(const fs::path& directory)) {
  StoreDirectories stores{MakeTemporaryDirectory(prefix + "-XXXXXX"),
                          MakeTemporaryDirectory(prefix + "-empty-XXXXXX")};
  FreshDirectories().directories.push_back(stores.small);
  FreshDirectories().directories.push_back(stores.empty);
  write_small(stores.small);
  return stores;
}

fs::path FixedDirectory(const std::string& name) {
  const fs::path path = fs::temp_directory_path() / name;
  fs::create_directories(path);
  return path;
}

fs::path FixedStore(const std::string& name, const std::string& file,
                    const std::string& sql) {
  const fs::path path = FixedDirectory(name);
  fs::remove(path / file);
  RunSql(path / file, sql);
  return path;
}

}  // namespace kelvara::fuzzing
