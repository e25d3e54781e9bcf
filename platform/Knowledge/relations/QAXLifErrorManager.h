// Collects the errors of knowledge evaluations in nested scopes. An error goes to the innermost
// open scope (with none open, straight to the process list). Closing a scope hands its errors of
// at least the level given, not yet handled, to the enclosing scope, or at the outermost to the
// process list Reported() and the trace "QAXLifErrors"; the others are dropped. Nothing is ever
// shown. Unbalanced opens and closes are tolerated. User-interface thread only.
//
// Error classes include their sub-classes: "QAXLifEvaluationError" includes
// "QAXLifEvalUnsetError".
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "QAXLifErrorRecord.h"
#include "QAXUnicodeString.h"

class QAXBaseUnknown;

class QAXLifErrorManager {
public:
  // The process-wide manager, without reference; null only while a test made it missing.
  static QAXLifErrorManager* Instance();
  static void SetMissingForTests(bool iMissing);

  void OpenScope();
  // Pops the innermost scope (see above); does nothing when none is open.
  void CloseScope(int iLevel);
  // Closes every open scope with iLevel (the end of a user action or host command).
  void CloseAllScopes(int iLevel = 2);
  int GetScopeCount() const { return (int)_scopes.size(); }

  // The number of errors of that class (sub-classes included) and of level >= iLevel in the
  // innermost scope that were not yet handled; they become handled and are not passed on by
  // CloseScope. 0 when no scope is open. iObject is accepted and not used.
  int HandleErrorClass(const char* iClass, int iLevel, QAXBaseUnknown* iObject);
  // Whether the innermost scope holds any error (when not, HandleErrorClass has none to handle).
  bool HasErrorsInScope() const { return !_scopes.empty() && !_scopes.back().empty(); }

  void AddError(const char* iClass, int iLevel, const QAXUnicodeString& iText, int iPosition = -1);

  // Errors that reached the outermost level, oldest first.
  const std::vector<QAXLifErrorRecord>& Reported() const { return _reported; }
  void ClearReported() { _reported.clear(); }
  // Drops every scope and the reported errors (test set-up).
  void Reset();

  // True when iRecordClass is iClass or one of its sub-classes.
  static bool IsOfClass(const std::string& iRecordClass, const char* iClass);

private:
  QAXLifErrorManager() = default;
  void Report(const QAXLifErrorRecord& iRecord);

  std::vector<std::vector<QAXLifErrorRecord>> _scopes;
  // By scope: how many of its records HandleErrorClass last looked at, and for which class and
  // level. A record looked at is handled or never matches them: asking again after every row of
  // a walk whose rows all fail looks at each new record once.
  struct Looked {
    std::string errorClass;
    int level = 0;
    std::size_t count = 0;
  };
  std::vector<Looked> _looked;
  std::vector<QAXLifErrorRecord> _reported;
};
