#include "QAXSpecStore.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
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
#include "QAXSpecStoreTemporary.h"
#include "QAXSpecStoreWriter.h"
#include "QAXTrace.h"

using qax::store::Database;
using qax::store::Failure;

namespace {

QAXSpecStore::BeforeRenameHook& Hook() {
  static QAXSpecStore::BeforeRenameHook hook;
  return hook;
}

QAXTrace& Trace() {
  static QAXTrace trace("QAXSpecStore", "Document files saved and read", 0, "STDERR", 1024);
  return trace;
}

QAXSpecStoreResult Traced(QAXSpecStoreResult iResult) {
  if (!iResult.IsOk())
    Trace() << iResult.Text().c_str() << QAXTraceEndLine;
  return iResult;
}

std::string ErrnoText(const char* iWhat) {
  return std::string(iWhat) + ": " + std::strerror(errno);
}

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

// The new file, written by SQLite in one transaction without a journal: the file is nobody's
// until it is renamed, and one that is not whole is deleted. Only what SQLite's page cache holds
// is in memory at once; the file is flushed once, when it is complete.
void BuildDatabase(Database& ioDb, QAXSpecDocSource& iSource) {
  ioDb.Exec("PRAGMA page_size = 4096; PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;"
            " PRAGMA cache_size = -1024;");
  ioDb.Exec(("PRAGMA application_id = " + std::to_string(qax::store::kApplicationId) +
             "; PRAGMA user_version = " + std::to_string(qax::store::kFormatVersion) + ";")
                .c_str());
  ioDb.Exec("BEGIN");
  ioDb.Exec(qax::store::kCreateTables);
  qax::store::WriteDocument(ioDb, iSource);
  ioDb.Exec("COMMIT");
  ioDb.FlushWrites();
}

void FlushFile(const std::string& iPath) {
  const int fd = ::open(iPath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0)
    SaveFail(ErrnoText("cannot open the new file"));
  int rc;
  do
    rc = ::fsync(fd);
  while (rc != 0 && errno == EINTR);
  const int e = errno;
  if (::close(fd) != 0 || rc != 0) {
    errno = rc != 0 ? e : errno;
    SaveFail(ErrnoText("cannot flush the new file"));
  }
}

void SaveTo(const std::string& iPath, QAXSpecDocSource& iSource) {
  if (iPath.empty())
    SaveFail("no path");
  const int mode = CheckTarget(iPath);
  qax::store::RemoveStaleTemporaries(iPath);
  qax::store::TemporaryFile temporary(iPath, mode);
  {
    Database db(Database::Create{}, temporary.Path(), QAXSpecStoreResult::SaveFailed);
    BuildDatabase(db, iSource);
    db.Close();
  }
  FlushFile(temporary.Path());
  if (Hook() && !Hook()(temporary.Path(), iPath))
    SaveFail("interrupted before the rename");
  // The target may have become a link since it was checked; rename would then replace the link.
  struct stat st {};
  if (::lstat(iPath.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
    SaveFail("the target is a symbolic link");
  if (::rename(temporary.Path().c_str(), iPath.c_str()) != 0)
    SaveFail(ErrnoText("cannot rename the new file over the target"));
  temporary.Kept();
  // The rename is the commit: a directory that cannot be flushed leaves the new document in place.
  qax::store::SyncDirectory(qax::store::DirectoryOf(iPath));
}

// What marks a document of a known version, seen from inside the database.
void CheckHeader(Database& db, long long iVersion) {
  if (db.QueryInt("PRAGMA application_id") != qax::store::kApplicationId)
    throw Failure{QAXSpecStoreResult::NotADocument, "a database of another application"};
  if (db.QueryInt("PRAGMA user_version") != iVersion)
    db.Fail("the format version changed while read");
  qax::store::CheckTables(db, iVersion);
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
    db.Fail("the integrity check failed: " + report, QAXSpecStoreResult::IntegrityCheck);
}

// A document file's bytes in memory, or the file itself, read where needed.
template <class Bytes> void LoadFrom(const Bytes& iBytes, QAXSpecDocSink& ioSink) {
  const long long version = qax::store::Probe(iBytes);
  Database db(iBytes, QAXSpecStoreResult::Corrupted);
  CheckHeader(db, version);
  QuickCheck(db);
  if (version == 1)
    qax::store::ReadVersionOne(db, ioSink);
  else
    qax::store::ReadDocument(db, ioSink);
  db.Close();
}

class ImageSource : public QAXSpecDocSource {
public:
  explicit ImageSource(const QAXSpecDocImage& iImage) : _image(iImage) {}
  const QAXSpecDocImage& Header() override { return _image; }
  const QAXSpecDocImage::Feature* Next() override {
    return _next < _image.features.size() ? &_image.features[_next++] : nullptr;
  }

private:
  const QAXSpecDocImage& _image;
  size_t _next = 0;
};

// The whole image; a feature's values sorted by attribute name and position, as the image promises
// (a feature's packed values come in the order they were saved).
class ImageSink : public QAXSpecDocSink {
public:
  void Header(const QAXSpecDocImage& iHeader) override { image = iHeader; }
  // Grown by doubling, a large image's list would touch about twice its final size of fresh
  // memory; a count too large for memory is left to the checks that follow.
  void Expect(size_t iFeatures) override {
    try {
      image.features.reserve(iFeatures);
    } catch (const std::bad_alloc&) {
    }
  }
  void Feature(QAXSpecDocImage::Feature& ioFeature) override {
    auto less = [](const QAXSpecDocImage::Value& a, const QAXSpecDocImage::Value& b) {
      return a.attr != b.attr ? a.attr < b.attr : a.pos < b.pos;
    };
    if (!std::is_sorted(ioFeature.values.begin(), ioFeature.values.end(), less))
      std::stable_sort(ioFeature.values.begin(), ioFeature.values.end(), less);
    // Places in this file's dictionary mean nothing once the image leaves the load.
    ioFeature.fatherAttrWord = {};
    ioFeature.startUpPlace = {};
    std::vector<uint32_t>().swap(ioFeature.valueAttrWords.of);
    image.features.push_back(std::move(ioFeature));
  }
  QAXSpecDocImage image;
};

template <class F> QAXSpecStoreResult Run(const std::string& iPath, F&& iDo) {
  try {
    iDo();
  } catch (const Failure& f) {
    return Traced({f.code, iPath, f.reason, f.check});
  }
  return {};
}

} // namespace

QAXSpecStoreResult QAXSpecStore::Save(const std::string& iPath, QAXSpecDocSource& iSource) {
  return Run(iPath, [&] { SaveTo(iPath, iSource); });
}

QAXSpecStoreResult QAXSpecStore::Save(const std::string& iPath, const QAXSpecDocImage& iImage) {
  ImageSource source(iImage);
  return Save(iPath, source);
}

QAXSpecStoreResult QAXSpecStore::Load(const std::string& iPath, QAXSpecDocSink& ioSink) {
  return Run(iPath, [&] {
    const qax::store::DocumentFile file(iPath);
    try {
      LoadFrom(file, ioSink);
    } catch (const Failure&) {
      file.ThrowReadError(); // the file could not be read: that is the failure
      throw;
    }
  });
}

QAXSpecStoreResult QAXSpecStore::Load(const std::string& iPath, QAXSpecDocImage& oImage) {
  ImageSink sink;
  QAXSpecStoreResult r = Load(iPath, sink);
  if (r.IsOk())
    oImage = std::move(sink.image);
  return r;
}

QAXSpecStoreResult QAXSpecStore::LoadBytes(const QAXSpecDocImage::Octets& iBytes,
                                           QAXSpecDocImage& oImage) {
  ImageSink sink;
  QAXSpecStoreResult r = Run("", [&] { LoadFrom(iBytes, sink); });
  if (r.IsOk())
    oImage = std::move(sink.image);
  return r;
}

QAXSpecStoreResult QAXSpecStore::ReadPreview(const std::string& iPath,
                                             QAXSpecDocImage::Octets& oImage) {
  QAXSpecDocImage::Octets image;
  QAXSpecStoreResult r = Run(iPath, [&] {
    const qax::store::DocumentFile file(iPath);
    try {
      const long long version = qax::store::Probe(file);
      Database db(file, QAXSpecStoreResult::Corrupted);
      CheckHeader(db, version);
      qax::store::ReadPreview(db, version, image);
      db.Close();
    } catch (const Failure&) {
      file.ThrowReadError();
      throw;
    }
  });
  if (r.IsOk())
    oImage = std::move(image);
  return r;
}

void QAXSpecStore::SetBeforeRenameHook(BeforeRenameHook iHook) {
  Hook() = std::move(iHook);
}
