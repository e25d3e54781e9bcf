// The document store: one SQLite file per document, written and read whole.
//
// Save writes a new file beside the target (a short name of its own, QAXSpecStoreTemporary) as
// the document streams by, without a journal, flushes it, renames it over the target and flushes
// the directory: the target is either the old document or the new one, never a mix. It refuses
// an unsound document (QAXSpecDocImageChecker), a target that is a symbolic link (renaming would
// replace the link, not the file it names) or anything but a regular file, and a directory that
// does not exist or cannot be written. On any failure the temporary file is deleted and the
// target is untouched. A new file gets the target's permissions when it replaces one.
//
// Load reads the file where SQLite needs it, through the descriptor it opened (refusing at once
// anything but a regular file, without waiting on it), never the whole file at once; it checks
// the application id, the format version, SQLite's quick check, the tables, the content checksum
// and the document's soundness, and hands the document to the sink. A file of format version 1
// is read as well (its content is the same; the next save writes the current version). On
// failure the sink may have had part of the document; the file is never written.
//
// Neither throws, except what the before-rename hook throws (after the temporary file is gone)
// and std::bad_alloc.
#pragma once

#include <functional>
#include <string>

#include "QAXSpecDocImage.h"
#include "QAXSpecDocStream.h"
#include "QAXSpecStoreResult.h"

class QAXSpecStore {
public:
  static QAXSpecStoreResult Save(const std::string& iPath, QAXSpecDocSource& iSource);
  static QAXSpecStoreResult Load(const std::string& iPath, QAXSpecDocSink& ioSink);

  // The same through a whole image; on failure oImage is unchanged.
  static QAXSpecStoreResult Save(const std::string& iPath, const QAXSpecDocImage& iImage);
  static QAXSpecStoreResult Load(const std::string& iPath, QAXSpecDocImage& oImage);
  // A document file's bytes, read as Load reads the file (the result names no path).
  static QAXSpecStoreResult LoadBytes(const QAXSpecDocImage::Octets& iBytes,
                                      QAXSpecDocImage& oImage);

  // Only the preview image, without reading the rest: empty when the document has none. Fails as
  // Load does for a file that is not a readable document of a known version, or whose preview
  // does not match its checksum.
  static QAXSpecStoreResult ReadPreview(const std::string& iPath, QAXSpecDocImage::Octets& oImage);

  // Test hook, process-wide: called once the temporary file is complete and flushed, just before
  // it is renamed over the target. Answering false makes the save fail (SaveFailed); throwing
  // makes it stop there, the exception going on to the caller; a hook may also end the process.
  // An empty function removes the hook.
  using BeforeRenameHook =
      std::function<bool(const std::string& iTemporary, const std::string& iTarget)>;
  static void SetBeforeRenameHook(BeforeRenameHook iHook);
};
