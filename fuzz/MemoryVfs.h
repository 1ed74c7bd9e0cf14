// An SQLite file layer for the preferences fuzz target that keeps every open
// file in memory, so one input costs a few system calls instead of hundreds
// (locks, syncs and the shared-memory index on disk).
//
// Files stay real at the edges: a file is read from disk when SQLite opens
// it, created on disk when SQLite creates it, written back when its last
// handle closes, and deleted on disk when SQLite deletes it. So whatever the
// store does with the files around SQLite (header check, moving a damaged
// file aside) sees the bytes SQLite left, as with the usual file layer.
//
// Only right for one connection at a time in one process: locks always
// succeed and the shared-memory index lives in the connection's own heap.
//
// SQLite's heap is taken from the C library directly, past the sanitizer's
// allocator (SQLite itself is not instrumented, so that only cost time): a
// leak of SQLite's memory shows in sqlite3_memory_used() instead.
#pragma once

namespace Fuzz {

// Registers the layer as SQLite's default and sets its heap. Call before
// SQLite is first used; safe to call more than once.
void InstallMemoryVfs();

}  // namespace Fuzz
