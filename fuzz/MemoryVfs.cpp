/*
 * Registers a default SQLite file layer that keeps open files in memory, and gives SQLite a heap
 * taken straight from the C library. Opening a path loads its bytes from disk into a Node shared
 * by the handles on it; reads, writes and truncations touch only those bytes, and a changed file
 * goes back to disk when its last handle closes. Calls not replaced here stay with SQLite's unix
 * layer. InstallMemoryVfs has to run before SQLite is initialised, because the heap cannot be
 * changed afterwards.
 */
#include "fuzz/MemoryVfs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The C library's own allocator, which the sanitizer does not replace.
extern "C" void* __libc_malloc(size_t);
extern "C" void* __libc_realloc(void*, size_t);
extern "C" void __libc_free(void*);

namespace Fuzz {
namespace {

// One file's bytes while SQLite has it open.
struct Node {
    std::string path;  // empty for a nameless temporary file
    std::string bytes;
    // Open handles on this node; the Close that brings it to 0 decides what happens to the bytes.
    int handles = 0;
    bool dirty = false;    // written since it was read: goes back to disk on the last close
    bool deleted = false;  // deleted while open: nothing goes back
};

// What SQLite allocates for each open file (szOsFile bytes, no constructor):
// plain pointers only, the C++ objects live on the heap.
struct Handle {
    // Must stay the first member: SQLite passes around a sqlite3_file pointer, and H casts it back
    // to the whole Handle.
    sqlite3_file base;
    Node* node;
    std::vector<char*>* shm;  // the shared-memory index's regions
    bool readOnly;
    bool deleteOnClose;
};

// Guards the map in Files(): Find expects its caller to hold it, and Close, Delete and Access take
// it themselves.
std::mutex gMutex;
// Holds the named files that are open, by path. Handles keep raw Node pointers, which stay valid
// as the map grows because each node is a separate heap object.
std::map<std::string, std::unique_ptr<Node>>& Files() {
    static std::map<std::string, std::unique_ptr<Node>> files;
    return files;
}
sqlite3_vfs* Unix() {
    static sqlite3_vfs* unix = sqlite3_vfs_find("unix");
    return unix;
}

Handle* H(sqlite3_file* file) { return reinterpret_cast<Handle*>(file); }

// Refuses anything but a regular file, as only there does st_size tell how many bytes to expect.
bool ReadAll(int fd, std::string& out) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    out.resize(static_cast<size_t>(st.st_size));
    size_t done = 0;
    while (done < out.size()) {
        const ssize_t n = ::read(fd, out.data() + done, out.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    // If the file shrank after fstat, the read loop stops early and the unread tail is cut off
    // here.
    out.resize(done);
    return true;
}

bool WriteBack(const Node& node) {
    const int fd = ::open(node.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < node.bytes.size()) {
        const ssize_t n = ::write(fd, node.bytes.data() + done, node.bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    // close comes first in the condition so that the descriptor is released even after a short
    // write; success needs both a clean close and every byte written.
    return ::close(fd) == 0 && done == node.bytes.size();
}

void FreeShm(Handle* h) {
    if (!h->shm) return;
    for (char* region : *h->shm) delete[] region;
    delete h->shm;
    h->shm = nullptr;
}

int Close(sqlite3_file* file) {
    Handle* h = H(file);
    FreeShm(h);
    std::lock_guard lock(gMutex);
    Node* node = h->node;
    int rc = SQLITE_OK;
    // Other handles still use the bytes, so neither the write-back nor the release may happen yet.
    if (--node->handles > 0) return rc;
    // Nameless files were never put in the map, so the last handle frees the node directly and
    // nothing reaches the disk.
    if (node->path.empty()) {
        delete node;
        return rc;
    }
    if (h->deleteOnClose && !node->deleted) {
        ::unlink(node->path.c_str());
        node->deleted = true;
    }
    // A failed write-back is reported, but the node is released all the same.
    if (!node->deleted && node->dirty && !WriteBack(*node)) rc = SQLITE_IOERR_CLOSE;
    if (node->deleted) {
        delete node;
    } else {
        // The path is copied because erasing the entry destroys the node that owns the original
        // string.
        const std::string path = node->path;
        Files().erase(path);
    }
    return rc;
}

int Read(sqlite3_file* file, void* out, int amount, sqlite3_int64 offset) {
    const std::string& bytes = H(file)->node->bytes;
    const size_t at = static_cast<size_t>(offset), want = static_cast<size_t>(amount);
    // With 100 bytes in the file, a read of 64 at offset 80 has 20 to copy; at offset 120 it has
    // none.
    const size_t have = at < bytes.size() ? std::min(want, bytes.size() - at) : 0;
    if (have) std::memcpy(out, bytes.data() + at, have);
    if (have == want) return SQLITE_OK;
    // SQLite requires the missing part of a short read to be zeroed; in the example above that is
    // the last 44 bytes.
    std::memset(static_cast<char*>(out) + have, 0, want - have);
    return SQLITE_IOERR_SHORT_READ;
}

int Write(sqlite3_file* file, const void* in, int amount, sqlite3_int64 offset) {
    Handle* h = H(file);
    if (h->readOnly) return SQLITE_IOERR_WRITE;
    std::string& bytes = h->node->bytes;
    const size_t at = static_cast<size_t>(offset), count = static_cast<size_t>(amount);
    // A write past the end fills the gap with zeros: 50 bytes at offset 200 of a 100-byte file
    // make it 250 long.
    if (bytes.size() < at + count) bytes.resize(at + count, '\0');
    std::memcpy(bytes.data() + at, in, count);
    h->node->dirty = true;
    return SQLITE_OK;
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    Handle* h = H(file);
    if (h->readOnly) return SQLITE_IOERR_TRUNCATE;
    // Only ever shrinks; a size beyond the end leaves the bytes as they are.
    if (static_cast<size_t>(size) < h->node->bytes.size()) h->node->bytes.resize(static_cast<size_t>(size));
    h->node->dirty = true;
    return SQLITE_OK;
}

// Nothing is flushed here: changes stay in memory until the last close.
int Sync(sqlite3_file*, int) { return SQLITE_OK; }

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    *size = static_cast<sqlite3_int64>(H(file)->node->bytes.size());
    return SQLITE_OK;
}

int Lock(sqlite3_file*, int) { return SQLITE_OK; }
int Unlock(sqlite3_file*, int) { return SQLITE_OK; }
int CheckReservedLock(sqlite3_file*, int* reserved) {
    *reserved = 0;
    return SQLITE_OK;
}
// SQLITE_NOTFOUND tells SQLite that the request is not handled, so it falls back to its default
// behaviour.
int FileControl(sqlite3_file*, int, void*) { return SQLITE_NOTFOUND; }
int SectorSize(sqlite3_file*) { return 4096; }
int DeviceCharacteristics(sqlite3_file*) { return SQLITE_IOCAP_POWERSAFE_OVERWRITE; }

int ShmMap(sqlite3_file* file, int region, int regionSize, int extend, void volatile** out) {
    Handle* h = H(file);
    if (!h->shm) h->shm = new std::vector<char*>();
    std::vector<char*>& regions = *h->shm;
    const size_t index = static_cast<size_t>(region);
    if (index >= regions.size()) {
        // Without extend, a region that does not exist yet is no error: SQLite gets a null pointer
        // and OK.
        if (!extend) {
            *out = nullptr;
            return SQLITE_OK;
        }
        while (regions.size() <= index) regions.push_back(new char[static_cast<size_t>(regionSize)]());
    }
    *out = regions[index];
    return SQLITE_OK;
}
int ShmLock(sqlite3_file*, int, int, int) { return SQLITE_OK; }
void ShmBarrier(sqlite3_file*) {}
int ShmUnmap(sqlite3_file* file, int) {
    FreeShm(H(file));
    return SQLITE_OK;
}

// Version 2: with the shared-memory calls, without memory-mapped reads.
const sqlite3_io_methods kMethods = [] {
    sqlite3_io_methods m{};
    m.iVersion = 2;
    m.xClose = Close;
    m.xRead = Read;
    m.xWrite = Write;
    m.xTruncate = Truncate;
    m.xSync = Sync;
    m.xFileSize = FileSize;
    m.xLock = Lock;
    m.xUnlock = Unlock;
    m.xCheckReservedLock = CheckReservedLock;
    m.xFileControl = FileControl;
    m.xSectorSize = SectorSize;
    m.xDeviceCharacteristics = DeviceCharacteristics;
    m.xShmMap = ShmMap;
    m.xShmLock = ShmLock;
    m.xShmBarrier = ShmBarrier;
    m.xShmUnmap = ShmUnmap;
    return m;
}();

// Finds the open file at `path`, or reads it from disk (creating it there
// when `flags` allow), as the usual layer would open it.
int Find(const std::string& path, int& flags, Node*& node, bool& readOnly) {
    auto& files = Files();
    if (auto it = files.find(path); it != files.end()) {
        // Exclusive creation must fail if the file exists, and an open file does; this matches
        // O_EXCL on disk below.
        if ((flags & SQLITE_OPEN_EXCLUSIVE) && (flags & SQLITE_OPEN_CREATE)) return SQLITE_CANTOPEN;
        node = it->second.get();
        return SQLITE_OK;
    }
    int mode = (flags & SQLITE_OPEN_READWRITE) ? O_RDWR : O_RDONLY;
    if (flags & SQLITE_OPEN_CREATE) mode |= O_CREAT;
    if ((flags & SQLITE_OPEN_EXCLUSIVE) && (flags & SQLITE_OPEN_CREATE)) mode |= O_EXCL;
    int fd = ::open(path.c_str(), mode | O_CLOEXEC, 0600);
    // A file that may not be written is retried read-only. A missing file or a directory is left
    // out, since the retry could not help there.
    if (fd < 0 && (flags & SQLITE_OPEN_READWRITE) && errno != EISDIR && errno != ENOENT) {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            readOnly = true;
            // The caller's flags are changed too, so that Open reports through outFlags that only
            // read access was granted.
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
        }
    }
    if (fd < 0) return SQLITE_CANTOPEN;
    auto fresh = std::make_unique<Node>();
    fresh->path = path;
    const bool ok = ReadAll(fd, fresh->bytes);
    ::close(fd);
    if (!ok) return SQLITE_CANTOPEN;
    node = fresh.get();
    files.emplace(path, std::move(fresh));
    return SQLITE_OK;
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    Handle* h = H(file);
    *h = Handle{};
    if (flags & SQLITE_OPEN_READONLY) h->readOnly = true;
    h->deleteOnClose = (flags & SQLITE_OPEN_DELETEONCLOSE) != 0;
    if (!name) {
        h->node = new Node();
    } else {
        std::lock_guard lock(gMutex);
        if (const int rc = Find(name, flags, h->node, h->readOnly); rc != SQLITE_OK) return rc;
    }
    ++h->node->handles;
    if (outFlags) *outFlags = flags;
    h->base.pMethods = &kMethods;
    return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char* path, int) {
    {
        std::lock_guard lock(gMutex);
        auto& files = Files();
        if (auto it = files.find(path); it != files.end()) {
            it->second->deleted = true;
            // Taking the node out of the map lets open handles go on using the old bytes while a
            // new open of the same path starts with a fresh node.
            it->second.release();  // the last handle frees it
            files.erase(it);
        }
    }
    if (::unlink(path) == 0) return SQLITE_OK;
    return errno == ENOENT ? SQLITE_IOERR_DELETE_NOENT : SQLITE_IOERR_DELETE;
}

int Access(sqlite3_vfs* vfs, const char* path, int flags, int* result) {
    {
        std::lock_guard lock(gMutex);
        auto& files = Files();
        if (auto it = files.find(path); it != files.end()) {
            // As on disk: an empty file counts as missing.
            *result = flags == SQLITE_ACCESS_EXISTS ? !it->second->bytes.empty() : 1;
            return SQLITE_OK;
        }
    }
    return Unix()->xAccess(vfs, path, flags, result);
}

// SQLite's own heap straight from the C library. SQLite is not built with
// the sanitizers, so routing its many small allocations through the
// sanitizer's allocator (stack traces, quarantine, fresh pages) only costs
// time; the store's own allocations are still checked.
constexpr size_t kHeader = 16;  // keeps the alignment SQLite expects
// The requested size is kept in front of the block for HeapSize: a request for 24 bytes allocates
// 40, stores 24 and returns the address 16 bytes in.
void* HeapMalloc(int size) {
    auto* block = static_cast<char*>(__libc_malloc(kHeader + static_cast<size_t>(size)));
    if (!block) return nullptr;
    *reinterpret_cast<size_t*>(block) = static_cast<size_t>(size);
    return block + kHeader;
}
void HeapFree(void* p) {
    if (p) __libc_free(static_cast<char*>(p) - kHeader);
}
void* HeapRealloc(void* p, int size) {
    auto* block =
        static_cast<char*>(__libc_realloc(static_cast<char*>(p) - kHeader, kHeader + static_cast<size_t>(size)));
    if (!block) return nullptr;
    *reinterpret_cast<size_t*>(block) = static_cast<size_t>(size);
    return block + kHeader;
}
int HeapSize(void* p) { return p ? static_cast<int>(*reinterpret_cast<size_t*>(static_cast<char*>(p) - kHeader)) : 0; }
// Rounds up to a multiple of 8: 13 becomes 16, and 16 stays 16.
int HeapRoundup(int size) { return (size + 7) & ~7; }
int HeapInit(void*) { return SQLITE_OK; }
void HeapShutdown(void*) {}

}  // namespace

void InstallMemoryVfs() {
    static const bool installed = [] {
        static const sqlite3_mem_methods heap = {HeapMalloc,  HeapFree, HeapRealloc,  HeapSize,
                                                 HeapRoundup, HeapInit, HeapShutdown, nullptr};
        // Must come before the first Unix() call: sqlite3_vfs_find initialises SQLite, after which
        // sqlite3_config refuses a new heap.
        if (sqlite3_config(SQLITE_CONFIG_MALLOC, &heap) != SQLITE_OK) return false;
        // Copying the unix layer keeps its remaining calls, such as path resolution. The copy is
        // static because SQLite holds on to the registered pointer.
        static sqlite3_vfs vfs = *Unix();
        vfs.zName = "gf-fuzz-memory";
        // SQLite allocates this many bytes per open file, so it has to cover the whole Handle and
        // not just its base.
        vfs.szOsFile = sizeof(Handle);
        vfs.pNext = nullptr;
        vfs.xOpen = Open;
        vfs.xDelete = Delete;
        vfs.xAccess = Access;
        return sqlite3_vfs_register(&vfs, 1) == SQLITE_OK;
    }();
    if (!installed) std::abort();
}

}  // namespace Fuzz
