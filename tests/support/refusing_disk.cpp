/*
 * Puts a thin SQLite file layer in front of the one named by `Database::kFileLayer`. An opened
 * file is two objects in one allocation, ours and the lower layer's, and our methods pass their
 * calls on to the second. Writes, truncations and flushes first consult one process-wide state,
 * which `RefusingDisk::set` changes. The constructor registers the layer and names it to the
 * database; the destructor clears the state and names the lower layer again.
 */
#include "support/refusing_disk.h"

#include <sqlite3.h>

#include <atomic>
#include <stdexcept>

#include "service/storage/database.h"

namespace support {
namespace {

constexpr const char* kLayerName = "refusing-disk";

// Shared by all files of the layer, so a change also reaches databases that are already open.
// Atomic because SQLite may write from another thread than the test's.
std::atomic<DiskTrouble> trouble{DiskTrouble::None};

/// Ours in front, the lower layer's file right behind it.
struct File {
    // Has to stay the first member: SQLite only knows this part, and `lowerOf` casts its address
    // back to `File`.
    sqlite3_file base;

    // The lower file starts right after this struct, in bytes that exist only because `layer`
    // enlarges `szOsFile`.
    sqlite3_file* lower() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_file* lowerOf(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->lower();
}

sqlite3_vfs* lowerLayer(sqlite3_vfs* layer) {
    return static_cast<sqlite3_vfs*>(layer->pAppData);
}

// Gives SQLITE_OK, which is 0, when the call may go on, so callers can test the result directly.
// `ioError` names the failed operation and counts only for `Broken`; a full disk gives the same
// code for each.
int refusal(int ioError) {
    switch (trouble.load()) {
        case DiskTrouble::None: return SQLITE_OK;
        case DiskTrouble::Full: return SQLITE_FULL;
        case DiskTrouble::Broken: return ioError;
    }
    return SQLITE_OK;
}

int close(sqlite3_file* file) {
    return lowerOf(file)->pMethods->xClose(lowerOf(file));
}

int read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return lowerOf(file)->pMethods->xRead(lowerOf(file), buffer, amount, offset);
}

int write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    if (const int refused = refusal(SQLITE_IOERR_WRITE)) return refused;
    return lowerOf(file)->pMethods->xWrite(lowerOf(file), buffer, amount, offset);
}

int truncate(sqlite3_file* file, sqlite3_int64 size) {
    if (const int refused = refusal(SQLITE_IOERR_TRUNCATE)) return refused;
    return lowerOf(file)->pMethods->xTruncate(lowerOf(file), size);
}

int sync(sqlite3_file* file, int flags) {
    // Asks the state itself instead of `refusal`, because a full disk still flushes what it has
    // taken.
    if (trouble.load() == DiskTrouble::Broken) return SQLITE_IOERR_FSYNC;
    return lowerOf(file)->pMethods->xSync(lowerOf(file), flags);
}

int fileSize(sqlite3_file* file, sqlite3_int64* size) {
    return lowerOf(file)->pMethods->xFileSize(lowerOf(file), size);
}

int lock(sqlite3_file* file, int level) {
    return lowerOf(file)->pMethods->xLock(lowerOf(file), level);
}

int unlock(sqlite3_file* file, int level) {
    return lowerOf(file)->pMethods->xUnlock(lowerOf(file), level);
}

int checkReservedLock(sqlite3_file* file, int* result) {
    return lowerOf(file)->pMethods->xCheckReservedLock(lowerOf(file), result);
}

int fileControl(sqlite3_file* file, int operation, void* argument) {
    return lowerOf(file)->pMethods->xFileControl(lowerOf(file), operation, argument);
}

int sectorSize(sqlite3_file* file) {
    return lowerOf(file)->pMethods->xSectorSize(lowerOf(file));
}

int deviceCharacteristics(sqlite3_file* file) {
    return lowerOf(file)->pMethods->xDeviceCharacteristics(lowerOf(file));
}

int sharedMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    return lowerOf(file)->pMethods->xShmMap(lowerOf(file), region, size, extend, memory);
}

int sharedLock(sqlite3_file* file, int offset, int count, int flags) {
    return lowerOf(file)->pMethods->xShmLock(lowerOf(file), offset, count, flags);
}

void sharedBarrier(sqlite3_file* file) {
    lowerOf(file)->pMethods->xShmBarrier(lowerOf(file));
}

int sharedUnmap(sqlite3_file* file, int deleteFlag) {
    return lowerOf(file)->pMethods->xShmUnmap(lowerOf(file), deleteFlag);
}

/// No memory mapping, so that every write comes through `write`.
int fetch(sqlite3_file*, sqlite3_int64, int, void** pointer) {
    *pointer = nullptr;
    // Success with a null pointer tells SQLite that there is no mapping, and it falls back to
    // `xRead`. An error code would fail the read instead.
    return SQLITE_OK;
}

int unfetch(sqlite3_file*, sqlite3_int64, void*) {
    return SQLITE_OK;
}

// SQLite looks at the shared-memory methods from version 2 on, and at `xFetch` and `xUnfetch` from
// version 3 on.
const sqlite3_io_methods kMethods{
    .iVersion = 3,
    .xClose = close,
    .xRead = read,
    .xWrite = write,
    .xTruncate = truncate,
    .xSync = sync,
    .xFileSize = fileSize,
    .xLock = lock,
    .xUnlock = unlock,
    .xCheckReservedLock = checkReservedLock,
    .xFileControl = fileControl,
    .xSectorSize = sectorSize,
    .xDeviceCharacteristics = deviceCharacteristics,
    .xShmMap = sharedMap,
    .xShmLock = sharedLock,
    .xShmBarrier = sharedBarrier,
    .xShmUnmap = sharedUnmap,
    .xFetch = fetch,
    .xUnfetch = unfetch,
};

int open(sqlite3_vfs* layer, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    file->pMethods = nullptr;
    File* ours = reinterpret_cast<File*>(file);
    const int result = lowerLayer(layer)->xOpen(lowerLayer(layer), name, ours->lower(), flags, outFlags);
    // SQLite calls `xClose` after a failed open too if `pMethods` is set. Ours is therefore set
    // exactly when the lower layer has set its own, so that `close` has something to pass on to.
    if (ours->lower()->pMethods) file->pMethods = &kMethods;
    return result;
}

// SQLite keeps the pointer it is given at registration, so the layer is static and outlives each
// `RefusingDisk`.
sqlite3_vfs& layer() {
    static sqlite3_vfs made = [] {
        sqlite3_vfs* lower = sqlite3_vfs_find(service::Database::kFileLayer);
        if (!lower) throw std::runtime_error("no file layer to build on");
        sqlite3_vfs shim = *lower;
        // SQLite allocates this many bytes for a file. With 8 for ours and 120 for the lower one
        // it would be 128, the lower file starting at byte 8.
        shim.szOsFile = static_cast<int>(sizeof(File)) + lower->szOsFile;
        shim.zName = kLayerName;
        shim.pAppData = lower;
        shim.xOpen = open;
        // The other calls go straight to the lower layer.
        return shim;
    }();
    return made;
}

}  // namespace

RefusingDisk::RefusingDisk() {
    // Registered once per process, however many disks are made. The 0 keeps it from becoming
    // SQLite's default, so only databases that ask for it by name pass through.
    static const int registered = sqlite3_vfs_register(&layer(), 0);
    if (registered != SQLITE_OK) throw std::runtime_error("cannot register the refusing disk");
    service::Database::setFileLayer(kLayerName);
}

RefusingDisk::~RefusingDisk() {
    // The state outlives the object, so without this the trouble would carry over to files still
    // open and to the next disk.
    trouble = DiskTrouble::None;
    service::Database::setFileLayer(service::Database::kFileLayer);
}

void RefusingDisk::set(DiskTrouble now) {
    trouble = now;
}

}  // namespace support
