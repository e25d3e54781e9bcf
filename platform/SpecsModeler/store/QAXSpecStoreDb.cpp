/*
 * Opens and runs a SQLite connection over one of three sources: a document file already open,
 * bytes in memory, or a save's new file. The first and last go through two sqlite3_vfs tables,
 * registered on first use, which pass what they do not handle to the default file system. A
 * document's pages come from DocumentFile::Read; a save's pages collect in a buffer that Flush
 * empties into the default's file. After a save, FlushWrites belongs before Close, since SQLite
 * does not report what a file's close answers.
 */
#include "QAXSpecStoreDb.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "QAXSpecStoreFailure.h"
#include "QAXSpecStoreFile.h"
#include "QAXSpecStoreStmt.h"

namespace qax::store {

namespace {

// A read-only SQLite file over a DocumentFile: its database file's name carries the address of
// the DocumentFile; every other file (SQLite asks for none while it reads) goes to the default
// file system. The file is immutable: no locks, no journal looked for.
constexpr const char* kFileSystem = "kelvory-document";
// The file control that makes a save's file write what it gathered.
constexpr int kFlushControl = 0x4B4C5601;
// The constructor over a DocumentFile prints this and the address with %p, and FsOpen scans the
// address back, so both must keep the same form.
constexpr const char* kNamePrefix = "kelvory-document:";

// SQLite allocates the handle as raw memory and knows it as a sqlite3_file, so base stays the
// first member and no member may need a constructor.
struct DocumentHandle {
  sqlite3_file base;
  const DocumentFile* file;
};

// The DocumentFile belongs to the caller and stays open; the handle owns nothing.
int HandleClose(sqlite3_file*) {
  return SQLITE_OK;
}
// SQLite wants the missing tail of a short read zeroed: asked for 4096 bytes with 100 left in the
// file, this delivers 100, clears 3996 and answers SQLITE_IOERR_SHORT_READ, which SQLite tells
// apart from a failed read.
int HandleRead(sqlite3_file* iFile, void* oData, int iAmount, sqlite3_int64 iOffset) {
  const DocumentFile* file = reinterpret_cast<DocumentHandle*>(iFile)->file;
  const long got = iOffset < 0 ? -1 : file->Read(oData, size_t(iAmount), uint64_t(iOffset));
  if (got < 0)
    return SQLITE_IOERR_READ;
  if (got < iAmount) {
    std::memset(static_cast<unsigned char*>(oData) + got, 0, size_t(iAmount - got));
    return SQLITE_IOERR_SHORT_READ;
  }
  return SQLITE_OK;
}
int HandleWrite(sqlite3_file*, const void*, int, sqlite3_int64) {
  return SQLITE_READONLY;
}
int HandleTruncate(sqlite3_file*, sqlite3_int64) {
  return SQLITE_READONLY;
}
int HandleSync(sqlite3_file*, int) {
  return SQLITE_OK;
}
int HandleFileSize(sqlite3_file* iFile, sqlite3_int64* oSize) {
  *oSize = sqlite3_int64(reinterpret_cast<DocumentHandle*>(iFile)->file->Size());
  return SQLITE_OK;
}
int HandleLock(sqlite3_file*, int) {
  return SQLITE_OK;
}
int HandleCheckReservedLock(sqlite3_file*, int* oReserved) {
  *oReserved = 0;
  return SQLITE_OK;
}
int HandleFileControl(sqlite3_file*, int, void*) {
  return SQLITE_NOTFOUND;
}
int HandleSectorSize(sqlite3_file*) {
  return 4096;
}
// Immutable lets SQLite skip locking and change checks, so the file's content must stay the same
// while the connection is open.
int HandleCharacteristics(sqlite3_file*) {
  return SQLITE_IOCAP_IMMUTABLE;
}

sqlite3_io_methods MakeHandleMethods() {
  sqlite3_io_methods m{};
  m.iVersion = 1;
  m.xClose = HandleClose;
  m.xRead = HandleRead;
  m.xWrite = HandleWrite;
  m.xTruncate = HandleTruncate;
  m.xSync = HandleSync;
  m.xFileSize = HandleFileSize;
  m.xLock = HandleLock;
  m.xUnlock = HandleLock;
  m.xCheckReservedLock = HandleCheckReservedLock;
  m.xFileControl = HandleFileControl;
  m.xSectorSize = HandleSectorSize;
  m.xDeviceCharacteristics = HandleCharacteristics;
  return m;
}
const sqlite3_io_methods kHandleMethods = MakeHandleMethods();

// The default file system when ours were registered: the room they give its files is sized by it,
// whatever becomes the default later.
sqlite3_vfs* DefaultFileSystem() {
  static sqlite3_vfs* const base = sqlite3_vfs_find(nullptr);
  return base;
}

// SQLite passes a null name for a temporary file, hence the first test.
bool IsDocumentName(const char* iName) {
  return iName && std::strncmp(iName, kNamePrefix, std::strlen(kNamePrefix)) == 0;
}

int FsOpen(sqlite3_vfs*, const char* iName, sqlite3_file* oFile, int iFlags, int* oFlags) {
  // A file opened by the default gets the default's methods, so its later calls bypass the Handle
  // functions. The handle room is at least the default's szOsFile, so it fits.
  if (!(iFlags & SQLITE_OPEN_MAIN_DB) || !IsDocumentName(iName)) {
    sqlite3_vfs* d = DefaultFileSystem();
    return d->xOpen(d, iName, oFile, iFlags, oFlags);
  }
  void* address = nullptr;
  if (std::sscanf(iName + std::strlen(kNamePrefix), "%p", &address) != 1 || !address) {
    // With pMethods null, SQLite does not call xClose on a file that failed to open.
    oFile->pMethods = nullptr;
    return SQLITE_CANTOPEN;
  }
  auto* handle = reinterpret_cast<DocumentHandle*>(oFile);
  handle->base.pMethods = &kHandleMethods;
  handle->file = static_cast<const DocumentFile*>(address);
  if (oFlags)
    *oFlags = SQLITE_OPEN_READONLY;
  return SQLITE_OK;
}
int FsDelete(sqlite3_vfs*, const char* iName, int iSync) {
  if (IsDocumentName(iName))
    return SQLITE_IOERR_DELETE;
  sqlite3_vfs* d = DefaultFileSystem();
  return d->xDelete(d, iName, iSync);
}
int FsAccess(sqlite3_vfs*, const char* iName, int iFlags, int* oResult) {
  // Side files are named after the database plus a suffix such as "-journal", so they carry the
  // prefix too and are reported absent.
  if (IsDocumentName(iName)) {
    *oResult = 0; // no journal, no side file
    return SQLITE_OK;
  }
  sqlite3_vfs* d = DefaultFileSystem();
  return d->xAccess(d, iName, iFlags, oResult);
}
// A document name must come back unchanged: made into an absolute path, it would no longer start
// with the prefix that FsOpen looks for.
int FsFullPathname(sqlite3_vfs*, const char* iName, int iOutSize, char* oOut) {
  if (!IsDocumentName(iName)) {
    sqlite3_vfs* d = DefaultFileSystem();
    return d->xFullPathname(d, iName, iOutSize, oOut);
  }
  // Equal lengths fail too: the terminating null needs a byte of its own.
  if (int(std::strlen(iName)) >= iOutSize)
    return SQLITE_CANTOPEN;
  std::strcpy(oOut, iName);
  return SQLITE_OK;
}
void* FsDlOpen(sqlite3_vfs*, const char*) {
  return nullptr;
}
void FsDlError(sqlite3_vfs*, int iSize, char* oText) {
  if (iSize > 0)
    oText[0] = 0;
}
void (*FsDlSym(sqlite3_vfs*, void*, const char*))(void) {
  return nullptr;
}
void FsDlClose(sqlite3_vfs*, void*) {}
int FsRandomness(sqlite3_vfs*, int iSize, char* oOut) {
  sqlite3_vfs* d = DefaultFileSystem();
  return d->xRandomness(d, iSize, oOut);
}
int FsSleep(sqlite3_vfs*, int iMicroseconds) {
  sqlite3_vfs* d = DefaultFileSystem();
  return d->xSleep(d, iMicroseconds);
}
int FsCurrentTime(sqlite3_vfs*, double* oNow) {
  sqlite3_vfs* d = DefaultFileSystem();
  return d->xCurrentTime(d, oNow);
}
int FsGetLastError(sqlite3_vfs*, int, char*) {
  return 0;
}

// A file system that hands SQLite's calls other than these to the default one, its handles
// at least iMinHandle bytes or iExtraHandle more than the default's; registered, not as the
// default.
bool RegisterFileSystem(sqlite3_vfs& ioFs, const char* iName, int iMinHandle, int iExtraHandle,
                        decltype(sqlite3_vfs::xOpen) iOpen, decltype(sqlite3_vfs::xDelete) iDelete,
                        decltype(sqlite3_vfs::xAccess) iAccess,
                        decltype(sqlite3_vfs::xFullPathname) iFullPathname) {
  sqlite3_vfs* d = DefaultFileSystem();
  if (!d)
    return false;
  ioFs.iVersion = 1;
  // FsOpen puts either its own handle or the default's file in this room, so the larger size
  // counts; a save puts one behind the other, so the sizes add up. With a default of 120 bytes and
  // 48 extra, the room is 168.
  ioFs.szOsFile = std::max(iMinHandle, iExtraHandle + d->szOsFile);
  ioFs.mxPathname = d->mxPathname;
  ioFs.zName = iName;
  ioFs.xOpen = iOpen;
  ioFs.xDelete = iDelete;
  ioFs.xAccess = iAccess;
  ioFs.xFullPathname = iFullPathname;
  ioFs.xDlOpen = FsDlOpen;
  ioFs.xDlError = FsDlError;
  ioFs.xDlSym = FsDlSym;
  ioFs.xDlClose = FsDlClose;
  ioFs.xRandomness = FsRandomness;
  ioFs.xSleep = FsSleep;
  ioFs.xCurrentTime = FsCurrentTime;
  ioFs.xGetLastError = FsGetLastError;
  return sqlite3_vfs_register(&ioFs, 0) == SQLITE_OK;
}

// Registered once.
const char* DocumentFileSystem() {
  // SQLite keeps the pointer it is given, so the table must be static. A failed registration is
  // not tried again: later calls answer null as well.
  static sqlite3_vfs fs{};
  static const bool registered = RegisterFileSystem(fs, kFileSystem, int(sizeof(DocumentHandle)), 0,
                                                    FsOpen, FsDelete, FsAccess, FsFullPathname);
  return registered ? kFileSystem : nullptr;
}

// A save's new file, written through the default file system with the pages SQLite writes one
// after the other gathered into few writes. A read, a size, a truncation, a sync or the flush
// file control first writes what is gathered; a failed write is answered there.
constexpr const char* kSaveFileSystem = "kelvory-save";
// The default file system writes at most 128 KiB at a time (more is taken as a short write).
constexpr size_t kGatherBytes = 64 * 1024;

// Lies in SQLite's raw memory like DocumentHandle, so the vector is held by pointer: SaveFsOpen
// allocates it and SaveClose deletes it.
struct SaveHandle {
  sqlite3_file base;
  sqlite3_file* real; // the default file system's file, in the room after this one
  std::vector<unsigned char>* gathered;
  sqlite3_int64 at;  // where the gathered bytes go
  int writeback;     // the file read-only, to start its pages for the disk; -1 none
  size_t notStarted; // bytes written since they were last started
};
// Written pages start for the disk every few megabytes: the sync that ends the save then waits
// for the last ones only.
constexpr size_t kWritebackBytes = 4 << 20;
// Rounded up to a multiple of 16 so that the default's file behind it is as well aligned as the
// buffer itself: 40 gives 48, and 48 stays 48.
constexpr int kSaveHandleRoom = int((sizeof(SaveHandle) + 15) / 16 * 16);

SaveHandle* Save(sqlite3_file* iFile) {
  return reinterpret_cast<SaveHandle*>(iFile);
}
// Counts bytes handed to the default's file, not those still gathered. With full buffers of 64
// KiB, the 64th reaches 4 MiB, starts the write-out and sets the count back to 0.
void Written(SaveHandle* h, size_t iBytes) {
  h->notStarted += iBytes;
  if (h->writeback < 0 || h->notStarted < kWritebackBytes)
    return;
  h->notStarted = 0;
#if defined(__linux__)
  ::sync_file_range(h->writeback, 0, 0, SYNC_FILE_RANGE_WRITE); // a hint: its failure is no error
#endif
}
int Flush(SaveHandle* h) {
  if (h->gathered->empty())
    return SQLITE_OK;
  const int rc =
      h->real->pMethods->xWrite(h->real, h->gathered->data(), int(h->gathered->size()), h->at);
  if (rc == SQLITE_OK)
    Written(h, h->gathered->size());
  // Emptied even after a failed write: the error is answered once and those bytes are not tried
  // again. clear keeps the capacity for the next run.
  h->gathered->clear();
  return rc;
}
// Flushing needs the real file still open, so it comes first. The later steps run whatever it
// answered, and its error takes precedence over the one from closing.
int SaveClose(sqlite3_file* iFile) {
  SaveHandle* h = Save(iFile);
  const int flushed = Flush(h);
  const int closed = h->real->pMethods ? h->real->pMethods->xClose(h->real) : SQLITE_OK;
  delete h->gathered;
  h->gathered = nullptr;
  // Closing any descriptor of a file drops the process's POSIX locks on it, so this one goes only
  // after the real file is closed.
  if (h->writeback >= 0)
    ::close(h->writeback);
  h->writeback = -1;
  return flushed != SQLITE_OK ? flushed : closed;
}
// Gathered bytes are not in the file yet; without the flush a read could return old content or
// come up short.
int SaveRead(sqlite3_file* iFile, void* oData, int iAmount, sqlite3_int64 iOffset) {
  SaveHandle* h = Save(iFile);
  if (const int rc = Flush(h); rc != SQLITE_OK)
    return rc;
  return h->real->pMethods->xRead(h->real, oData, iAmount, iOffset);
}
// Appends only what continues the gathered run. With 4096-byte pages from offset 0, sixteen fill
// the 65536 bytes; the seventeenth, at 65536, would exceed them, so the buffer is flushed and a
// new run starts there. Rewriting a page still gathered also flushes first, which keeps the writes
// in order.
int SaveWrite(sqlite3_file* iFile, const void* iData, int iAmount, sqlite3_int64 iOffset) {
  SaveHandle* h = Save(iFile);
  std::vector<unsigned char>& g = *h->gathered;
  if (!g.empty() && iOffset == h->at + sqlite3_int64(g.size()) &&
      g.size() + size_t(iAmount) <= kGatherBytes) {
    const auto* p = static_cast<const unsigned char*>(iData);
    g.insert(g.end(), p, p + iAmount);
    return SQLITE_OK;
  }
  if (const int rc = Flush(h); rc != SQLITE_OK)
    return rc;
  // A piece as large as the buffer gains nothing from copying; the flush above has already put the
  // earlier bytes in place.
  if (size_t(iAmount) >= kGatherBytes) {
    const int rc = h->real->pMethods->xWrite(h->real, iData, iAmount, iOffset);
    if (rc == SQLITE_OK)
      Written(h, size_t(iAmount));
    return rc;
  }
  // SQLITE_OK here means gathered, not written: a disk error shows up in a later call that
  // flushes.
  const auto* p = static_cast<const unsigned char*>(iData);
  g.assign(p, p + iAmount);
  h->at = iOffset;
  return SQLITE_OK;
}
int SaveTruncate(sqlite3_file* iFile, sqlite3_int64 iSize) {
  SaveHandle* h = Save(iFile);
  if (const int rc = Flush(h); rc != SQLITE_OK)
    return rc;
  return h->real->pMethods->xTruncate(h->real, iSize);
}
// Gathered bytes must reach the file first, or the sync would not cover them.
int SaveSync(sqlite3_file* iFile, int iFlags) {
  SaveHandle* h = Save(iFile);
  if (const int rc = Flush(h); rc != SQLITE_OK)
    return rc;
  return h->real->pMethods->xSync(h->real, iFlags);
}
int SaveFileSize(sqlite3_file* iFile, sqlite3_int64* oSize) {
  SaveHandle* h = Save(iFile);
  if (const int rc = Flush(h); rc != SQLITE_OK)
    return rc;
  return h->real->pMethods->xFileSize(h->real, oSize);
}
int SaveLock(sqlite3_file* iFile, int iLevel) {
  SaveHandle* h = Save(iFile);
  return h->real->pMethods->xLock(h->real, iLevel);
}
int SaveUnlock(sqlite3_file* iFile, int iLevel) {
  SaveHandle* h = Save(iFile);
  return h->real->pMethods->xUnlock(h->real, iLevel);
}
int SaveCheckReservedLock(sqlite3_file* iFile, int* oReserved) {
  SaveHandle* h = Save(iFile);
  return h->real->pMethods->xCheckReservedLock(h->real, oReserved);
}
int SaveFileControl(sqlite3_file* iFile, int iOp, void* ioArg) {
  SaveHandle* h = Save(iFile);
  if (iOp == kFlushControl)
    return Flush(h);
  return h->real->pMethods->xFileControl(h->real, iOp, ioArg);
}
int SaveSectorSize(sqlite3_file* iFile) {
  SaveHandle* h = Save(iFile);
  return h->real->pMethods->xSectorSize(h->real);
}
int SaveCharacteristics(sqlite3_file* iFile) {
  SaveHandle* h = Save(iFile);
  return h->real->pMethods->xDeviceCharacteristics(h->real);
}

// Version 1 leaves out the memory-mapping methods, through which SQLite could read the file past
// the gathered bytes.
sqlite3_io_methods MakeSaveMethods() {
  sqlite3_io_methods m{};
  m.iVersion = 1;
  m.xClose = SaveClose;
  m.xRead = SaveRead;
  m.xWrite = SaveWrite;
  m.xTruncate = SaveTruncate;
  m.xSync = SaveSync;
  m.xFileSize = SaveFileSize;
  m.xLock = SaveLock;
  m.xUnlock = SaveUnlock;
  m.xCheckReservedLock = SaveCheckReservedLock;
  m.xFileControl = SaveFileControl;
  m.xSectorSize = SaveSectorSize;
  m.xDeviceCharacteristics = SaveCharacteristics;
  return m;
}
const sqlite3_io_methods kSaveMethods = MakeSaveMethods();

int SaveFsOpen(sqlite3_vfs*, const char* iName, sqlite3_file* oFile, int iFlags, int* oFlags) {
  sqlite3_vfs* d = DefaultFileSystem();
  if (!(iFlags & SQLITE_OPEN_MAIN_DB))
    return d->xOpen(d, iName, oFile, iFlags, oFlags);
  auto* h = Save(oFile);
  // Stays null until the open has fully succeeded. SQLite closes only a file whose pMethods is
  // set, so on failure the real file has to be closed here.
  h->base.pMethods = nullptr;
  h->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(oFile) + kSaveHandleRoom);
  const int rc = d->xOpen(d, iName, h->real, iFlags, oFlags);
  if (rc != SQLITE_OK) {
    if (h->real->pMethods)
      h->real->pMethods->xClose(h->real);
    return rc;
  }
  h->gathered = new std::vector<unsigned char>();
  // The gathered size never exceeds this, so the vector does not reallocate later.
  h->gathered->reserve(kGatherBytes);
  h->at = 0;
  // Failing to open this descriptor does not fail the save: Written then returns without starting
  // pages early.
  h->writeback = ::open(iName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  h->notStarted = 0;
  h->base.pMethods = &kSaveMethods;
  return SQLITE_OK;
}
int SaveFsDelete(sqlite3_vfs*, const char* iName, int iSync) {
  sqlite3_vfs* d = DefaultFileSystem();
  return d->xDelete(d, iName, iSync);
}
int SaveFsAccess(sqlite3_vfs*, const char* iName, int iFlags, int* oResult) {
  sqlite3_vfs* d = DefaultFileSystem();
  return d->xAccess(d, iName, iFlags, oResult);
}
int SaveFsFullPathname(sqlite3_vfs*, const char* iName, int iOutSize, char* oOut) {
  sqlite3_vfs* d = DefaultFileSystem();
  return d->xFullPathname(d, iName, iOutSize, oOut);
}

const char* SaveFileSystem() {
  static sqlite3_vfs fs{};
  static const bool registered =
      RegisterFileSystem(fs, kSaveFileSystem, 0, kSaveHandleRoom, SaveFsOpen, SaveFsDelete,
                         SaveFsAccess, SaveFsFullPathname);
  return registered ? kSaveFileSystem : nullptr;
}

} // namespace

// The failure code is stored first because the throw below and all later errors use it.
void Database::Open(const char* iPath, int iFlags, QAXSpecStoreResult::Code iFailCode,
                    const char* iFileSystem) {
  _failCode = iFailCode;
  // One connection, used by one thread: no per-call locking.
  const int rc = sqlite3_open_v2(iPath, &_db, iFlags | SQLITE_OPEN_NOMUTEX, iFileSystem);
  // SQLite can return a handle even when opening fails. The message is copied before that handle
  // is closed, and it is closed here because a constructor that throws runs no destructor.
  if (rc != SQLITE_OK) {
    std::string text = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc);
    sqlite3_close_v2(_db);
    _db = nullptr;
    throw Failure{_failCode, "cannot open a database: " + text};
  }
  // From here on, results carry the detail in the upper bits: a failed write is 778 (10 + 3 *
  // 256), not plain SQLITE_IOERR, so a comparison with a primary code needs the low byte.
  sqlite3_extended_result_codes(_db, 1);
  // A document is data: its schema may not run functions with side effects.
  sqlite3_db_config(_db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(_db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
}

Database::Database(Create, const std::string& iPath, QAXSpecStoreResult::Code iFailCode) {
  const char* fs = SaveFileSystem();
  if (!fs)
    throw Failure{iFailCode, "cannot write the file through SQLite"};
  // Never through a symbolic link, never a file that is not there yet.
  Open(iPath.c_str(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, iFailCode, fs);
}

// SQLite hands the unknown operation to SaveFileControl, which flushes. On a connection over a
// DocumentFile the answer is SQLITE_NOTFOUND, so this throws.
void Database::FlushWrites() {
  if (const int rc = sqlite3_file_control(_db, "main", kFlushControl, nullptr); rc != SQLITE_OK)
    Fail(std::string("cannot write the file: ") + sqlite3_errstr(rc));
}

Database::Database(const DocumentFile& iFile, QAXSpecStoreResult::Code iFailCode) {
  const char* fs = DocumentFileSystem();
  if (!fs)
    throw Failure{iFailCode, "cannot read the file through SQLite"};
  // The prefix takes 17 characters and a 64-bit address such as 0x7f... at most 18, so with the
  // null 36 of the 64 bytes are used.
  char name[64];
  std::snprintf(name, sizeof name, "%s%p", kNamePrefix, static_cast<const void*>(&iFile));
  Open(name, SQLITE_OPEN_READONLY, iFailCode, fs);
  // Sorting and temporary tables would otherwise be able to open files through the default file
  // system.
  Exec("PRAGMA temp_store = MEMORY");
}

Database::Database(const std::vector<unsigned char>& iBytes, QAXSpecStoreResult::Code iFailCode) {
  Open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, iFailCode);
  // Read-only: SQLite never writes into the caller's bytes.
  auto* data = const_cast<unsigned char*>(iBytes.data());
  // Without the free-on-close and resizeable flags, SQLite neither frees nor grows the buffer; the
  // vector remains its owner.
  if (sqlite3_deserialize(_db, "main", data, sqlite3_int64(iBytes.size()),
                          sqlite3_int64(iBytes.size()), SQLITE_DESERIALIZE_READONLY) != SQLITE_OK)
    Fail(std::string("cannot open the database: ") + sqlite3_errmsg(_db),
         QAXSpecStoreResult::IntegrityCheck);
}

// A destructor must not throw, and sqlite3_close_v2 accepts unfinished statements: the connection
// then goes away with the last of them.
Database::~Database() {
  if (_db)
    sqlite3_close_v2(_db);
}

void Database::Exec(const char* iSql) {
  char* message = nullptr;
  if (sqlite3_exec(_db, iSql, nullptr, nullptr, &message) != SQLITE_OK) {
    // The message is SQLite's own allocation, so it is copied and freed before the throw;
    // sqlite3_free accepts null.
    std::string text = message ? message : sqlite3_errmsg(_db);
    sqlite3_free(message);
    throw Failure{_failCode, text};
  }
}

// No row, or a first column that is NULL or text, fails instead of passing for 0.
long long Database::QueryInt(const char* iSql) {
  Statement s(*this, iSql);
  if (!s.Step() || s.Type(0) != SQLITE_INTEGER)
    Fail(std::string(iSql) + " answers no integer");
  return s.Int(0);
}

void Database::Close() {
  // Cleared first so that the destructor does not close the connection again after a throw. A
  // second Close is harmless, as sqlite3_close accepts null.
  sqlite3* db = _db;
  _db = nullptr;
  // sqlite3_close refuses while statements are unfinished and leaves the connection open, so its
  // message can still be read before sqlite3_close_v2 gives it up.
  if (sqlite3_close(db) != SQLITE_OK) {
    std::string text = sqlite3_errmsg(db);
    sqlite3_close_v2(db);
    throw Failure{_failCode, "cannot close the database: " + text};
  }
}

void Database::Fail(const std::string& iWhat, QAXSpecStoreResult::Check iCheck) const {
  throw Failure{_failCode, iWhat, iCheck};
}

} // namespace qax::store
