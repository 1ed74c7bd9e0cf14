// The process-wide preferences store: integers, floats and texts by text key,
// kept in an SQLite file.
//
// - Writes and deletes are held in memory until Save(), which commits all of
//   them in one transaction. Reads see the held changes at once, so a value
//   reads back as written even before it is saved.
// - A kill or crash at any moment leaves the file at the last saved state:
//   the database runs in write-ahead-log mode with full syncs, so a commit
//   is either wholly on disk or not at all.
// - Changes not saved when the store is closed or reopened are dropped.
// - A read with a type other than the one stored returns the default.
// - A file that is not a readable store (random bytes, cut short, another
//   program's database) is logged as an error naming its path, renamed to
//   PATH.corrupt-<UTC time> and never deleted; the store then starts empty.
// - A store the process may read but not write (no write permission, a
//   read-only folder or disk) is read, and the log says changes will not
//   last; the store then keeps working in memory (Save() returns false).
// - When no file can be opened at all (a folder at the path is left alone),
//   the error is logged and the store keeps working in memory (Save() then
//   returns false). So it does when the file, or a journal file beside it,
//   is a symbolic link: none is followed, read or changed.
// - Copies of the game may share one file: each waits out the others' brief
//   locks (a few seconds at most); a store that stays locked is reported and
//   left alone, never taken for a damaged one.
//
// Usable before and without an Engine::Game; until Open() it is an empty
// in-memory store. All operations are thread-safe.
#pragma once
#include <cstdint>
#include <string>

namespace Engine {

class Preferences {
public:
    // Opens (or creates) the store at `path`, closing the current one first.
    // Returns true when a file backs the store, false when it runs in memory
    // (with the values of a file that could only be read, or empty).
    static bool Open(const std::string& path);
    // Opens "prefs.sqlite" in the per-user data folder for GrappleFiesta
    // ($XDG_DATA_HOME/GrappleFiesta/GrappleFiesta/ on Linux; an empty or
    // relative XDG_DATA_HOME counts as unset: ~/.local/share). Folders made
    // for it are private to the user (0700).
    static bool OpenDefault();
    // Drops unsaved changes, closes the file and leaves an empty in-memory store.
    static void Close();
    // The file behind the store; empty while it runs in memory.
    static std::string Path();
    static std::string DefaultPath();  // empty when no per-user folder can be found or made
    // Where DefaultPath() points, found without creating any folder (for
    // commands that only look); empty when there is no home folder.
    static std::string DefaultPathUncreated();

    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int32_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Commits every held change in one transaction. Returns true when they are
    // on disk (or there was nothing to commit); on failure logs the error,
    // keeps the changes held for the next Save and returns false.
    static bool Save();
};

}  // namespace Engine
