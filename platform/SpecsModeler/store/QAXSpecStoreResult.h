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

  QAXSpecStoreResult() = default;
  QAXSpecStoreResult(Code iCode, std::string iPath, std::string iReason)
      : _code(iCode), _path(std::move(iPath)), _reason(std::move(iReason)) {}

  bool IsOk() const { return _code == Ok; }
  Code GetCode() const { return _code; }
  const std::string& Path() const { return _path; }
  const std::string& Reason() const { return _reason; }

  // "DocumentNotFound", "NotADocument", "DocumentFormatTooNew", "DocumentCorrupted",
  // "DocumentSaveFailed"; "" for Ok.
  const char* MessageKey() const;
  // "<key>: <path>: <reason>", for traces and test failures.
  std::string Text() const;

private:
  Code _code = Ok;
  std::string _path;
  std::string _reason;
};
