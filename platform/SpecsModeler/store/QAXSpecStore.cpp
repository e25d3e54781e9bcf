#include "QAXSpecStore.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "QAXSpecDocImageCheck.h"
#include "QAXSpecStoreDb.h"
#include "QAXSpecStoreFailure.h"
#include "QAXSpecStoreFile.h"
#include "QAXSpecStoreReader.h"
#include "QAXSpecStoreSchema.h"
#include "QAXSpecStoreStmt.h"
#include "QAXSpecStoreWriter.h"

using qax::store::Database;
using qax::store::Failure;

namespace {

QAXSpecStore::BeforeRenameHook& Hook() {
  static QAXSpecStore::BeforeRenameHook hook;
  return hook;
}

std::string ErrnoText(const char* iWhat) {
  return std::string(iWhat) + ": " + std::strerror(errno);
}

// Deletes the temporary file unless the save got as far as renaming it.
class TemporaryFile {
public:
  explicit TemporaryFile(std::string iPath) : _path(std::move(iPath)) {}
  ~TemporaryFile() {
    if (!_path.empty())
      ::unlink(_path.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  const std::string& Path() const { return _path; }
  void Keep() { _path.clear(); }

private:
  std::string _path;
};

[[noreturn]] void SaveFail(std::string iReason) {
  throw Failure{QAXSpecStoreResult::SaveFailed, std::move(iReason)};
}

// Checks the target and answers the permissions a new file should get (-1: the default).
int CheckTarget(const std::string& iPath) {
  struct stat st {};
  if (::lstat(iPath.c_str(), &st) == 0) {
    if (S_ISLNK(st.st_mode))
      SaveFail("the target is a symbolic link");
    if (!S_ISREG(st.st_mode))
      SaveFail("the target is not a regular file");
    return int(st.st_mode & 07777);
  }
  if (errno != ENOENT)
    SaveFail(ErrnoText("cannot reach the target"));
  std::string dir = qax::store::DirectoryOf(iPath);
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    SaveFail("the directory " + dir + " does not exist");
  return -1;
}

// Creates "<target>.tmp-<pid>-<n>" exclusively, so no other file is ever opened by mistake. A
// long file name is cut in the temporary name, which must fit where the target's name fits.
std::string CreateTemporary(const std::string& iTarget, int iMode) {
  static unsigned long counter = 0;
  const size_t slash = iTarget.rfind('/');
  const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  const std::string base =
      iTarget.substr(0, nameStart + std::min<size_t>(200, iTarget.size() - nameStart));
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string path =
        base + ".tmp-" + std::to_string(long(::getpid())) + "-" + std::to_string(++counter);
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST)
        continue;
      SaveFail(ErrnoText(("cannot create " + path).c_str()));
    }
    bool modeOk = iMode < 0 || ::fchmod(fd, mode_t(iMode)) == 0;
    int e = errno;
    ::close(fd);
    if (!modeOk) {
      ::unlink(path.c_str());
      errno = e;
      SaveFail(ErrnoText("cannot set the permissions of the new file"));
    }
    return path;
  }
  SaveFail("no free name for the temporary file");
}

void WriteDatabase(const std::string& iPath, const QAXSpecDocImage& iImage) {
  Database db(qax::store::FileUri(iPath, nullptr), SQLITE_OPEN_READWRITE,
              QAXSpecStoreResult::SaveFailed);
  db.Exec("PRAGMA page_size = 8192; PRAGMA journal_mode = OFF; PRAGMA synchronous = FULL;"
          " PRAGMA locking_mode = EXCLUSIVE; PRAGMA cache_size = -65536;");
  db.Exec(("PRAGMA application_id = " + std::to_string(qax::store::kApplicationId) +
           "; PRAGMA user_version = " + std::to_string(qax::store::kFormatVersion) + ";")
              .c_str());
  db.Exec("BEGIN");
  db.Exec(qax::store::kCreateTables);
  qax::store::WriteImage(db, iImage);
  db.Exec("COMMIT");
  db.Close();
}

void SaveTo(const std::string& iPath, const QAXSpecDocImage& iImage) {
  if (iPath.empty())
    SaveFail("no path");
  if (std::string unsound = QAXSpecCheckDocImage(iImage); !unsound.empty())
    SaveFail("the document is not sound: " + unsound);
  int mode = CheckTarget(iPath);
  TemporaryFile temporary(CreateTemporary(iPath, mode));
  WriteDatabase(temporary.Path(), iImage);
  if (!qax::store::SyncFile(temporary.Path()))
    SaveFail(ErrnoText("cannot flush the new file"));
  if (Hook() && !Hook()(temporary.Path(), iPath))
    SaveFail("interrupted before the rename");
  // The target may have become a link since it was checked; rename would then replace the link.
  struct stat st {};
  if (::lstat(iPath.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
    SaveFail("the target is a symbolic link");
  if (::rename(temporary.Path().c_str(), iPath.c_str()) != 0)
    SaveFail(ErrnoText("cannot rename the new file over the target"));
  temporary.Keep();
  // The rename is the commit: a directory that cannot be flushed leaves the new document in place.
  qax::store::SyncDirectory(qax::store::DirectoryOf(iPath));
}

// Opens a probed file read-only without any side file and checks what marks a document.
void CheckHeader(Database& db) {
  if (db.QueryInt("PRAGMA application_id") != qax::store::kApplicationId)
    throw Failure{QAXSpecStoreResult::NotADocument, "a database of another application"};
  long long version = db.QueryInt("PRAGMA user_version");
  if (version > qax::store::kFormatVersion)
    throw Failure{QAXSpecStoreResult::TooNew, "format version " + std::to_string(version)};
  if (version < 1)
    db.Fail("no format version");
  qax::store::CheckTables(db);
}

void QuickCheck(Database& db) {
  qax::store::Statement s(db, "PRAGMA quick_check(3)");
  std::string report;
  bool ok = false;
  while (s.Step()) {
    std::string line = s.Text(0);
    if (line == "ok") {
      ok = true;
    } else if (line.rfind("***", 0) != 0) { // "*** in database main ***" introduces the lines
      report += (report.empty() ? "" : "; ") + line;
    }
  }
  if (!ok || !report.empty())
    db.Fail("the integrity check failed: " + report);
}

} // namespace

QAXSpecStoreResult QAXSpecStore::Save(const std::string& iPath, const QAXSpecDocImage& iImage) {
  try {
    SaveTo(iPath, iImage);
  } catch (const Failure& f) {
    return {f.code, iPath, f.reason};
  }
  return {};
}

QAXSpecStoreResult QAXSpecStore::Load(const std::string& iPath, QAXSpecDocImage& oImage) {
  try {
    qax::store::ProbeDocument(iPath);
    QAXSpecDocImage image;
    {
      Database db(qax::store::FileUri(iPath, "immutable=1"), SQLITE_OPEN_READONLY,
                  QAXSpecStoreResult::Corrupted);
      CheckHeader(db);
      QuickCheck(db);
      qax::store::ReadImage(db, image);
      db.Close();
    }
    if (std::string unsound = QAXSpecCheckDocImage(image); !unsound.empty())
      throw Failure{QAXSpecStoreResult::Corrupted, unsound};
    oImage = std::move(image);
  } catch (const Failure& f) {
    return {f.code, iPath, f.reason};
  }
  return {};
}

QAXSpecStoreResult QAXSpecStore::ReadPreview(const std::string& iPath,
                                             QAXSpecDocImage::Octets& oImage) {
  try {
    qax::store::ProbeDocument(iPath);
    QAXSpecDocImage::Octets image;
    {
      Database db(qax::store::FileUri(iPath, "immutable=1"), SQLITE_OPEN_READONLY,
                  QAXSpecStoreResult::Corrupted);
      CheckHeader(db);
      qax::store::ReadPreviewTable(db, image);
      db.Close();
    }
    oImage = std::move(image);
  } catch (const Failure& f) {
    return {f.code, iPath, f.reason};
  }
  return {};
}

void QAXSpecStore::SetBeforeRenameHook(BeforeRenameHook iHook) {
  Hook() = std::move(iHook);
}
