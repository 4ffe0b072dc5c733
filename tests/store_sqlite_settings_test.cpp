// The settings store on SQLite: values read back verbatim across instances, names compared
// without case, damaged, locked and unwritable stores, writers in two processes, a writer that
// dies mid-transaction, a writer that waits for another's lock, eight writers at once, and where
// the store lives by default.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "morphel/store/settings_location.h"
#include "morphel/store/sqlite_settings_store.h"
#include "store_temp_dir.h"

namespace morphel::store {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, the same as an empty file, so callers that
// need to tell the two apart check for existence separately.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Opening truncates whatever was there, and the stream's destructor flushes and closes, so the
// bytes can be read by others once the call returns. Failures are not reported.
void WriteBytes(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Get(SqliteSettingsStore& store, std::string_view application, std::string_view section,
                std::string_view key = "LastSavedState") {
  auto value = store.GetSetting(application, section, key, "<none>");
  return value ? *value : "<failed>";
}

// A raw connection, for what the store itself never does: hold locks, count rows.
struct RawDb {
  // sqlite3_open makes a missing database rather than failing, so tests about a store that must
  // not appear check the file system instead of opening one of these.
  explicit RawDb(const fs::path& file) { EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK); }
  // Closing also rolls back an open transaction and drops the connection's locks, so the end of
  // the enclosing scope is the moment other connections get in.
  ~RawDb() { sqlite3_close(db); }
  // Runs several statements separated by semicolons and stops at the first that fails, so
  // SQLITE_OK means that all of them ran.
  int Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
  // Gives -1 when the query cannot run, for example when there is no such table: the statement
  // stays null, stepping it does not return a row, and finalizing null does nothing. No expected
  // count is negative, so a failure cannot pass for a match.
  long long Count() {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM settings", -1, &statement, nullptr);
    long long n = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
    sqlite3_finalize(statement);
    return n;
  }
  sqlite3* db = nullptr;
};

TEST(SqliteSettingsStore, TextIsStoredAndReadBackVerbatimByAnotherInstance) {
  TempDir dir;
  // Neither folder exists yet, so the first write has to make both.
  const fs::path file = dir.path() / "nested" / "deeper" / "settings.sqlite";
  struct Case {
    std::string application, section, key, value;
  };
  // Each row is a way for text to get damaged: quotes and SQL in names, names that look like
  // paths, UTF-8, an empty value, NUL bytes and a value of 3 << 20 = 3145728 bytes. The strings
  // holding a NUL are given explicit lengths (10 and 3), since building them from a bare literal
  // would stop at the NUL.
  const std::vector<Case> cases = {
      {"App", "frmMain", "LastSavedState", "120,90,600,450,0"},
      {"It's \"quoted\"", "a'; DROP TABLE settings; --", "k;ey", "v'al\"ue;"},
      {"../../etc/passwd", "C:\\Windows\\System32", "/tmp/x", "..\\..\\y"},
      {"App", "Überfenster ✓", "Schlüssel", "Grüße, 世界"},
      {"App", "with\nnewline\tand tab", "key with blanks ", ""},
      {"App", std::string("nul\0inside", 10), "k", std::string("a\0b", 3)},
      {"App", "big", "k", std::string(3 << 20, 'x')},
  };
  {
    SqliteSettingsStore store(file);
    EXPECT_FALSE(fs::exists(file)) << "nothing is made before the first write";
    for (const Case& c : cases) {
      ASSERT_TRUE(store.SaveSetting(c.application, c.section, c.key, c.value))
          << store.last_error();
    }
  }
  // The writing instance is gone by now, so what is read here must come from the file and not from
  // anything held in memory.
  SqliteSettingsStore again(file);
  for (const Case& c : cases) {
    EXPECT_EQ(Get(again, c.application, c.section, c.key), c.value) << c.section;
  }
  // One row for each case shows that no two were taken for the same entry and that the DROP TABLE
  // text stayed plain data.
  EXPECT_EQ(RawDb(file).Count(), static_cast<long long>(cases.size()));
  EXPECT_EQ(Get(again, "App", "frmOther"), "<none>");
}

TEST(SqliteSettingsStore, NamesAreComparedWithoutAsciiCaseAndAWriteReplaces) {
  TempDir dir;
  SqliteSettingsStore store(dir.path() / "s.sqlite");
  ASSERT_TRUE(store.SaveSetting("MyApp", "frmMain", "LastSavedState", "1,2,3,4,0"));
  EXPECT_EQ(Get(store, "MYAPP", "FRMMAIN", "lastsavedstate"), "1,2,3,4,0");
  // All three names differ in case from the first write, so the store has to recognise the entry
  // by its folded names to replace it.
  ASSERT_TRUE(store.SaveSetting("myapp", "FrmMain", "LASTSAVEDSTATE", "5,6,7,8,2"));
  EXPECT_EQ(Get(store, "MyApp", "frmMain"), "5,6,7,8,2");
  // Reading the new value back would also succeed if a second row had been added; the count rules
  // that out.
  EXPECT_EQ(RawDb(store.file()).Count(), 1);
  // Only ASCII letters fold, as in the in-memory store.
  ASSERT_TRUE(store.SaveSetting("MyApp", "Ärger", "k", "upper"));
  EXPECT_EQ(Get(store, "MyApp", "ärger", "k"), "<none>");
}

TEST(SqliteSettingsStore, AMissingStoreReadsAsEmptyAndIsNotMade) {
  TempDir dir;
  const fs::path file = dir.path() / "absent" / "settings.sqlite";
  SqliteSettingsStore store(file);
  EXPECT_EQ(Get(store, "App", "frmMain"), "<none>");
  // Having no store yet is a normal state and leaves no error text, unlike a damaged or locked
  // store, which also reads as empty.
  EXPECT_TRUE(store.last_error().empty());
  // Checks the folder and not just the file, since a read that prepared the location would leave
  // the folder behind.
  EXPECT_FALSE(fs::exists(file.parent_path()));
}

TEST(SqliteSettingsStore, ADamagedStoreReadsAsEmptyRefusesWritesAndIsKept) {
  TempDir dir;
  const fs::path file = dir.path() / "settings.sqlite";
  // Three kinds of damage: no SQLite signature at all, the correct 16-byte signature (15
  // characters and a NUL) followed by nonsense, and a text shorter than the 100-byte database
  // header. The second gets past a check of the signature alone.
  const std::vector<std::string> damaged = {
      std::string(4096, '\xA5'),
      "SQLite format 3" + std::string(1, '\0') + std::string(2000, '\x7F'),
      "not a database at all\n",
  };
  for (const std::string& bytes : damaged) {
    WriteBytes(file, bytes);
    SqliteSettingsStore store(file);
    EXPECT_EQ(Get(store, "App", "frmMain"), "<none>");
    EXPECT_NE(store.last_error().find(file.string()), std::string::npos) << store.last_error();
    const auto written = store.SaveSetting("App", "frmMain", "LastSavedState", "1,2,3,4,0");
    // Stops the test here if the write succeeded, because error() on the next line needs a result
    // that holds an error.
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().number, host::kInvalidCall);
    EXPECT_FALSE(store.last_error().empty());
    // Compares the whole content after both a read and a write were tried, so a repair or a fresh
    // header written by either would show.
    EXPECT_EQ(ReadBytes(file), bytes) << "a damaged store is never rewritten";
  }
}

TEST(SqliteSettingsStore, ALockedStoreReadsAsEmptyAndAWriteFailsWithoutLosingEntries) {
  TempDir dir;
  const fs::path file = dir.path() / "settings.sqlite";
  // Short budgets let the calls against the lock below give up quickly; nothing releases that lock
  // while they run.
  SqliteSettingsStore store(file, {.read_timeout = 20ms, .write_timeout = 20ms});
  ASSERT_TRUE(store.SaveSetting("App", "frmMain", "LastSavedState", "1,2,3,4,0"));
  {
    // Readers do not wait for an ordinary writer; a connection in exclusive locking mode
    // keeps everyone else out.
    RawDb other(file);
    ASSERT_EQ(other.Exec("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE"), SQLITE_OK);
    EXPECT_EQ(Get(store, "App", "frmMain"), "<none>");
    EXPECT_FALSE(store.last_error().empty());
    // One refused write would replace an entry and the other would add one; the reads after the
    // block check that neither took effect later.
    EXPECT_FALSE(store.SaveSetting("App", "frmMain", "LastSavedState", "9,9,9,9,2"));
    EXPECT_FALSE(store.SaveSetting("App", "frmOther", "LastSavedState", "9,9,9,9,2"));
    // This ends the transaction, but a connection in exclusive locking mode keeps its file lock.
    // The store becomes reachable when the connection closes at the end of the block.
    other.Exec("ROLLBACK");
  }
  EXPECT_EQ(Get(store, "App", "frmMain"), "1,2,3,4,0");
  EXPECT_EQ(Get(store, "App", "frmOther"), "<none>");
  // The error text describes the latest call: a read that works clears what the failed calls left
  // behind.
  EXPECT_TRUE(store.last_error().empty());
}

// Another connection holds the write lock: a write with no budget fails at once and changes
// nothing; one with a budget is made once the lock is released (from another thread, a moment
// later). The store waits in SQLite's busy handler for a writer in the same journal mode; a file
// still in rollback-journal mode is answered "locked" at once, with no wait, while the store
// changes its mode, and only trying the whole write again gets it through. Only outcomes are
// checked: how long the wait took is no test's.
TEST(SqliteSettingsStore, AWriteWaitsWithinItsBudgetForAnotherWritersLock) {
  const struct {
    const char* what;
    const char* hold;  // what the other connection runs and keeps open
  } cases[] = {
      {"a writer on the store's log", "BEGIN IMMEDIATE"},
      {"a writer on a rollback journal", "PRAGMA journal_mode = DELETE; BEGIN IMMEDIATE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path file = dir.path() / "settings.sqlite";
    // The store is a temporary, gone by the end of the statement. The second case depends on that,
    // since SQLite can leave write-ahead logging only while no other connection has the database
    // open.
    ASSERT_TRUE(
        SqliteSettingsStore(file).SaveSetting("App", "frmMain", "LastSavedState", "1,2,3,4,0"));
    RawDb holder(file);
    ASSERT_EQ(holder.Exec(c.hold), SQLITE_OK);

    // A budget of zero turns the held lock into an immediate refusal, which shows that the lock
    // really is in the way before the patient store is tried.
    SqliteSettingsStore impatient(file, {.write_timeout = 0ms});
    const auto refused = impatient.SaveSetting("App", "frmMain", "LastSavedState", "9,9,9,9,2");
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().number, host::kInvalidCall);
    EXPECT_EQ(impatient.last_error(), "settings store " + file.string() + ": database is locked");
    EXPECT_EQ(Get(impatient, "App", "frmMain"), "1,2,3,4,0");  // readers are not held up

    // The lambda uses the holder's connection from another thread, so the main thread must leave
    // the holder alone until the join.
    std::thread release([&] {
      std::this_thread::sleep_for(100ms);
      EXPECT_EQ(holder.Exec("COMMIT"), SQLITE_OK);
    });
    // The 60 seconds are an upper bound and not a delay: the lock is released after about 100 ms,
    // and the margin is there for a slow machine.
    SqliteSettingsStore patient(file, {.write_timeout = 60s});
    const auto written = patient.SaveSetting("App", "frmMain", "LastSavedState", "5,6,7,8,0");
    // Joined before anything is checked: destroying a thread that was not joined ends the process,
    // and the holder and folder it depends on go away at the end of the iteration.
    release.join();
    EXPECT_TRUE(written) << patient.last_error();
    EXPECT_EQ(Get(patient, "App", "frmMain"), "5,6,7,8,0");
    EXPECT_EQ(RawDb(file).Count(), 1);
  }
}

TEST(SqliteSettingsStore, AnUnwritableLocationReadsAsEmptyAndAWriteFails) {
  TempDir dir;
  WriteBytes(dir.path() / "plain-file", "x");
  // Two locations that cannot hold a store: one below a regular file, where no folder can be made,
  // and one that is itself a folder.
  for (const fs::path& file : {dir.path() / "plain-file" / "settings.sqlite", dir.path()}) {
    SqliteSettingsStore store(file);
    EXPECT_EQ(Get(store, "App", "frmMain"), "<none>");
    EXPECT_FALSE(store.SaveSetting("App", "frmMain", "LastSavedState", "1,2,3,4,0")) << file;
    EXPECT_FALSE(store.last_error().empty());
  }
  EXPECT_EQ(ReadBytes(dir.path() / "plain-file"), "x");
}

// The store file is never followed through a symbolic link: whatever the link names (another
// database, an empty file, a store of entries, nothing at all), the store reads as empty, says
// why, refuses writes and changes and makes nothing through it. Links among the folders on the
// way are the user's own arrangement and are followed.
TEST(SqliteSettingsStore, ALinkedStoreReadsAsEmptySaysWhyAndNothingChangesThroughIt) {
  TempDir dir;
  const fs::path victim_db = dir.path() / "other.sqlite";
  {
    RawDb other(victim_db);
    ASSERT_EQ(other.Exec("CREATE TABLE mine (x); INSERT INTO mine VALUES (1)"), SQLITE_OK);
  }
  const fs::path empty = dir.path() / "empty";
  WriteBytes(empty, "");
  const fs::path store_file = dir.path() / "real-store.sqlite";
  {
    SqliteSettingsStore real(store_file);
    ASSERT_TRUE(real.SaveSetting("App", "frmMain", "LastSavedState", "1,2,3,4,0"));
  }
  const fs::path missing = dir.path() / "never-made.sqlite";
  const fs::path cases[] = {victim_db, empty, store_file, missing};
  for (const fs::path& target : cases) {
    SCOPED_TRACE(target.filename().string());
    // Remembered before the store is touched, because the same checks serve targets that exist and
    // the one that does not.
    const bool existed = fs::exists(target);
    const std::string before = existed ? ReadBytes(target) : "";
    const fs::path link = dir.path() / "linked" / "settings.sqlite";
    // Clears the link of the previous round. remove_all deletes a symbolic link itself and does
    // not touch what it names, so the earlier targets survive.
    fs::remove_all(link.parent_path());
    fs::create_directories(link.parent_path());
    fs::create_symlink(target, link);
    SqliteSettingsStore store(link);
    EXPECT_EQ(Get(store, "App", "frmMain"), "<none>");
    EXPECT_EQ(store.last_error(), "settings store " + link.string() +
                                      ": is a symbolic link, which the store does not follow");
    const auto written = store.SaveSetting("App", "frmMain", "LastSavedState", "9,9,9,9,2");
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().number, host::kInvalidCall);
    EXPECT_EQ(store.last_error(), "settings store " + link.string() +
                                      ": is a symbolic link, which the store does not follow");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::exists(target), existed);
    if (existed) {
      EXPECT_EQ(ReadBytes(target), before);
    }
    // SQLite keeps its log, shared memory and journal in files named after the database. Both
    // names are checked, since they could appear beside the link or beside its target.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
      EXPECT_FALSE(fs::exists(target.string() + suffix)) << suffix;
      EXPECT_FALSE(fs::exists(link.string() + suffix)) << suffix;
    }
  }
  {
    RawDb other(victim_db);
    EXPECT_EQ(other.Exec("SELECT * FROM settings"), SQLITE_ERROR) << "no table was added";
  }
  // Opened by its own name, the store that was a link's target still works and holds its first
  // value, not the 9,9,9,9,2 written through the link.
  SqliteSettingsStore real(store_file);
  EXPECT_EQ(Get(real, "App", "frmMain"), "1,2,3,4,0");

  // A linked folder on the way is followed: the store is the file inside the folder it names.
  fs::create_directories(dir.path() / "config-elsewhere");
  fs::create_directory_symlink(dir.path() / "config-elsewhere", dir.path() / "config");
  SqliteSettingsStore through_folder(dir.path() / "config" / "morphel" / "settings.sqlite");
  ASSERT_TRUE(through_folder.SaveSetting("App", "frmMain", "LastSavedState", "5,6,7,8,0"))
      << through_folder.last_error();
  EXPECT_EQ(Get(through_folder, "App", "frmMain"), "5,6,7,8,0");
  // Looks in the real folder and not through the link, which shows where the file and its new
  // "morphel" folder ended up.
  EXPECT_TRUE(fs::is_regular_file(dir.path() / "config-elsewhere" / "morphel" / "settings.sqlite"));
}

// The log and journal beside the store are not followed either: a link in their place cannot
// have a write land in another file.
TEST(SqliteSettingsStore, ALinkInPlaceOfTheLogChangesNothingThroughIt) {
  TempDir dir;
  const fs::path file = dir.path() / "settings.sqlite";
  {
    SqliteSettingsStore store(file);
    ASSERT_TRUE(store.SaveSetting("App", "frmMain", "LastSavedState", "1,2,3,4,0"));
  }
  const fs::path victim = dir.path() / "victim";
  WriteBytes(victim, "keep me");
  for (const char* suffix : {"-wal", "-journal"}) {
    SCOPED_TRACE(suffix);
    const fs::path side = file.string() + suffix;
    // Removing a file that is not there is no error, so this works whether or not the earlier
    // connection left a log or journal behind.
    fs::remove(side);
    fs::remove(file.string() + "-shm");
    fs::create_symlink(victim, side);
    // The results of the save and the read are dropped on purpose: either may be refused with a
    // link in the way, and what matters is that the victim keeps its bytes.
    SqliteSettingsStore store(file);
    (void)store.SaveSetting("App", "frmMain", "LastSavedState", "9,9,9,9,2");
    (void)Get(store, "App", "frmMain");
    EXPECT_EQ(ReadBytes(victim), "keep me");
    fs::remove(side);
  }
}

TEST(SqliteSettingsStore, ARelativeNameStaysWhereItWasWhenTheStoreWasMade) {
  TempDir first, second;
  // The working directory belongs to the whole process, so it is put back before any check runs
  // and before the two folders are deleted. The results wait in locals until then.
  const fs::path previous = fs::current_path();
  fs::current_path(first.path());
  SqliteSettingsStore store("rel/settings.sqlite");
  fs::current_path(second.path());
  const bool saved = static_cast<bool>(store.SaveSetting("App", "frmMain", "k", "v"));
  const std::string read = Get(store, "App", "frmMain", "k");
  fs::current_path(previous);
  EXPECT_TRUE(saved);
  EXPECT_EQ(read, "v");
  EXPECT_TRUE(fs::exists(first.path() / "rel" / "settings.sqlite"));
  EXPECT_FALSE(fs::exists(second.path() / "rel"));
}

TEST(SqliteSettingsStore, TwoProcessesSavingFormsOfOneApplicationLoseNothing) {
  TempDir dir;
  const fs::path file = dir.path() / "settings.sqlite";
  constexpr int kForms = 150;
  auto save_all = [&](const std::string& prefix) {
    // Built inside the lambda, so each process opens its own store after the fork; an SQLite
    // connection must not be carried across one.
    SqliteSettingsStore store(file, {.read_timeout = 5s, .write_timeout = 20s});
    for (int i = 0; i < kForms; ++i) {
      const std::string form = prefix + std::to_string(i);
      // The value contains the form's name, so an entry that received another form's value would
      // be noticed when read back.
      if (!store.SaveSetting("SharedApp", form, "LastSavedState", form + ",1,2,3,0")) return false;
    }
    return true;
  };
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  // _exit skips destructors, so the child does not delete the folder the parent is still using,
  // and does not go on to run the rest of the tests.
  if (child == 0) _exit(save_all("frmChild") ? 0 : 1);
  const bool parent_ok = save_all("frmParent");
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Tells a child that crashed from one that reported a refused save; the exit status has a
  // meaning only after a normal exit.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(parent_ok);
  SqliteSettingsStore store(file);
  for (const std::string prefix : {"frmChild", "frmParent"}) {
    for (int i = 0; i < kForms; ++i) {
      const std::string form = prefix + std::to_string(i);
      EXPECT_EQ(Get(store, "SharedApp", form), form + ",1,2,3,0");
    }
  }
  EXPECT_EQ(RawDb(file).Count(), 2 * kForms);
}

TEST(SqliteSettingsStore, EightProcessesWritingAtOnceAreAllServedAndLoseNothing) {
  TempDir dir;
  const fs::path file = dir.path() / "settings.sqlite";
  constexpr int kProcesses = 8;
  constexpr int kWrites = 150;
  std::vector<pid_t> children;
  for (int p = 0; p < kProcesses; ++p) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    // The branch ends in _exit, so a child never reaches the next round of the loop and forks no
    // children of its own.
    if (child == 0) {
      // Budgets generous enough that a loaded test machine does not decide the outcome; what the
      // default budgets give under contention is measured in the store's benchmark.
      SqliteSettingsStore store(file, {.read_timeout = 5s, .write_timeout = 20s});
      int refused = 0;
      for (int w = 0; w < kWrites; ++w) {
        const std::string form = "frm" + std::to_string(p) + "_" + std::to_string(w);
        if (!store.SaveSetting("Busy", form, "LastSavedState", form + ",0")) {
          ++refused;
          // A failed expectation in a child would not reach the parent's test result, so the
          // reason goes to stderr and the exit code carries the verdict.
          std::fprintf(stderr, "refused: %s\n", store.last_error().c_str());
        }
      }
      _exit(refused == 0 ? 0 : 1);
    }
    children.push_back(child);
  }
  // Every child is waited for before the store is read, so the checks below see the finished
  // state.
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write was refused";
  }
  SqliteSettingsStore store(file);
  for (int p = 0; p < kProcesses; ++p) {
    for (int w = 0; w < kWrites; ++w) {
      const std::string form = "frm" + std::to_string(p) + "_" + std::to_string(w);
      EXPECT_EQ(Get(store, "Busy", form), form + ",0");
    }
  }
  // 8 processes with 150 writes each under distinct names must leave exactly 1200 rows.
  EXPECT_EQ(RawDb(file).Count(), kProcesses * kWrites);
}

TEST(SqliteSettingsStore, AReadDuringAnotherProcesssWriteSeesTheLastCommittedValue) {
  TempDir dir;
  const fs::path file = dir.path() / "settings.sqlite";
  SqliteSettingsStore store(file, {.read_timeout = 20ms, .write_timeout = 20ms});
  ASSERT_TRUE(store.SaveSetting("App", "frmMain", "LastSavedState", "1,2,3,4,0"));
  RawDb writer(file);
  // The update has no WHERE clause, which is enough with a single row in the table, and it stays
  // uncommitted until the COMMIT below.
  ASSERT_EQ(writer.Exec("BEGIN IMMEDIATE; UPDATE settings SET value = 'pending'"), SQLITE_OK);
  EXPECT_EQ(Get(store, "App", "frmMain"), "1,2,3,4,0");
  EXPECT_TRUE(store.last_error().empty());
  EXPECT_FALSE(store.SaveSetting("App", "frmMain", "LastSavedState", "9,9,9,9,2"))
      << "the write lock is taken";
  writer.Exec("COMMIT");
  // The same store object must see the newly committed value, so it may not go on answering from
  // the earlier read.
  EXPECT_EQ(Get(store, "App", "frmMain"), "pending");
}

TEST(SqliteSettingsStore, AWriterThatDiesMidTransactionLeavesTheStoreAsItWas) {
  TempDir dir;
  const fs::path file = dir.path() / "settings.sqlite";
  SqliteSettingsStore store(file);
  ASSERT_TRUE(store.SaveSetting("App", "frmMain", "LastSavedState", "1,2,3,4,0"));
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // A tiny page cache spills the open transaction into the database file or its log, so
    // dying now leaves a half-written transaction behind.
    sqlite3* db = nullptr;
    // The child works on a connection of its own, because SQLite does not allow one opened before
    // a fork to be used after it.
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "PRAGMA cache_size = 1; BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "UPDATE settings SET value = 'torn'", nullptr, nullptr, nullptr);
    // 200 rows of 4000 characters are about 800000 bytes, far more than a cache of one page can
    // hold, so pages have to reach the disk before any commit.
    for (int i = 0; i < 200; ++i) {
      const std::string sql = "INSERT INTO settings VALUES ('App', 'f" + std::to_string(i) +
                              "', 'k', printf('%.*c', 4000, 'x'))";
      sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    // Leaves with the transaction open and without closing the connection, as a crash would. The
    // exit code tells the parent whether a log or journal was there, without which the test would
    // prove nothing.
    _exit(fs::exists(file.string() + "-journal") || fs::exists(file.string() + "-wal") ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << "the child left no journal nor log";
  // The update to 'torn' and the inserted rows were never committed, so the old value, the missing
  // f0 and the count of one all have to hold.
  EXPECT_EQ(Get(store, "App", "frmMain"), "1,2,3,4,0");
  EXPECT_EQ(Get(store, "App", "f0", "k"), "<none>");
  EXPECT_EQ(RawDb(file).Count(), 1);
  // A new write must also succeed: the system dropped the dead process's locks, and the remains of
  // its transaction must not block the store.
  EXPECT_TRUE(store.SaveSetting("App", "frmOther", "LastSavedState", "5,6,7,8,0"));
  EXPECT_EQ(RawDb(file).Count(), 2);
}

// Sets or clears environment variables for one test and puts them back afterwards.
class ScopedEnv {
 public:
  // A null value removes the variable, while an empty string sets it to empty; the path tests
  // below need both.
  void Set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    // The old value is copied before the change, since the pointer from getenv may no longer be
    // valid after setenv. An empty optional records that the variable was not set.
    saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    // Restores in reverse, so a name set twice ends at its first value: with "1" in place, setting
    // "2" and then "3" saves "1" and "2", and the way back puts "2" and then "1".
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second) {
        setenv(it->first.c_str(), it->second->c_str(), 1);
      } else {
        unsetenv(it->first.c_str());
      }
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(DefaultSettingsPath, FollowsTheOverrideThenTheConfigurationDirectory) {
  struct Case {
    const char* morphel_dir;
    const char* xdg_config_home;
    const char* home;
    fs::path expected;
  };
  // The rows go down the order of preference. An empty override counts as none, and a
  // configuration directory that is empty, unset or relative gives way to .config under the home
  // directory.
  const Case cases[] = {
      {"/srv/settings", "/home/u/.cfg", "/home/u", "/srv/settings/settings.sqlite"},
      {"", "/home/u/.cfg", "/home/u", "/home/u/.cfg/morphel/settings.sqlite"},
      {nullptr, "/home/u/.cfg", "/home/u", "/home/u/.cfg/morphel/settings.sqlite"},
      {nullptr, "relative/cfg", "/home/u", "/home/u/.config/morphel/settings.sqlite"},
      {nullptr, "", "/home/u", "/home/u/.config/morphel/settings.sqlite"},
      {nullptr, nullptr, "/home/u", "/home/u/.config/morphel/settings.sqlite"},
  };
  for (const Case& c : cases) {
    // Made anew for each row, so the variables are restored before the next one and no row depends
    // on what an earlier one set.
    ScopedEnv env;
    env.Set("MORPHEL_SETTINGS_DIR", c.morphel_dir);
    env.Set("XDG_CONFIG_HOME", c.xdg_config_home);
    env.Set("HOME", c.home);
    EXPECT_EQ(DefaultSettingsPath(), c.expected);
  }
}

TEST(DefaultSettingsPath, TheDefaultStoreUsesIt) {
  TempDir dir;
  ScopedEnv env;
  // Set before the store is constructed, so the default location is worked out from this folder
  // and the test does not write to the user's own settings.
  env.Set("MORPHEL_SETTINGS_DIR", (dir.path() / "from-env").c_str());
  SqliteSettingsStore store;
  EXPECT_EQ(store.file(), dir.path() / "from-env" / "settings.sqlite");
  ASSERT_TRUE(store.SaveSetting("App", "frmMain", "LastSavedState", "1,2,3,4,0"));
  EXPECT_TRUE(fs::exists(store.file()));
}

}  // namespace
}  // namespace morphel::store
