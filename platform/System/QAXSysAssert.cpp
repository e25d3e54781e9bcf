/*
 * Throws on a fatal error; a soft check instead adds an entry to one process-wide log, traces its
 * text and returns to the caller.
 */
#include "QAXSysAssert.h"

#include <cstdlib>
#include <cstring>

#include "QAXTrace.h"

namespace {
// Built on first use, so a check that fails during static initialization finds the log ready.
std::vector<QAXSysCheckEntry>& Log() {
  static std::vector<QAXSysCheckEntry> log;
  return log;
}
} // namespace

void QAXFatalError(const char* iText, const char* iFile, int iLine) {
  throw QAXFatalErrorException{iText ? iText : "", iFile ? iFile : "", iLine};
}

void QAXSysCheckFailure(const char* iText, const char* iFile, int iLine) {
  Log().push_back(QAXSysCheckEntry{iText ? iText : "", iFile ? iFile : "", iLine});
  static QAXTrace trace("QAXSysCheck", "Soft checks of the platform", 0, "STDERR", 1024);
  trace.TraceLine(QAXUnicodeString(iText ? iText : ""));
}

// Refers to the live log: a later failed check or Clear can invalidate iterators into it.
const std::vector<QAXSysCheckEntry>& QAXSysCheckLog::Entries() { return Log(); }
int QAXSysCheckLog::Count() { return (int)Log().size(); }
void QAXSysCheckLog::Clear() { Log().clear(); }
bool QAXSysCheckLog::Contains(const char* iPrefix) {
  for (const auto& e : Log())
    if (e.text.compare(0, std::strlen(iPrefix), iPrefix) == 0) return true;
  return false;
}

int QAXDevelopmentStage() {
  static const int stage = std::getenv("QAX_DEVELOPMENT_STAGE") ? 1 : 0;
  return stage;
}
