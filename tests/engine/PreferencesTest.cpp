/*
 * Drives the preferences store through its public calls, mostly on a real SQLite file in a
 * temporary folder made for each test. The usual path is to open, change, save, reopen and
 * compare, because a reopen shows what reached the file and not just what memory holds. Other
 * tests plant something in the way first, such as damaged bytes, a symbolic link, or a lock held
 * by a second SQLite connection, then check the return value, the logged errors and the files left
 * behind. The store is one per process, so the fixture closes it after each test. The last test
 * forks a child that saves without end and kills it at random moments.
 */
#include "engine/core/Preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TestGame.h"

namespace {

namespace fs = std::filesystem;
using Engine::Preferences;

// Yields an empty string for a file that cannot be opened, so a comparison with expected bytes
// still fails.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream is closed when its statement ends, so the store can open the file right
// after the call.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Creates the database if there is none. An ASSERT here leaves only this helper, not the test that
// called it.
void RunSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Follows symbolic links and keeps just the nine read, write and execute bits, so results compare
// directly with values such as 0600.
unsigned Mode(const std::string& path) { return static_cast<unsigned>(fs::status(path).permissions()) & 0777u; }

// Owns a new folder for each test, with the store's path inside it. The store itself is not opened
// here, since several tests must first prepare what it will find.
class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/gf-prefs-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        path = dir + "/prefs.sqlite";
    }
    // Close comes first, so the folder is not deleted under an open store; it also clears the way
    // for the next test.
    void TearDown() override {
        Preferences::Close();
        fs::remove_all(dir);
    }
    // Stands for a restart of the game: unsaved changes are gone and values come from the file. A
    // failed open stops only this helper, and the test goes on.
    void Reopen() {
        Preferences::Close();
        ASSERT_TRUE(Preferences::Open(path));
    }
    // Counts moved-aside stores, not files: a journal that was moved along with its store is
    // skipped.
    std::vector<std::string> CorruptCopies() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            const bool sidecar = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
            if (name.starts_with("prefs.sqlite.corrupt-") && !sidecar) found.push_back(entry.path().string());
        }
        return found;
    }

    std::string dir, path;
};

TEST_F(PreferencesTest, ValuesOfEveryTypeSurviveAReopen) {
    ASSERT_TRUE(Preferences::Open(path));
    // Both ends of the 32-bit range would show a value narrowed or turned unsigned on its way
    // through the file.
    const std::vector<int32_t> ints = {0, -1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
    // Negative zero, the smallest denormal, infinity and NaN are the values a conversion through
    // text or another type is likely to change.
    const std::vector<float> floats = {1.5f, -0.0f, std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::denorm_min(), -std::numeric_limits<float>::infinity(),
                                       std::numeric_limits<float>::quiet_NaN()};
    // The last text is given its length, 3, because a plain literal would end at the null
    // character and leave only "a".
    const std::vector<std::string> texts = {"", "TRUE", "Grüße, ☃", std::string(10000, 'x'), std::string("a\0b", 3)};
    for (size_t i = 0; i < ints.size(); ++i) Preferences::SetInt("int" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i) Preferences::SetFloat("float" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < texts.size(); ++i) Preferences::SetString("text" + std::to_string(i), texts[i]);
    ASSERT_TRUE(Preferences::Save());
    Reopen();

    // The default 7 is none of the stored numbers, so a key that was lost cannot pass as found.
    for (size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(Preferences::GetInt("int" + std::to_string(i), 7), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i) {
        const float read = Preferences::GetFloat("float" + std::to_string(i), 7.0f);
        // NaN is unequal even to itself, so it needs a check of its own.
        if (std::isnan(floats[i])) {
            EXPECT_TRUE(std::isnan(read));
        } else {
            EXPECT_EQ(read, floats[i]);
            // -0.0f equals 0.0f in a comparison; only the sign bit tells that the sign was kept.
            EXPECT_EQ(std::signbit(read), std::signbit(floats[i])) << i;
        }
    }
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(Preferences::GetString("text" + std::to_string(i), "?"), texts[i]);
    EXPECT_EQ(Preferences::GetInt("missing", 42), 42);
    EXPECT_FALSE(Preferences::HasKey("missing"));
}

// No conversion takes place, not even from the text "12" to a number.
TEST_F(PreferencesTest, AReadOfAnotherTypeReturnsTheDefault) {
    ASSERT_TRUE(Preferences::Open(path));
    Preferences::SetInt("i", 5);
    Preferences::SetFloat("f", 2.5f);
    Preferences::SetString("s", "12");
    // The first pass reads values just set in memory, then saves and reopens; the second reads the
    // same values as loaded from the file. Both must treat types alike.
    for (bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "after a reopen" : "before saving");
        EXPECT_EQ(Preferences::GetFloat("i", -1.0f), -1.0f);
        EXPECT_EQ(Preferences::GetString("i", "d"), "d");
        EXPECT_EQ(Preferences::GetInt("f", -1), -1);
        EXPECT_EQ(Preferences::GetString("f", "d"), "d");
        EXPECT_EQ(Preferences::GetInt("s", -1), -1);
        EXPECT_EQ(Preferences::GetFloat("s", -1.0f), -1.0f);
        EXPECT_TRUE(Preferences::HasKey("s"));
        ASSERT_TRUE(Preferences::Save());
        Reopen();
    }
    // Writing another type replaces the value and its type.
    Preferences::SetString("i", "now text");
    ASSERT_TRUE(Preferences::Save());
    Reopen();
    EXPECT_EQ(Preferences::GetInt("i", -1), -1);
    EXPECT_EQ(Preferences::GetString("i"), "now text");
}

TEST_F(PreferencesTest, ChangesAreSeenAtOnceButKeptOnlyBySave) {
    ASSERT_TRUE(Preferences::Open(path));
    Preferences::SetInt("RATEUS", 1);
    Preferences::SetString("TOS", "TRUE");
    ASSERT_TRUE(Preferences::Save());

    // One update, one insertion and one deletion, so the reopen below has each kind of unsaved
    // change to drop.
    Preferences::SetInt("RATEUS", 2);
    Preferences::SetString("RATE", "DONE");
    Preferences::DeleteKey("TOS");
    EXPECT_EQ(Preferences::GetInt("RATEUS"), 2);
    EXPECT_EQ(Preferences::GetString("RATE"), "DONE");
    EXPECT_FALSE(Preferences::HasKey("TOS"));
    Reopen();
    EXPECT_EQ(Preferences::GetInt("RATEUS"), 1);
    EXPECT_FALSE(Preferences::HasKey("RATE"));
    EXPECT_EQ(Preferences::GetString("TOS"), "TRUE");

    // The same deletion again, this time saved: the earlier one was lost with the reopen.
    Preferences::DeleteKey("TOS");
    ASSERT_TRUE(Preferences::Save());
    Reopen();
    EXPECT_FALSE(Preferences::HasKey("TOS"));
    EXPECT_EQ(Preferences::GetInt("RATEUS"), 1);
}

TEST_F(PreferencesTest, SavesAfterSavesKeepEveryKeyAndValueApart) {
    // Each save hands its changes' room to the next changes: keys of other
    // lengths and values of other types must still land apart.
    ASSERT_TRUE(Preferences::Open(path));
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 40; ++i) {
            // Between 0 and 54 filler characters vary the key length: i = 8 in round 0 gives
            // "key-0", nine times x, then "8".
            const std::string key = "key-" + std::to_string(round) + std::string(static_cast<size_t>(i % 7) * 9, 'x') +
                                    std::to_string(i);
            // The type changes from one key to the next, so a value read from its neighbour's
            // place would have the wrong type or number.
            if (i % 3 == 0) Preferences::SetString(key, "text " + std::to_string(i));
            else if (i % 3 == 1) Preferences::SetInt(key, i * 10 + round);
            else Preferences::SetFloat(key, static_cast<float>(i) + 0.5f);
        }
        // This is "key-00", the first key of round 0. In that round it is set and deleted within
        // one save; in later rounds the deletion meets a key that is already gone.
        Preferences::DeleteKey("key-0" + std::to_string(0));
        ASSERT_TRUE(Preferences::Save());
    }
    Reopen();
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < 40; ++i) {
            const std::string key = "key-" + std::to_string(round) + std::string(static_cast<size_t>(i % 7) * 9, 'x') +
                                    std::to_string(i);
            // The one key deleted above; the other 119 must hold their own value.
            if (round == 0 && i == 0) EXPECT_FALSE(Preferences::HasKey(key));
            else if (i % 3 == 0) EXPECT_EQ(Preferences::GetString(key), "text " + std::to_string(i)) << key;
            else if (i % 3 == 1) EXPECT_EQ(Preferences::GetInt(key), i * 10 + round) << key;
            else EXPECT_EQ(Preferences::GetFloat(key), static_cast<float>(i) + 0.5f) << key;
        }
}

// Order counts within one save: a key set after DeleteAll must survive it.
TEST_F(PreferencesTest, DeleteAllClearsTheStoreWhenSaved) {
    ASSERT_TRUE(Preferences::Open(path));
    for (int i = 0; i < 10; ++i) Preferences::SetInt("k" + std::to_string(i), i);
    ASSERT_TRUE(Preferences::Save());

    Preferences::DeleteAll();
    Preferences::SetString("after", "kept");
    EXPECT_FALSE(Preferences::HasKey("k3"));
    EXPECT_EQ(Preferences::GetString("after"), "kept");
    Reopen();  // not saved: everything is still there
    EXPECT_EQ(Preferences::GetInt("k3", -1), 3);
    EXPECT_FALSE(Preferences::HasKey("after"));

    // Repeated because the reopen brought the ten keys back and dropped "after".
    Preferences::DeleteAll();
    Preferences::SetString("after", "kept");
    ASSERT_TRUE(Preferences::Save());
    Reopen();
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(Preferences::HasKey("k" + std::to_string(i)));
    EXPECT_EQ(Preferences::GetString("after"), "kept");
}

TEST_F(PreferencesTest, KeysAndTextsAreStoredVerbatim) {
    // Strings that would be altered if they were pasted into SQL, used as a format, or cut at a
    // quote, newline or null character. "nul" is listed beside the longer string it would be
    // confused with after such a cut.
    const std::vector<std::string> tricky = {
        "'); DROP TABLE prefs; --", "O'Brien", "say \"hi\"", "%s %d {0}", "?1", "", "key with\nnewline",
        std::string("nul\0inside", 10), "nul", "SELECT * FROM sqlite_master", "ключ"};
    ASSERT_TRUE(Preferences::Open(path));
    // Pairs the list with itself reversed, so each string serves once as a key and once as a
    // value. With eleven strings, index 1, "O'Brien", holds index 9, the SELECT text.
    for (size_t i = 0; i < tricky.size(); ++i) Preferences::SetString(tricky[i], tricky[tricky.size() - 1 - i]);
    ASSERT_TRUE(Preferences::Save());
    Reopen();
    for (size_t i = 0; i < tricky.size(); ++i) {
        EXPECT_TRUE(Preferences::HasKey(tricky[i])) << i;
        EXPECT_EQ(Preferences::GetString(tricky[i], "?"), tricky[tricky.size() - 1 - i]) << i;
    }
    // Would exist if a key had been cut at its quote.
    EXPECT_FALSE(Preferences::HasKey("O"));
}

TEST_F(PreferencesTest, TheFileIsPrivateToTheUser) {
    ASSERT_TRUE(Preferences::Open(path));
    Preferences::SetInt("a", 1);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_EQ(Mode(path), 0600u);
    // Whether these files exist while the store is open is left open; where they do, they hold the
    // same private data and need the same mode.
    for (const char* sidecar : {"-wal", "-shm"}) {
        if (fs::exists(path + sidecar)) {
            EXPECT_EQ(Mode(path + sidecar), 0600u) << sidecar;
        }
    }
    Preferences::Close();

    // Opening must narrow the mode of an existing file too, not just set it on a new one, and must
    // keep its content.
    fs::permissions(path, fs::perms(0644));
    ASSERT_TRUE(Preferences::Open(path));
    EXPECT_EQ(Mode(path), 0600u);
    EXPECT_EQ(Preferences::GetInt("a"), 1);
}

// Each case plants a file that is no usable store. Open must still succeed, log one error naming
// both the path and the copy, and keep the original bytes in that copy.
TEST_F(PreferencesTest, UnreadableFilesAreMovedAsideAndTheStoreStartsEmpty) {
    // A real store to cut and damage.
    const std::string real = dir + "/real.sqlite";
    ASSERT_TRUE(Preferences::Open(real));
    for (int i = 0; i < 300; ++i) Preferences::SetString("key" + std::to_string(i), std::string(40, 'v'));
    ASSERT_TRUE(Preferences::Save());
    Preferences::Close();
    const std::string realBytes = ReadBytes(real);
    // The overwritten-page case replaces bytes 4096 to 8191 and needs something behind them to
    // keep.
    ASSERT_GT(realBytes.size(), 8192u);

    // A fixed seed keeps the noise the same on each run.
    std::mt19937 rng(7);
    std::string noise(4096, '\0');
    for (char& c : noise) c = static_cast<char>(rng());

    // make runs inside the loop, after the previous case's files are gone, and leaves the file for
    // Open to find.
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    const std::vector<Case> cases = {
        {"random bytes", [&] { WriteBytes(path, noise); }},
        {"a few bytes of text", [&] { WriteBytes(path, "hello"); }},
        {"a store cut in half", [&] { WriteBytes(path, realBytes.substr(0, realBytes.size() / 2)); }},
        {"a store cut inside its header", [&] { WriteBytes(path, realBytes.substr(0, 60)); }},
        {"a store with a page overwritten",
         [&] { WriteBytes(path, realBytes.substr(0, 4096) + noise + realBytes.substr(8192)); }},
        {"another program's database",
         [&] { RunSql(path, "CREATE TABLE scores (name TEXT, points INT); INSERT INTO scores VALUES ('a', 1);"); }},
        {"a foreign table named like ours",
         [&] { RunSql(path, "CREATE TABLE prefs (key TEXT, type INT, value); INSERT INTO prefs VALUES ('x', 1, 2);"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().filename().string().starts_with("prefs.sqlite")) fs::remove(entry.path());
        c.make();
        // Read back from disk because the database cases are written by SQLite, so their bytes are
        // not known beforehand.
        const std::string original = ReadBytes(path);

        Testing::LogRecorder log;
        ASSERT_TRUE(Preferences::Open(path));
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find("\"" + path + "\""), std::string::npos) << log.errors[0];
        EXPECT_NE(log.errors[0].find("corrupt-"), std::string::npos) << log.errors[0];
        const auto copies = CorruptCopies();
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(ReadBytes(copies[0]), original);

        // Nothing is salvaged: "key1" comes from the cut and overwritten stores, "x" from the
        // foreign table.
        EXPECT_FALSE(Preferences::HasKey("key1"));
        EXPECT_FALSE(Preferences::HasKey("x"));
        Preferences::SetInt("fresh", 1);
        ASSERT_TRUE(Preferences::Save());
        // The error from the first open is dropped, so the reopen has to be silent by itself.
        log.Clear();
        Reopen();
        EXPECT_EQ(Preferences::GetInt("fresh"), 1);
        EXPECT_TRUE(log.errors.empty());
        Preferences::Close();
    }
}

TEST_F(PreferencesTest, AnEmptyFileIsANewStore) {
    // SQLite takes a file of no bytes as a new database, so this must not be treated as damage.
    WriteBytes(path, "");
    Testing::LogRecorder log;
    ASSERT_TRUE(Preferences::Open(path));
    EXPECT_TRUE(log.errors.empty());
    EXPECT_TRUE(CorruptCopies().empty());
    Preferences::SetInt("a", 3);
    ASSERT_TRUE(Preferences::Save());
    Reopen();
    EXPECT_EQ(Preferences::GetInt("a"), 3);
}

TEST_F(PreferencesTest, WithoutAFileTheStoreWorksInMemory) {
    // Before any Open, and when the folder cannot hold a file.
    Preferences::Close();
    // Set while no store is open, so the value can live in memory only.
    Preferences::SetInt("early", 1);
    EXPECT_EQ(Preferences::GetInt("early"), 1);

    // A plain file where a folder is needed stops anyone from creating the store below it, root
    // included, which mode bits would not.
    WriteBytes(dir + "/not-a-folder", "x");
    const std::string impossible = dir + "/not-a-folder/prefs.sqlite";
    Testing::LogRecorder log;
    EXPECT_FALSE(Preferences::Open(impossible));
    ASSERT_FALSE(log.errors.empty());
    EXPECT_NE(log.errors[0].find(impossible), std::string::npos) << log.errors[0];
    EXPECT_EQ(Preferences::Path(), "");
    Preferences::SetString("TOS", "TRUE");
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(Preferences::GetString("TOS"), "TRUE");
    // Asked again without a new change: the first failed save must not have marked the changes as
    // done.
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(ReadBytes(dir + "/not-a-folder"), "x");
}

TEST_F(PreferencesTest, ASaveThatCannotCommitKeepsTheChanges) {
    ASSERT_TRUE(Preferences::Open(path));
    Preferences::SetInt("a", 1);
    ASSERT_TRUE(Preferences::Save());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // Takes the write lock at once instead of at the first write, so the store's save finds the
    // file locked.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    Preferences::SetInt("a", 2);
    {
        Testing::LogRecorder log;
        EXPECT_FALSE(Preferences::Save());
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find(path), std::string::npos);
    }
    // The failed save must not put the old value back in memory.
    EXPECT_EQ(Preferences::GetInt("a"), 2);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // No value is set again before this save, so it succeeds only with the change kept from the
    // failed one.
    EXPECT_TRUE(Preferences::Save());
    Reopen();
    EXPECT_EQ(Preferences::GetInt("a"), 2);
}

// Sets an environment variable (nullptr: unsets it) until the end of the scope.
class ScopedEnv {
public:
    // The old value is copied because the pointer from getenv may no longer be valid once setenv
    // has run. The name is kept as a pointer and must outlive the object, as a literal does.
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = getenv(name)) _old = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    // A variable that was not set before is unset again, not left set to an empty text.
    ~ScopedEnv() {
        if (_old) setenv(_name, _old->c_str(), 1);
        else unsetenv(_name);
    }

private:
    const char* _name;
    // No value means the variable was unset, which is different from being set to nothing.
    std::optional<std::string> _old;
};

TEST_F(PreferencesTest, OpenDefaultUsesThePerUserDataFolder) {
    const std::string home = dir + "/home", fallback = home + "/.local/share/GrappleFiesta/GrappleFiesta";
    const struct {
        const char* xdg;  // nullptr: unset
        std::string folder;
    } cases[] = {
        {"<dir>/data", dir + "/data/GrappleFiesta/GrappleFiesta"},
        {nullptr, fallback},
        // Empty or relative counts as unset: never under "/" or the current folder.
        {"", fallback},
        {"data", fallback},
        {"./data", fallback},
        {"~/data", fallback},
    };
    // The test moves into an empty folder, so that a relative path wrongly taken as a data folder
    // would leave something there to find.
    const fs::path cwd = fs::current_path();
    fs::create_directories(dir + "/cwd");
    fs::current_path(dir + "/cwd");
    fs::create_directories(home);
    for (const auto& c : cases) {
        // The temporary folder's name is known only at run time, so the table uses a marker that
        // is replaced here.
        const std::string xdg = c.xdg ? std::regex_replace(c.xdg, std::regex("<dir>"), dir) : "";
        SCOPED_TRACE(c.xdg ? "XDG_DATA_HOME=\"" + xdg + "\"" : "XDG_DATA_HOME unset");
        // Folders made by the previous case would hide whether this one creates them, and with
        // which mode.
        fs::remove_all(home + "/.local");
        fs::remove_all(dir + "/data");
        bool opened = false;
        std::string opened_path;
        {
            // The environment is changed only for this block; the results are kept in variables
            // and checked after it has been restored.
            ScopedEnv homeEnv("HOME", home.c_str());
            ScopedEnv xdgEnv("XDG_DATA_HOME", c.xdg ? xdg.c_str() : nullptr);
            EXPECT_EQ(Preferences::DefaultPath(), c.folder + "/prefs.sqlite");
            opened = Preferences::OpenDefault();
            // Taken before Close, while the store still has its file.
            opened_path = Preferences::Path();
            Preferences::Close();
        }
        EXPECT_TRUE(opened);
        EXPECT_EQ(opened_path, c.folder + "/prefs.sqlite");
        EXPECT_TRUE(fs::exists(opened_path));
        // A relative setting such as "data" must not have created a folder here.
        EXPECT_TRUE(fs::is_empty(dir + "/cwd"));
        // Every folder the game made on the way is private to the user.
        for (fs::path made = c.folder; made != dir && made != home; made = made.parent_path())
            EXPECT_EQ(Mode(made.string()), 0700u) << made;
    }
    // Back to the old folder before TearDown deletes the one the test was working in.
    fs::current_path(cwd);
}

// Links are planted in place of the store or one of its journals, some with a target and some
// without. Open must refuse each one and leave both link and target as they were.
TEST_F(PreferencesTest, ASymbolicLinkInPlaceOfTheStoreOrItsJournalIsNeverFollowed) {
    const std::string target = dir + "/elsewhere";
    const struct {
        const char* link;   // beside the store
        bool targetExists;
    } cases[] = {
        {"", true},
        {"", false},
        {"-wal", false},
        {"-shm", false},
        {"-journal", true},
    };
    for (const auto& c : cases) {
        const std::string link = path + c.link;
        SCOPED_TRACE(link + (c.targetExists ? " -> a file" : " -> nothing"));
        // Removing a link deletes the link itself and not its target, which is why the target is
        // cleared separately.
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(path + suffix);
        fs::remove(target);
        if (c.targetExists) WriteBytes(target, "someone else's file");
        // The target need not exist. A dangling link matters because creating a file through it
        // would make one at the other end.
        fs::create_symlink(target, link);
        {
            Testing::LogRecorder log;
            EXPECT_FALSE(Preferences::Open(path));
            ASSERT_EQ(log.errors.size(), 1u);
            EXPECT_NE(log.errors[0].find("\"" + link + "\" is a symbolic link"), std::string::npos) << log.errors[0];
            // The game goes on with an in-memory store.
            Preferences::SetString("TOS", "TRUE");
            EXPECT_FALSE(Preferences::Save());
            EXPECT_EQ(Preferences::GetString("TOS"), "TRUE");
            Preferences::Close();
        }
        EXPECT_TRUE(fs::is_symlink(link));
        // For a dangling link this shows that nothing was created at the target.
        EXPECT_EQ(fs::exists(target), c.targetExists);
        if (c.targetExists) {
            EXPECT_EQ(ReadBytes(target), "someone else's file");
        }
        EXPECT_TRUE(CorruptCopies().empty());
    }
}

TEST_F(PreferencesTest, AStoreAnotherCopyHoldsIsWaitedForNotTakenForDamage) {
    ASSERT_TRUE(Preferences::Open(path));
    Preferences::SetInt("kept", 7);
    ASSERT_TRUE(Preferences::Save());
    Preferences::Close();
    // Both cases hold an exclusive lock when Open is called. The second has also dropped the table
    // inside its transaction, and the drop is undone by the rollback.
    const struct {
        const char* name;
        const char* sql;  // what the other copy runs before it holds the store
    } cases[] = {
        {"a set-up store, write-locked", "BEGIN EXCLUSIVE; INSERT OR REPLACE INTO prefs VALUES ('other', 1, 9)"},
        {"a new store being set up", "PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE; DROP TABLE prefs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, c.sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
        // The other copy rolls back its change after a second: what it held is
        // what the store had.
        std::thread release([other] {
            // Open has to outwait this second; giving up at once would return false or log an
            // error.
            std::this_thread::sleep_for(std::chrono::seconds(1));
            sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(other);
        });
        Testing::LogRecorder log;
        // Only stored here and checked after the join: leaving the test with the thread still
        // joinable would end the whole program.
        const bool opened = Preferences::Open(path);
        release.join();
        EXPECT_TRUE(opened);
        EXPECT_TRUE(log.errors.empty()) << log.errors.front();
        EXPECT_EQ(Preferences::GetInt("kept"), 7);
        // Written by the other connection in the first case but rolled back, so it must not
        // appear.
        EXPECT_FALSE(Preferences::HasKey("other"));
        Preferences::SetInt("after", 1);
        EXPECT_TRUE(Preferences::Save());
        Preferences::Close();
        EXPECT_TRUE(CorruptCopies().empty());
    }
}

// One save of the stream below: every key tells the save number, so a state
// that mixes two saves is caught. The texts are long enough for a save to
// span several pages of the file.
constexpr int kItems = 40;

// ItemText(27, 3) is "27/3:" followed by 300 times 'b', as 27 % 26 is 1. The letter repeats every
// 26 saves, and the number in front still tells those saves apart.
std::string ItemText(int n, int item) {
    std::string text = std::to_string(n) + "/" + std::to_string(item) + ":";
    return text + std::string(300, static_cast<char>('a' + n % 26));
}

// Runs in the forked child and ends only when the parent kills it.
[[noreturn]] void SaveForever(const std::string& path) {
    Engine::Log::SetLevel(Engine::LogLevel::Off);
    Preferences::Open(path);
    // Numbering goes on from what the file holds, so the numbers keep rising from one round to the
    // next.
    for (int n = Preferences::GetInt("save") + 1;; ++n) {
        Preferences::SetInt("save", n);
        Preferences::SetString("text", "save " + std::to_string(n));
        Preferences::SetFloat("half", n * 0.5f);
        for (int i = 0; i < kItems; ++i) Preferences::SetString("item" + std::to_string(i), ItemText(n, i));
        // Alternately adds and removes a key, so a save in which only the deletion went missing
        // can be told from a whole one.
        if (n % 2) Preferences::SetInt("odd", n);
        else Preferences::DeleteKey("odd");
        Preferences::Save();
    }
}

// Each round lets a child save for a random time, kills it, and reopens the file here. The state
// found must belong to one save and be no older than the one seen the round before.
TEST_F(PreferencesTest, AKilledStreamOfSavesAlwaysLeavesASavedState) {
    std::mt19937 rng(2024);
    int last = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Now and then from no file at all, so that kills also land while
        // the store is being created.
        if (round % 8 == 4) {
            // Happens in rounds 4, 12, 20, 28 and 36. Numbering then starts again at 1, so the
            // lower bound must go back to 0.
            fs::remove(path);
            last = 0;
        }
        // The store is closed in this process at this point, so the child inherits no SQLite
        // connection; using one across a fork is not allowed.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(path);
        // Some kills land while the file is being opened or created.
        const int maxUs = round % 4 == 0 ? 800 : 25000;
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % maxUs));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting until the child is gone also means that its file locks are released before the
        // store is opened here.
        ASSERT_EQ(waitpid(child, &status, 0), child);

        Testing::LogRecorder log;
        ASSERT_TRUE(Preferences::Open(path));
        EXPECT_TRUE(log.errors.empty()) << log.errors.front();
        const int n = Preferences::GetInt("save");
        EXPECT_GE(n, last);
        // No save had reached the file, so the other keys of a save must be absent as well.
        if (n == 0) {
            EXPECT_FALSE(Preferences::HasKey("text"));
            EXPECT_FALSE(Preferences::HasKey("item0"));
        } else {
            EXPECT_EQ(Preferences::GetString("text"), "save " + std::to_string(n));
            EXPECT_EQ(Preferences::GetFloat("half"), n * 0.5f);
            for (int i = 0; i < kItems; ++i)
                EXPECT_EQ(Preferences::GetString("item" + std::to_string(i)), ItemText(n, i)) << i;
            EXPECT_EQ(Preferences::HasKey("odd"), n % 2 == 1);
        }
        last = n;
        Preferences::Close();
    }
    // Guards against a test that passes because no save ever landed. As the file was last removed
    // in round 36, this covers the saves from there on.
    EXPECT_GT(last, 0);
    RecordProperty("saves", last);
    EXPECT_TRUE(CorruptCopies().empty());
}

}  // namespace
