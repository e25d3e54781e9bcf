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

std::string QAXSpecStoreResult::Text() const {
  if (_code == Ok)
    return "Ok";
  return std::string(MessageKey()) + ": " + _path + ": " + _reason;
}
