// Broken invariants and soft checks. A fatal error throws QAXFatalErrorException so that the host
// and tests can catch it; a soft check is recorded in QAXSysCheckLog and the caller goes on.
#pragma once

#include <string>
#include <vector>

struct QAXFatalErrorException {
  std::string text;
  std::string file;
  int line = 0;
};

[[noreturn]] void QAXFatalError(const char* iText, const char* iFile, int iLine);
void QAXSysCheckFailure(const char* iText, const char* iFile, int iLine);

struct QAXSysCheckEntry {
  std::string text;
  std::string file;
  int line = 0;
};

class QAXSysCheckLog {
public:
  static const std::vector<QAXSysCheckEntry>& Entries();
  static int Count();
  static void Clear();
  // True when some entry's text starts with iPrefix.
  static bool Contains(const char* iPrefix);
};

// 1 when QAX_DEVELOPMENT_STAGE is set (read once).
int QAXDevelopmentStage();

#define QAXAssert(cond)                                                                            \
  do {                                                                                             \
    if (!(cond))                                                                                   \
      QAXFatalError("AssertionFailed:" #cond, __FILE__, __LINE__);                                 \
  } while (0)

// Evaluates cond; when false records "ExpressionCheck:" and the condition. Answers cond.
#define QAXCheck(cond)                                                                             \
  ((cond) ? true : (QAXSysCheckFailure("ExpressionCheck:" #cond, __FILE__, __LINE__), false))
