// The preferences store when the disk misbehaves: writes and syncs that fail,
// files it may read but not write, and damaged files at start.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Preferences.h"
#include "tests/support/TestGame.h"

namespace {

namespace fs = std::filesystem;
using Engine::Preferences;

// A file that cannot be opened reads as an empty string, the same as a file of no bytes.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stream is a temporary that closes at the end of its statement, so the bytes are in the file
// on return. Truncation drops the tail of a longer older file.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// ---- An SQLite file system that fails one chosen write or sync -------------

// Wraps the default VFS. Every xWrite and xSync of every file counts as one
// operation; when `failAt` is k > 0, the k-th operation after arming fails
// with an I/O error and the rest go through.
struct FaultyDisk {
    // The VFS that was the default when Install ran. The wrappers forward to it, and SaveOnDisk
    // asks for it by name to get round the faults.
    static inline sqlite3_vfs* real = nullptr;
    // SQLite keeps the pointer it is given at registration, so this object must outlive that
    // registration; a static does.
    static inline sqlite3_vfs vfs{};
    // One table shared by the files opened through the wrapper; what differs per file sits in
    // File.
    static inline sqlite3_io_methods methods{};
    // Writes and syncs since the last Arm, over all files together, so a journal and the main file
    // share one numbering.
    static inline int operations = 0;
    // 0 means no failure: the count is raised before the comparison, so it is at least 1 there and
    // cannot match.
    static inline int failAt = 0;

    // SQLite sees this block only as a sqlite3_file, so base must stay the first member for the
    // casts to hold. The wrapped file's own data lies directly behind it in the same allocation.
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };
    static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

    // Equality, not "at least", makes the failure a single one. With failAt 2 the first operation
    // passes, the second fails and the third passes again.
    static bool Fails() { return ++operations == failAt; }

    // Builds the wrapper as a copy of the default VFS with some entries replaced, then makes it
    // the default. Connections already open keep the VFS they were opened with, so this must run
    // before the store is opened.
    static void Install() {
        // Must come before the registration below: afterwards the default would be the wrapper
        // itself, and forwarding would call itself without end.
        real = sqlite3_vfs_find(nullptr);
        // The copy keeps the entries not replaced below, such as those for time, sleep and
        // randomness, working as in the default VFS.
        vfs = *real;
        vfs.zName = "faulty-disk";
        // SQLite allocates this many bytes for each file it opens, so the size must cover the
        // wrapper and the real file behind it.
        vfs.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
        vfs.xOpen = [](sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
            auto* f = reinterpret_cast<File*>(file);
            // One File past the start is where the space for the real file begins.
            f->real = reinterpret_cast<sqlite3_file*>(f + 1);
            const int rc = real->xOpen(real, name, f->real, flags, outFlags);
            // SQLite calls xClose on a file only when pMethods is set. Leaving it null after a
            // failed open keeps the forwarding methods away from a real file that was not opened.
            f->base.pMethods = rc == SQLITE_OK && f->real->pMethods ? &methods : nullptr;
            return rc;
        };
        vfs.xDelete = [](sqlite3_vfs*, const char* name, int syncDir) { return real->xDelete(real, name, syncDir); };
        vfs.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* out) {
            return real->xAccess(real, name, flags, out);
        };
        vfs.xFullPathname = [](sqlite3_vfs*, const char* name, int n, char* out) {
            return real->xFullPathname(real, name, n, out);
        };
        // Version 2 adds the shared-memory methods that write-ahead logging needs between
        // connections, and version 3 adds xFetch and xUnfetch. With a lower number SQLite would
        // ignore those entries.
        methods.iVersion = 3;
        methods.xClose = [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); };
        methods.xRead = [](sqlite3_file* f, void* buf, int n, sqlite3_int64 at) {
            return Real(f)->pMethods->xRead(Real(f), buf, n, at);
        };
        // A chosen write fails before it reaches the real file, so none of its bytes land.
        methods.xWrite = [](sqlite3_file* f, const void* buf, int n, sqlite3_int64 at) {
            return Fails() ? SQLITE_IOERR_WRITE : Real(f)->pMethods->xWrite(Real(f), buf, n, at);
        };
        // Truncation is forwarded without counting, so it neither fails nor shifts the numbers of
        // the writes and syncs.
        methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
            return Real(f)->pMethods->xTruncate(Real(f), size);
        };
        // A chosen sync is skipped and reported as failed, while the writes before it stay in the
        // file. The store must then not treat the save as done.
        methods.xSync = [](sqlite3_file* f, int flags) {
            return Fails() ? SQLITE_IOERR_FSYNC : Real(f)->pMethods->xSync(Real(f), flags);
        };
        methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
            return Real(f)->pMethods->xFileSize(Real(f), size);
        };
        methods.xLock = [](sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); };
        methods.xUnlock = [](sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); };
        methods.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
        };
        methods.xFileControl = [](sqlite3_file* f, int op, void* arg) {
            return Real(f)->pMethods->xFileControl(Real(f), op, arg);
        };
        methods.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
        methods.xDeviceCharacteristics = [](sqlite3_file* f) {
            return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
        };
        // The index of a write-ahead log is changed through this mapping and not through xWrite,
        // so those changes are no counted operations.
        methods.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
            return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
        };
        methods.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
            return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
        };
        methods.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
        methods.xShmUnmap = [](sqlite3_file* f, int deleteFlag) {
            return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
        };
        methods.xFetch = [](sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
            return Real(f)->pMethods->xFetch(Real(f), at, n, out);
        };
        methods.xUnfetch = [](sqlite3_file* f, sqlite3_int64 at, void* p) {
            return Real(f)->pMethods->xUnfetch(Real(f), at, p);
        };
        sqlite3_vfs_register(&vfs, 1);  // the default for the store's next Open
    }
    // Call it with the store closed, since an open connection still uses the wrapper. Registering
    // the real VFS again only makes it the default once more.
    static void Uninstall() {
        sqlite3_vfs_unregister(&vfs);
        sqlite3_vfs_register(real, 1);
    }
    // Restarts the count, so k is relative to this call. Arm(0) just counts, which is how the test
    // measures a save.
    static void Arm(int k) {
        operations = 0;
        failAt = k;
    }
};

// The state of save number `n`: several keys across more than one page, so
// that a half-written save shows.
void WriteSave(int n) {
    // The number SaveOnDisk later checks the other keys against.
    Preferences::SetInt("save", n);
    // Twenty texts of 300 characters make 6000 bytes, more than one 4096-byte page. The letter
    // follows the save: 'b' for save 1, 'c' for save 2.
    for (int i = 0; i < 20; ++i) Preferences::SetString("item" + std::to_string(i), std::string(300, 'a' + n));
    // The key exists after even saves only, so a deletion or insertion that went missing shows as
    // well as a changed value.
    if (n % 2) Preferences::DeleteKey("even");
    else Preferences::SetInt("even", n);
}

// Which save the file holds, read through the real file system by a
// connection of its own; -1 when it mixes saves.
int SaveOnDisk(const std::string& path) {
    sqlite3* db = nullptr;
    int n = -1;
    // Naming the real VFS keeps these reads outside the faults, and requires that Install has run.
    // If the open fails, n stays -1.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, FaultyDisk::real->zName) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        // Should this fail, for instance because the table does not exist, stmt stays null,
        // stepping it yields no row, and the zero items lead to -1.
        sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &stmt, nullptr);
        int save = -1, items = 0, even = -1;
        bool mixed = false;
        // Rows come in no promised order, so a first pass finds the save number before the items
        // can be judged by it.
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            if (key == "save") save = sqlite3_column_int(stmt, 1);
            else if (key == "even") even = sqlite3_column_int(stmt, 1);
        }
        sqlite3_reset(stmt);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            if (!key.starts_with("item")) continue;
            ++items;
            // One item with another save's letter is enough to mark the whole state as mixed.
            mixed |= reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)) != std::string(300, 'a' + save);
        }
        sqlite3_finalize(stmt);
        // For save 1 the key must be absent, which leaves even at -1; for save 2 it must hold 2.
        const bool evenRight = save % 2 ? even == -1 : even == save;
        n = !mixed && items == 20 && evenRight ? save : -1;
    }
    // SQLite may hand out a connection even when opening failed, so it is closed on both paths;
    // closing null does nothing.
    sqlite3_close_v2(db);
    return n;
}

// Gives each test a new folder of its own, so moved-aside files found there can only come from
// that test.
class PreferencesFaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/gf-prefs-faults-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        path = dir + "/prefs.sqlite";
    }
    // The store is closed first, so no open connection still uses the files being deleted.
    void TearDown() override {
        Preferences::Close();
        fs::remove_all(dir);
    }
    // The prefix also matches the journals and the copies moved aside, so the next round counts
    // only its own. Close the store before calling this.
    void RemoveStores() {
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().filename().string().starts_with("prefs.sqlite")) fs::remove_all(entry.path());
    }
    // Journals moved along with a damaged store are left out, so one damaged store counts as one
    // copy.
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

// Measures how many operations a second save takes, then repeats that save once for each operation
// with just that one failing. The file must still hold save 1, and the next save must bring it to
// save 2.
TEST_F(PreferencesFaultsTest, AFailedWriteOrSyncAtAnyPointOfASaveKeepsThePreviousState) {
    FaultyDisk::Install();
    // How many writes and syncs one save takes.
    ASSERT_TRUE(Preferences::Open(path));
    // Saved before measuring, so the cost of creating the file does not enter the count.
    WriteSave(1);
    ASSERT_TRUE(Preferences::Save());
    WriteSave(2);
    FaultyDisk::Arm(0);
    ASSERT_TRUE(Preferences::Save());
    const int perSave = FaultyDisk::operations;
    RecordProperty("operationsPerSave", perSave);
    Preferences::Close();
    // A count of 0 would let the loops below run no round at all and pass.
    ASSERT_GE(perSave, 2);

    // The first pass retries in the same run with the changes still held; the second closes and
    // reopens first, as after a restart.
    for (bool reopen : {false, true}) {
        for (int k = 1; k <= perSave; ++k) {
            SCOPED_TRACE((reopen ? "reopened after failing operation " : "failing operation ") + std::to_string(k));
            // Starting from no file makes each round repeat the measured sequence, so operation k
            // falls at the same step of the save.
            RemoveStores();
            ASSERT_TRUE(Preferences::Open(path));
            WriteSave(1);
            ASSERT_TRUE(Preferences::Save());
            WriteSave(2);
            // Armed directly before Save, so the operations of opening and of save 1 do not count.
            FaultyDisk::Arm(k);
            Testing::LogRecorder log;
            EXPECT_FALSE(Preferences::Save());
            FaultyDisk::Arm(0);
            EXPECT_EQ(log.errors.size(), 1u);
            EXPECT_EQ(SaveOnDisk(path), 1);
            EXPECT_EQ(Preferences::GetInt("save"), 2);  // held for the next save
            if (reopen) {
                Preferences::Close();
                ASSERT_TRUE(Preferences::Open(path));
                // Reopening drops the unsaved changes, so save 2 has to be written again before
                // the retry.
                EXPECT_EQ(Preferences::GetInt("save"), 1);
                WriteSave(2);
            }
            EXPECT_TRUE(Preferences::Save());
            EXPECT_EQ(SaveOnDisk(path), 2);
            Preferences::Close();
            // Closing can still move data from a journal into the main file, so the state is read
            // once more afterwards.
            EXPECT_EQ(SaveOnDisk(path), 2);
            EXPECT_TRUE(CorruptCopies().empty());
        }
    }
    FaultyDisk::Uninstall();
}

// ---- Files the player may read but not write ----------------------------

// Runs `body` as a user who is not root (root may write any file), in a
// child process when the test runs as root. `body` returns what went wrong,
// empty when nothing did.
std::string AsOrdinaryUser(const std::string& dir, const std::function<std::string()>& body) {
    // Without root the mode bits already apply, and body can run in this process.
    if (geteuid() != 0) return body();
    constexpr uid_t kNobody = 65534;
    // The new user must own the files, or the owner bits the test sets would not be the ones that
    // apply to it.
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (chown(entry.path().c_str(), kNobody, kNobody) != 0) return "cannot chown " + entry.path().string();
    // The iterator above yields only what is inside the folder, not the folder itself.
    if (chown(dir.c_str(), kNobody, kNobody) != 0) return "cannot chown " + dir;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        // The group goes first: once the user id is no longer root's, the process may not change
        // its group.
        std::string failure = setgid(kNobody) == 0 && setuid(kNobody) == 0 ? body() : "cannot drop root";
        // Success is sent as a word, so that an empty pipe can mean the child died before
        // reporting.
        if (failure.empty()) failure = "ok";
        (void)!write(pipeFds[1], failure.data(), failure.size());
        // Ends the child without running the test framework's remaining code a second time.
        _exit(0);
    }
    // While the parent held its own write end open, read would never report the end of the data.
    close(pipeFds[1]);
    std::string result;
    char buffer[512];
    // Reads to the end before waiting, so a child blocked on a full pipe cannot hang both
    // processes.
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) result.append(buffer, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return result == "ok" ? std::string() : result.empty() ? "the child died" : result;
}

// Open must return false yet still load the values, and changes then last only for the run. The
// file must come out byte for byte as it was.
TEST_F(PreferencesFaultsTest, AFileThatCannotBeWrittenIsReadAndSavesFailCleanly) {
    struct Case {
        const char* name;
        unsigned fileMode, dirMode;
    };
    const Case cases[] = {
        {"a read-only file", 0400, 0700},
        {"a read-only file in a read-only folder", 0400, 0500},
        {"a writable file in a read-only folder", 0600, 0500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The user running the test needs write access to the folder again before the old files
        // can be removed.
        fs::permissions(dir, fs::perms(0700));
        RemoveStores();
        ASSERT_TRUE(Preferences::Open(path));
        Preferences::SetString("TOS", "TRUE");
        Preferences::SetInt("RATEUS", 3);
        ASSERT_TRUE(Preferences::Save());
        Preferences::Close();
        const std::string before = ReadBytes(path);
        fs::permissions(path, fs::perms(c.fileMode));
        fs::permissions(dir, fs::perms(c.dirMode));

        // The body may run in a child process, where a failed EXPECT would not reach this one, so
        // it reports by its returned text.
        const std::string failure = AsOrdinaryUser(dir, [&]() -> std::string {
            Testing::LogRecorder log;
            const bool opened = Preferences::Open(path);
            if (opened) return "opened for writing";
            if (Preferences::GetString("TOS") != "TRUE" || Preferences::GetInt("RATEUS") != 3)
                return "the saved preferences were not read";
            if (log.errors.size() != 1 || log.errors[0].find(path) == std::string::npos ||
                log.errors[0].find("will not last") == std::string::npos)
                return "expected one error naming the file and saying saves will not last";
            // The error from opening is dropped, so the count below covers the two saves alone:
            // together they may log one error.
            log.Clear();
            Preferences::SetInt("RATEUS", 4);
            if (Preferences::Save()) return "a save was reported as done";
            if (Preferences::Save()) return "the second save was reported as done";
            if (Preferences::GetInt("RATEUS") != 4) return "the change was lost for the run";
            if (log.errors.size() != 1 || log.errors[0].find(path) == std::string::npos)
                return "expected one error naming the file for the failed saves";
            Preferences::Close();
            return {};
        });
        EXPECT_EQ(failure, "");
        // Restored before the checks, so that the file can be read and TearDown can delete the
        // folder.
        fs::permissions(dir, fs::perms(0700));
        EXPECT_EQ(ReadBytes(path), before);
        EXPECT_TRUE(CorruptCopies().empty());
    }
}

// ---- Damaged files at start -------------------------------------------------

TEST_F(PreferencesFaultsTest, EveryDamagedStoreStartsLoggedOnceAndIsKeptAside) {
    ASSERT_TRUE(Preferences::Open(path));
    for (int i = 0; i < 300; ++i) Preferences::SetString("key" + std::to_string(i), std::string(40, 'v'));
    ASSERT_TRUE(Preferences::Save());
    Preferences::Close();
    // Read after Close; the checks below confirm whole pages, and enough of them to cut.
    const std::string valid = ReadBytes(path);
    constexpr size_t kPage = 4096;
    ASSERT_EQ(valid.size() % kPage, 0u);
    ASSERT_GE(valid.size() / kPage, 4u);

    struct Damage {
        std::string name;
        std::string bytes;
        bool detected;  // false: a flip SQLite may not notice (the store may open as it is)
    };
    std::vector<Damage> damages;
    // A store of four pages gives three cuts, after pages 1, 2 and 3; the full length is left out
    // because it is no damage.
    for (size_t pages = 1; pages < valid.size() / kPage; ++pages)
        damages.push_back({"cut after page " + std::to_string(pages), valid.substr(0, pages * kPage), true});
    // The fixed seed gives the same flips on each run, so a failure can be repeated from the byte
    // named in its trace.
    std::mt19937 rng(12);
    for (int i = 0; i < 200; ++i) {
        std::string flipped = valid;
        const size_t at = rng() % flipped.size();
        // The mask has exactly one bit set, so the byte always changes.
        flipped[at] = static_cast<char>(flipped[at] ^ (1 << (rng() % 8)));
        damages.push_back({"bit flip at byte " + std::to_string(at), flipped, false});
    }

    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        RemoveStores();
        WriteBytes(path, d.bytes);
        Testing::LogRecorder log;
        ASSERT_TRUE(Preferences::Open(path));
        // A flip may pass unnoticed, but a damaged store may not log twice.
        ASSERT_LE(log.errors.size(), 1u);
        const auto copies = CorruptCopies();
        if (d.detected) {
            ASSERT_EQ(log.errors.size(), 1u);
        }
        // The log and the folder must agree: no error means nothing moved, and an error means one
        // copy holding the damaged bytes unchanged.
        if (log.errors.empty()) {
            EXPECT_TRUE(copies.empty());
        } else {
            EXPECT_NE(log.errors[0].find(path), std::string::npos) << log.errors[0];
            ASSERT_EQ(copies.size(), 1u);
            EXPECT_EQ(ReadBytes(copies[0]), d.bytes);
        }
        // Whatever was found, the store now works.
        Preferences::SetInt("fresh", 1);
        ASSERT_TRUE(Preferences::Save());
        log.Clear();
        Preferences::Close();
        // The second open must be silent, which shows that the damage was dealt with once and not
        // carried on.
        ASSERT_TRUE(Preferences::Open(path));
        EXPECT_EQ(Preferences::GetInt("fresh"), 1);
        EXPECT_TRUE(log.errors.empty());
        Preferences::Close();
    }
}

TEST_F(PreferencesFaultsTest, AFolderInPlaceOfTheFileIsLeftAloneAndTheStoreRunsInMemory) {
    // A folder may be anything the player named by mistake: it is never moved.
    fs::create_directory(path);
    // The file inside shows whether the folder's content was touched.
    WriteBytes(path + "/keep.txt", "mine");
    Testing::LogRecorder log;
    EXPECT_FALSE(Preferences::Open(path));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find(path), std::string::npos) << log.errors[0];
    Preferences::SetString("TOS", "TRUE");
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(Preferences::GetString("TOS"), "TRUE");
    EXPECT_EQ(log.errors.size(), 2u);  // and once for the save
    EXPECT_EQ(ReadBytes(path + "/keep.txt"), "mine");
    EXPECT_TRUE(CorruptCopies().empty());
}

}  // namespace
