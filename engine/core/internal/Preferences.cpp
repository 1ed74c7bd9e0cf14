#include "engine/core/Preferences.h"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>
#include <vector>

#include "engine/core/FileReader.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

using Value = std::variant<int32_t, float, std::string>;  // index + 1 = the stored type code

// Marks the file as ours ("GFpf"), so another program's database with a
// table of the same name is not mistaken for a preferences store.
constexpr int32_t kApplicationId = 0x47467066;
constexpr const char* kSchema =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* kCreateIfMissing =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
// Another copy of the game opening or saving the same store holds its lock
// for a few milliseconds; a lock held longer than this is reported, never
// taken for damage.
constexpr int kBusyWaitMs = 5000;

// Why a file was rejected: corrupt means it is moved aside and replaced;
// otherwise (locked, no permission, I/O error) the file is left alone.
// `refused`: the file is not even read (a symbolic link).
struct OpenProblem {
    std::string reason;
    bool corrupt = false;
    bool refused = false;
};

// An error SQLite reports while it reads the store under our write lock,
// where no other process can change the file. A complaint about the bytes
// ("malformed", "not a database", "unsupported file format", a schema it
// cannot parse, "out of memory" for a damaged record asking an absurd size)
// means the file is not a store. Locks, permissions and I/O errors say
// nothing about the file's bytes, and leave it alone.
bool IsCorruptCode(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_READONLY:
        case SQLITE_INTERRUPT:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_NOLFS:
        case SQLITE_AUTH:
            return false;
        default:
            return code != SQLITE_OK;
    }
}

class Statement {
public:
    Statement(sqlite3* db, const char* sql) { _rc = sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr); }
    ~Statement() { sqlite3_finalize(_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool Ok() const { return _rc == SQLITE_OK; }
    int PrepareCode() const { return _rc; }
    sqlite3_stmt* Get() const { return _stmt; }

private:
    sqlite3_stmt* _stmt = nullptr;
    int _rc = SQLITE_OK;
};

void BindText(sqlite3_stmt* stmt, int index, const std::string& text) {
    sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, column));
    return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

std::optional<OpenProblem> Fail(sqlite3* db, int code, const std::string& what) {
    return OpenProblem{what + ": " + sqlite3_errmsg(db), IsCorruptCode(code)};
}

// Outside the locked read, only SQLite's own verdict on the bytes counts as
// damage: anything else (a busy store, a failed set-up) leaves the file alone.
std::optional<OpenProblem> FailOutsideRead(sqlite3* db, int code, const std::string& what) {
    const int primary = code & 0xff;
    return OpenProblem{what + ": " + sqlite3_errmsg(db), primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB};
}

// The store and the journal files SQLite keeps beside it. A symbolic link
// planted at any of them would make SQLite create or rewrite the file it
// points to, so none is followed.
std::optional<OpenProblem> RefuseLinks(const std::string& path) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const std::string name = path + suffix;
        struct stat st{};
        if (::lstat(name.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
            return OpenProblem{"\"" + name + "\" is a symbolic link, which is not followed", false, true};
    }
    return std::nullopt;
}

struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileId&) const = default;
};

std::optional<FileId> IdOf(const std::string& path) {
    struct stat st{};
    if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
    return FileId{st.st_dev, st.st_ino};
}

// The log holds one line per entry.
std::string OneLine(std::string text) {
    for (size_t at; (at = text.find('\n')) != std::string::npos;) text.replace(at, 1, "; ");
    return text;
}

// Runs a statement that returns nothing of interest.
int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// A file that is not empty must at least start with SQLite's header before
// SQLite is let near it: random bytes are then rejected without being touched.
std::optional<OpenProblem> CheckHeader(const std::string& path) {
    std::error_code ec;
    const auto status = fs::status(path, ec);
    if (ec || !fs::exists(status)) return std::nullopt;
    if (!fs::is_regular_file(status)) return OpenProblem{"not a regular file", false};
    const auto size = fs::file_size(path, ec);
    if (ec) return OpenProblem{ec.message(), false};
    if (size == 0) return std::nullopt;
    static const char kMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    char header[16] = {};
    std::ifstream in(path, std::ios::binary);
    if (!in) return OpenProblem{std::strerror(errno), false};
    in.read(header, sizeof header);
    if (size < 100 || in.gcount() != sizeof header || std::memcmp(header, kMagic, sizeof header) != 0)
        return OpenProblem{"not an SQLite database", true};
    return std::nullopt;
}

// Creates the file if needed and makes it private to the user: SQLite gives
// its journal files the same mode as the database.
std::optional<OpenProblem> CreatePrivateFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return OpenProblem{std::strerror(errno), false};
    const bool ok = ::fchmod(fd, 0600) == 0;
    const int err = errno;
    ::close(fd);
    if (!ok) return OpenProblem{std::string("cannot make it private: ") + std::strerror(err), false};
    return std::nullopt;
}

// A "file:" URI for `path`, every byte outside the plain set escaped.
std::string FileUri(const std::string& path, const char* query) {
    static const char* kHex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri + "?" + query;
}

// Renames a rejected file (and the journal files SQLite keeps beside it, which
// must not be applied to the fresh store) to PATH.corrupt-<time>. Returns the
// new name, or nullopt with `error` set.
std::optional<std::string> MoveAside(const std::string& path, std::string& error) {
    const std::string base = CorruptCopyName(path);
    std::string target = base;
    for (int n = 2; fs::exists(target) || fs::exists(target + "-wal"); ++n) target = base + "-" + std::to_string(n);
    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    for (const char* suffix : {"-wal", "-journal", "-shm"}) {
        if (!fs::exists(path + suffix)) continue;
        fs::rename(path + suffix, target + suffix, ec);
        if (ec) {
            error = "cannot move " + path + suffix + ": " + ec.message();
            return std::nullopt;
        }
    }
    return target;
}

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
// The per-user data folder, $XDG_DATA_HOME/GrappleFiesta/GrappleFiesta.
// An empty or relative XDG_DATA_HOME counts as unset, as the XDG rule says
// (otherwise the store would land under the current folder, or under "/"),
// and so does such a HOME: the account's home folder is asked for instead.
// With `create`, folders made on the way are private to the user (0700).
// Empty, with SDL's error set, when no folder can be found (or made).
std::string DataFolder(bool create) {
    auto absolute = [](const char* value) { return value && value[0] == '/'; };
    std::string base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); absolute(xdg)) {
        base = xdg;
    } else {
        std::string home;
        if (const char* env = std::getenv("HOME"); absolute(env)) {
            home = env;
        } else {
            std::vector<char> buffer(16384);
            passwd entry{}, *found = nullptr;
            if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
                absolute(found->pw_dir))
                home = found->pw_dir;
        }
        if (home.empty()) {
            SDL_SetError("neither XDG_DATA_HOME nor HOME is an absolute folder, and the account has no home folder");
            return {};
        }
        base = home + "/.local/share";
    }
    while (!base.empty() && base.back() == '/') base.pop_back();
    const std::string folder = base + "/GrappleFiesta/GrappleFiesta";
    for (size_t at = 1; create && at != std::string::npos;) {
        at = folder.find('/', at + 1);
        const std::string part = folder.substr(0, at);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            SDL_SetError("cannot make the folder \"%s\": %s", part.c_str(), std::strerror(errno));
            return {};
        }
    }
    return folder;
}
#endif

struct Store {
    std::mutex mutex;
    std::string path;
    sqlite3* db = nullptr;
    std::map<std::string, Value> saved;                  // what the file holds
    using Pending = std::map<std::string, std::optional<Value>>;
    Pending pending;            // nullopt: delete
    bool clearPending = false;  // DeleteAll before `pending`
    // Nodes of applied changes, kept with their key's room: the same keys are
    // set again and again in play (counters), and a kept node makes that
    // change without a heap allocation.
    std::vector<Pending::node_type> spare;

    Store() { spare.reserve(kSpareNodes); }
    bool reportedMemoryOnly = false;
    std::string readOnlyPath;  // the file the values were read from, when it cannot be written

    ~Store() { CloseFile(); }

    void CloseFile() {
        if (db) sqlite3_close_v2(db);
        db = nullptr;
        path.clear();
    }

    // Back to an empty in-memory store.
    void Reset() {
        CloseFile();
        saved.clear();
        pending.clear();
        clearPending = false;
        reportedMemoryOnly = false;
        readOnlyPath.clear();
    }

    const Value* Find(const std::string& key) const {
        if (auto p = pending.find(key); p != pending.end()) return p->second ? &*p->second : nullptr;
        if (clearPending) return nullptr;
        auto s = saved.find(key);
        return s != saved.end() ? &s->second : nullptr;
    }

    void ApplyPending() {
        if (clearPending) saved.clear();
        for (auto& [key, value] : pending) {
            if (value) saved[key] = std::move(*value);
            else saved.erase(key);
        }
        while (!pending.empty()) {
            if (spare.size() >= kSpareNodes) {
                pending.clear();
                break;
            }
            spare.push_back(pending.extract(pending.begin()));
        }
        clearPending = false;
    }

    // The pending change of `key`, made from a kept node when there is one.
    std::optional<Value>& PendingFor(const std::string& key) {
        if (auto p = pending.find(key); p != pending.end()) return p->second;
        if (spare.empty()) return pending[key];
        Pending::node_type node = std::move(spare.back());
        spare.pop_back();
        node.key() = key;
        node.mapped().reset();
        return pending.insert(std::move(node)).position->second;
    }

    static constexpr size_t kSpareNodes = 32;

    // Checks that `connection` holds a preferences store and reads it into
    // `saved`. A database without any table is a store not set up yet.
    std::optional<OpenProblem> Load(sqlite3* connection, bool& isNew) {
        saved.clear();
        {
            // The full check: a quick one misses keys out of order, and a store in
            // that state silently ignores deletes and updates of the keys it cannot find.
            Statement check(connection, "PRAGMA integrity_check(1)");
            if (!check.Ok()) return Fail(connection, check.PrepareCode(), "cannot read it");
            const int rc = sqlite3_step(check.Get());
            if (rc != SQLITE_ROW) return Fail(connection, rc, "cannot read it");
            const std::string verdict = ColumnText(check.Get(), 0);
            if (verdict != "ok") return OpenProblem{"damaged: " + OneLine(verdict), true};
        }
        Statement tables(connection, "SELECT count(*) FROM sqlite_master");
        if (!tables.Ok() || sqlite3_step(tables.Get()) != SQLITE_ROW)
            return Fail(connection, sqlite3_errcode(connection), "cannot read its tables");
        isNew = sqlite3_column_int64(tables.Get(), 0) == 0;
        if (isNew) return std::nullopt;

        Statement appId(connection, "PRAGMA application_id");
        const bool ours = appId.Ok() && sqlite3_step(appId.Get()) == SQLITE_ROW &&
                          sqlite3_column_int(appId.Get(), 0) == kApplicationId;
        if (!ours) return OpenProblem{"another program's database, not a preferences store", true};
        // Exactly our one table: a damaged schema (a renamed column, a
        // constraint) reads back but would make every save fail, and a trigger
        // or a view has no business in the file.
        {
            Statement objects(connection, "SELECT type, name, sql FROM sqlite_master");
            int count = 0;
            bool same = objects.Ok();
            while (same && sqlite3_step(objects.Get()) == SQLITE_ROW) {
                same = ++count == 1 && ColumnText(objects.Get(), 0) == "table" &&
                       ColumnText(objects.Get(), 1) == "prefs" && ColumnText(objects.Get(), 2) == kSchema;
            }
            if (!same || count != 1) return OpenProblem{"its table is not the one of a preferences store", true};
        }
        Statement rows(connection, "SELECT key, type, value FROM prefs");
        if (!rows.Ok()) return Fail(connection, rows.PrepareCode(), "cannot read its entries");
        int rc;
        while ((rc = sqlite3_step(rows.Get())) == SQLITE_ROW) {
            sqlite3_stmt* row = rows.Get();
            const int valueType = sqlite3_column_type(row, 2);
            std::optional<Value> value;
            switch (sqlite3_column_int(row, 1)) {
                case 1:
                    if (valueType == SQLITE_INTEGER) {
                        const int64_t v = sqlite3_column_int64(row, 2);
                        if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
                            value = static_cast<int32_t>(v);
                    }
                    break;
                case 2:
                    // SQLite keeps NaN as NULL.
                    if (valueType == SQLITE_FLOAT) value = static_cast<float>(sqlite3_column_double(row, 2));
                    else if (valueType == SQLITE_NULL) value = std::numeric_limits<float>::quiet_NaN();
                    break;
                case 3:
                    if (valueType == SQLITE_TEXT || valueType == SQLITE_BLOB) value = ColumnText(row, 2);
                    break;
                default:
                    break;
            }
            if (value) saved[ColumnText(row, 0)] = std::move(*value);
        }
        if (rc != SQLITE_DONE) return Fail(connection, rc, "cannot read its entries");
        return std::nullopt;
    }

    // Opens `file`, or explains why not. On success `db` and `saved` are set.
    // `examined` is the file the verdict is about, so that a file another
    // copy of the game has replaced meanwhile is not moved aside for it.
    std::optional<OpenProblem> TryOpen(const std::string& file, std::optional<FileId>& examined) {
        if (auto problem = RefuseLinks(file)) return problem;
        examined = IdOf(file);
        if (auto problem = CheckHeader(file)) return problem;
        if (auto problem = CreatePrivateFile(file)) return problem;
        examined = IdOf(file);
        sqlite3* connection = nullptr;
        const int openRc =
            sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
        if (openRc != SQLITE_OK) {
            OpenProblem problem{connection ? sqlite3_errmsg(connection) : sqlite3_errstr(openRc),
                                IsCorruptCode(openRc)};
            sqlite3_close_v2(connection);
            return problem;
        }
        sqlite3_extended_result_codes(connection, 1);
        sqlite3_busy_timeout(connection, kBusyWaitMs);
        // A rejected file must keep its bytes: no checkpoint into it on close.
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

        auto problem = CheckAndSetUp(connection);
        if (!problem) problem = Configure(connection);
        if (problem) {
            sqlite3_close_v2(connection);
            saved.clear();
            return problem;
        }
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        db = connection;
        return std::nullopt;
    }

    // Reads and checks the store and, when it is new, sets it up, all in one
    // write transaction: a second copy of the game opening the same new file
    // waits until the first has set it up, then finds a store like any other.
    std::optional<OpenProblem> CheckAndSetUp(sqlite3* connection) {
        const int begin = Exec(connection, "BEGIN IMMEDIATE");
        if (begin != SQLITE_OK) {
            // The file itself could be opened for writing, so a store SQLite
            // will only read has a header it cannot write to (damaged, or a
            // format from elsewhere): as unusable as any other damage.
            if ((begin & 0xff) == SQLITE_READONLY && sqlite3_db_readonly(connection, "main") == 1)
                return OpenProblem{"its header does not allow writing", true};
            return FailOutsideRead(connection, begin, "cannot lock it");
        }
        bool isNew = false;
        auto problem = Load(connection, isNew);
        if (!problem && isNew) {
            const std::string setup =
                "PRAGMA application_id=" + std::to_string(kApplicationId) + "; " + kCreateIfMissing;
            if (Exec(connection, setup.c_str()) != SQLITE_OK)
                problem = FailOutsideRead(connection, sqlite3_extended_errcode(connection), "cannot set it up");
        }
        if (!problem && Exec(connection, "COMMIT") != SQLITE_OK)
            problem = FailOutsideRead(connection, sqlite3_extended_errcode(connection), "cannot set it up");
        if (problem) Exec(connection, "ROLLBACK");
        return problem;
    }

    // Write-ahead log with a sync on every commit: a commit is on disk when
    // Save returns, and a kill at any point leaves the last committed state.
    std::optional<OpenProblem> Configure(sqlite3* connection) {
        // Switching a new store to the log takes the file to itself, and
        // SQLite gives up at once, without waiting, when another copy is
        // setting the same file up: it is asked again until the wait is over.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyWaitMs);
        for (;;) {
            Statement mode(connection, "PRAGMA journal_mode=WAL");
            const int rc = mode.Ok() ? sqlite3_step(mode.Get()) : mode.PrepareCode();
            if (rc == SQLITE_ROW) break;
            if ((rc & 0xff) != SQLITE_BUSY || std::chrono::steady_clock::now() >= giveUp)
                return FailOutsideRead(connection, rc, "cannot set its journal mode");
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (Exec(connection, "PRAGMA synchronous=FULL") != SQLITE_OK)
            return FailOutsideRead(connection, sqlite3_extended_errcode(connection), "cannot set its sync mode");
        return std::nullopt;
    }

    // Reads the values of a store that cannot be opened for writing (no write
    // permission, a read-only file system or folder). Leaves nothing open.
    bool ReadOnly(const std::string& file) {
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) return false;
        // First as usual (sees a write-ahead log beside the file); then as an
        // unchanging file, for a folder where SQLite cannot make its index.
        for (const char* query : {"mode=ro", "immutable=1"}) {
            sqlite3* connection = nullptr;
            const int rc = sqlite3_open_v2(FileUri(file, query).c_str(), &connection,
                                           SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW, nullptr);
            bool isNew = false;
            const bool loaded = rc == SQLITE_OK && !Load(connection, isNew);
            sqlite3_close_v2(connection);
            if (loaded) return true;
        }
        saved.clear();
        return false;
    }

    bool OpenPath(const std::string& file) {
        std::optional<FileId> examined;
        auto problem = TryOpen(file, examined);
        // Another copy of the game found the same damage first and has put a
        // fresh store in its place: that one is opened, not moved aside.
        if (problem && problem->corrupt && examined && IdOf(file) != examined) problem = TryOpen(file, examined);
        if (problem && problem->corrupt) {
            std::string moveError;
            if (auto target = MoveAside(file, moveError)) {
                Log::Error("Preferences file \"{}\" is not a readable store ({}); moved it to \"{}\" and "
                           "starting with empty preferences",
                           file, problem->reason, *target);
                problem = TryOpen(file, examined);
            } else {
                problem->reason += "; it could not be moved aside (" + moveError + ")";
            }
        }
        if (problem && !problem->corrupt && !problem->refused && ReadOnly(file)) {
            Log::Error("Preferences file \"{}\" cannot be written ({}); its preferences are read, but changes are "
                       "kept in memory only and will not last past this run",
                       file, problem->reason);
            readOnlyPath = file;
            return false;
        }
        if (problem) {
            Log::Error("Cannot open preferences file \"{}\": {}; preferences are kept in memory only", file,
                       problem->reason);
            return false;
        }
        path = file;
        Log::Info("Preferences opened from \"{}\"", file);
        return true;
    }

    bool Commit() {
        std::string failure;
        auto run = [&](int rc, int expected) {
            if (failure.empty() && rc != expected) failure = sqlite3_errmsg(db);
            return failure.empty();
        };
        if (run(Exec(db, "BEGIN IMMEDIATE"), SQLITE_OK) && clearPending) run(Exec(db, "DELETE FROM prefs"), SQLITE_OK);
        Statement upsert(db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)");
        Statement erase(db, "DELETE FROM prefs WHERE key = ?1");
        run(upsert.PrepareCode(), SQLITE_OK);
        run(erase.PrepareCode(), SQLITE_OK);
        for (auto it = pending.begin(); failure.empty() && it != pending.end(); ++it) {
            sqlite3_stmt* stmt = it->second ? upsert.Get() : erase.Get();
            sqlite3_reset(stmt);
            BindText(stmt, 1, it->first);
            if (it->second) {
                const Value& value = *it->second;
                sqlite3_bind_int(stmt, 2, static_cast<int>(value.index()) + 1);
                if (auto* i = std::get_if<int32_t>(&value)) sqlite3_bind_int(stmt, 3, *i);
                else if (auto* f = std::get_if<float>(&value)) sqlite3_bind_double(stmt, 3, *f);
                else BindText(stmt, 3, std::get<std::string>(value));
            }
            run(sqlite3_step(stmt), SQLITE_DONE);
        }
        // COMMIT only when every step succeeded: a failed statement can leave
        // the transaction open, and committing it would write half a save.
        if (failure.empty() && run(Exec(db, "COMMIT"), SQLITE_OK)) return true;
        Exec(db, "ROLLBACK");
        Log::Error("Cannot save preferences to \"{}\": {}; the changes are kept for the next save", path, failure);
        return false;
    }
};

Store& TheStore() {
    static Store store;
    return store;
}

}  // namespace

bool Preferences::Open(const std::string& path) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    s.Reset();
    if (path.empty()) {
        Log::Error("Cannot open preferences: no file name given; preferences are kept in memory only");
        return false;
    }
    return s.OpenPath(path);
}

std::string Preferences::DefaultPath() {
#if defined(__unix__) && !defined(__EMSCRIPTEN__)
    const std::string folder = DataFolder(true);
    return folder.empty() ? folder : folder + "/prefs.sqlite";
#else
    char* folder = SDL_GetPrefPath("GrappleFiesta", "GrappleFiesta");
    if (!folder) return {};
    std::string path = std::string(folder) + "prefs.sqlite";
    SDL_free(folder);
    return path;
#endif
}

std::string Preferences::DefaultPathUncreated() {
#if defined(__unix__) && !defined(__EMSCRIPTEN__)
    const std::string folder = DataFolder(false);
    return folder.empty() ? folder : folder + "/prefs.sqlite";
#else
    return DefaultPath();
#endif
}

bool Preferences::OpenDefault() {
    const std::string path = DefaultPath();
    if (path.empty()) {
        Close();
        Log::Error("Cannot find the per-user data folder for preferences ({}); preferences are kept in memory only",
                   SDL_GetError());
        return false;
    }
    return Open(path);
}

void Preferences::Close() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    s.Reset();
}

std::string Preferences::Path() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    return s.path;
}

int32_t Preferences::GetInt(const std::string& key, int32_t defaultValue) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    const Value* v = s.Find(key);
    return v && std::holds_alternative<int32_t>(*v) ? std::get<int32_t>(*v) : defaultValue;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    const Value* v = s.Find(key);
    return v && std::holds_alternative<float>(*v) ? std::get<float>(*v) : defaultValue;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    const Value* v = s.Find(key);
    return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : defaultValue;
}

void Preferences::SetInt(const std::string& key, int32_t value) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    s.PendingFor(key) = Value(value);
}

void Preferences::SetFloat(const std::string& key, float value) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    s.PendingFor(key) = Value(value);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    s.PendingFor(key) = Value(value);
}

bool Preferences::HasKey(const std::string& key) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    return s.Find(key) != nullptr;
}

void Preferences::DeleteKey(const std::string& key) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    s.PendingFor(key) = std::nullopt;
}

void Preferences::DeleteAll() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    s.pending.clear();
    s.clearPending = true;
}

bool Preferences::Save() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    if (!s.db) {
        // Without a file the changes still count for this run.
        s.ApplyPending();
        if (!s.reportedMemoryOnly && !s.readOnlyPath.empty())
            Log::Error("Cannot save preferences to \"{}\": the file cannot be written; the changes are kept in "
                       "memory for this run",
                       s.readOnlyPath);
        else if (!s.reportedMemoryOnly)
            Log::Error("Preferences are not saved to disk: no preferences file is open (kept in memory only)");
        s.reportedMemoryOnly = true;
        return false;
    }
    if (s.pending.empty() && !s.clearPending) return true;
    if (!s.Commit()) return false;
    s.ApplyPending();
    return true;
}

}  // namespace Engine
