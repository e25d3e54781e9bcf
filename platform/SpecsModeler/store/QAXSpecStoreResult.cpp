/*
 * Turns a result's code and check into the fixed words that traces, tests and the document
 * services use. Neither switch has a default: a new enumerator without its own case falls to the
 * last return and reads as empty, as Ok and NoCheck do.
 */
#include "QAXSpecStoreResult.h"

const char* QAXSpecStoreResult::MessageKey() const {
  switch (_code) {
  case Ok:
    return "";
  case NotFound:
    return "DocumentNotFound";
  case NotADocument:
    return "NotADocument";
  case TooNew:
    return "DocumentFormatTooNew";
  case Corrupted:
    return "DocumentCorrupted";
  case SaveFailed:
    return "DocumentSaveFailed";
  }
  return "";
}

const char* QAXSpecStoreResult::CheckText() const {
  switch (_check) {
  case NoCheck:
    return "";
  case Truncated:
    return "the file is truncated";
  case IntegrityCheck:
    return "the database integrity check failed";
  case Tables:
    return "a table is missing or foreign";
  case MissingFeature:
    return "a reference names a missing feature";
  case Checksum:
    return "the content checksum does not match";
  case Content:
    return "a stored value cannot be read";
  }
  return "";
}

std::string QAXSpecStoreResult::Text() const {
  if (_code == Ok)
    return "Ok";
  // A Corrupted result with Checksum gives "DocumentCorrupted: <path>: the content checksum does
  // not match: <reason>".
  std::string text = std::string(MessageKey()) + ": " + _path + ": ";
  if (_check != NoCheck)
    text.append(CheckText()).append(": ");
  return text + _reason;
}
