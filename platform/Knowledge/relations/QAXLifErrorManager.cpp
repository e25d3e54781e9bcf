/*
 * Keeps a stack of error lists; _scopes and _looked are pushed and popped together, so that each
 * scope has its own search mark. AddError appends to the top list, HandleErrorClass marks matching
 * records there, and CloseScope moves the remaining ones of sufficient level to the enclosing
 * list. With no scope open, records go through Report to the lasting list and the trace.
 */
#include "QAXLifErrorManager.h"

#include <cstring>

#include "QAXTrace.h"

namespace {
bool& Missing() {
  static bool missing = false;
  return missing;
}

QAXTrace& Trace() {
  static QAXTrace trace("QAXLifErrors", "Knowledge evaluation errors", 0, "STDERR", 0);
  return trace;
}

// Sub-class -> class.
struct Inclusion {
  const char* subClass;
  const char* parentClass;
};
constexpr Inclusion kInclusions[] = {{"QAXLifEvalUnsetError", "QAXLifEvaluationError"}};
} // namespace

QAXLifErrorManager* QAXLifErrorManager::Instance() {
  static QAXLifErrorManager manager;
  return Missing() ? nullptr : &manager;
}

void QAXLifErrorManager::SetMissingForTests(bool iMissing) {
  Missing() = iMissing;
}

bool QAXLifErrorManager::IsOfClass(const std::string& iRecordClass, const char* iClass) {
  if (!iClass)
    return false;
  const char* current = iRecordClass.c_str();
  // The limit of 8 steps ends the climb even if the table held a cycle. A QAXLifEvalUnsetError
  // record matches QAXLifEvaluationError on the second step.
  for (int guard = 0; current && guard < 8; ++guard) {
    if (std::strcmp(current, iClass) == 0)
      return true;
    const char* parent = nullptr;
    for (const Inclusion& inc : kInclusions)
      if (std::strcmp(inc.subClass, current) == 0)
        parent = inc.parentClass;
    current = parent;
  }
  return false;
}

void QAXLifErrorManager::OpenScope() {
  _scopes.emplace_back();
  _looked.emplace_back();
}

void QAXLifErrorManager::CloseScope(int iLevel) {
  if (_scopes.empty())
    return;
  // Taken off the stack before the loop, so that back() is then the enclosing scope and an empty
  // stack means the outermost one was closed.
  std::vector<QAXLifErrorRecord> closing = std::move(_scopes.back());
  _scopes.pop_back();
  _looked.pop_back();
  for (QAXLifErrorRecord& r : closing) {
    // With iLevel 2, a record of level 1 is dropped here and one of level 2 is passed on.
    if (r.handled || r.level < iLevel)
      continue;
    if (_scopes.empty())
      Report(r);
    else
      _scopes.back().push_back(std::move(r));
  }
}

void QAXLifErrorManager::CloseAllScopes(int iLevel) {
  while (!_scopes.empty())
    CloseScope(iLevel);
}

int QAXLifErrorManager::HandleErrorClass(const char* iClass, int iLevel, QAXBaseUnknown*) {
  if (_scopes.empty() || !iClass)
    return 0;
  std::vector<QAXLifErrorRecord>& records = _scopes.back();
  Looked& looked = _looked.back();
  std::size_t from = 0;
  // The same question asked again resumes after the records already seen: with 5 looked at and 7
  // now present, only indexes 5 and 6 are tested. Another class or level starts from 0.
  if (looked.level == iLevel && looked.errorClass == iClass && looked.count <= records.size())
    from = looked.count;
  int count = 0;
  for (std::size_t i = from; i < records.size(); ++i) {
    QAXLifErrorRecord& r = records[i];
    if (!r.handled && r.level >= iLevel && IsOfClass(r.errorClass, iClass)) {
      r.handled = true;
      ++count;
    }
  }
  looked.errorClass = iClass;
  looked.level = iLevel;
  looked.count = records.size();
  return count;
}

void QAXLifErrorManager::AddError(const char* iClass, int iLevel, const QAXUnicodeString& iText,
                                  int iPosition) {
  QAXLifErrorRecord r;
  r.errorClass = iClass ? iClass : "";
  r.level = iLevel;
  r.text = iText;
  r.position = iPosition;
  if (_scopes.empty())
    Report(r);
  else
    _scopes.back().push_back(std::move(r));
}

void QAXLifErrorManager::Report(const QAXLifErrorRecord& iRecord) {
  _reported.push_back(iRecord);
  Trace() << iRecord.errorClass.c_str() << " level " << iRecord.level << " at " << iRecord.position
          << ": " << iRecord.text << QAXTraceEndLine;
}

void QAXLifErrorManager::Reset() {
  _scopes.clear();
  _looked.clear();
  _reported.clear();
}
