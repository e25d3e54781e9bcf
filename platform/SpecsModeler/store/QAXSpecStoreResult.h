// What a store operation answers: Ok, or why it failed, with the path it was about. The document
// services turn a failure into QAXInternalError(MessageKey(), "QAXPlatformMsg") with the path as
// parameter 1; Reason() is the detail for traces and tests.
#pragma once

#include <string>

class QAXSpecStoreResult {
public:
  enum Code {
    Ok,
    NotFound,     // no such file, or it cannot be opened
    NotADocument, // not a database, or a database of another application
    TooNew,       // a document of a newer format version
    Corrupted,    // truncated, failed its check, or holds a dangling row
    SaveFailed,   // nothing was written over the target
  };

  // What found a document damaged (Corrupted).
  enum Check {
    NoCheck,
    Truncated,      // the file is shorter than its header says
    IntegrityCheck, // SQLite's quick check, or SQLite itself, found the database damaged
    Tables,         // a table of the format is missing, or is not what the format has there
    MissingFeature, // a reference, father or value names a feature the document does not hold
    Checksum,       // the content does not match the checksum written with it
    Content,        // a value of the wrong type, or a document that breaks its own rules
  };

  QAXSpecStoreResult() = default;
  QAXSpecStoreResult(Code iCode, std::string iPath, std::string iReason, Check iCheck = Content)
      : _code(iCode), _check(iCode == Corrupted ? iCheck : NoCheck), _path(std::move(iPath)),
        _reason(std::move(iReason)) {}

  bool IsOk() const { return _code == Ok; }
  Code GetCode() const { return _code; }
  const std::string& Path() const { return _path; }
  const std::string& Reason() const { return _reason; }
  Check GetCheck() const { return _check; }
  // The check that failed, as a user reads it ("the content checksum does not match"); "" when
  // the result is not Corrupted.
  const char* CheckText() const;

  // "DocumentNotFound", "NotADocument", "DocumentFormatTooNew", "DocumentCorrupted",
  // "DocumentSaveFailed"; "" for Ok.
  const char* MessageKey() const;
  // "<key>: <path>: <check>: <reason>" (no check unless Corrupted), for traces and test failures.
  std::string Text() const;

private:
  Code _code = Ok;
  Check _check = NoCheck;
  std::string _path;
  std::string _reason;
};
