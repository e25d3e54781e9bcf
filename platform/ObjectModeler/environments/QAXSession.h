// The session: the documents loaded or made in the process, in load order, and the two
// indicators of what went wrong (QAXIReporter, the errors collected for the user; and
// QAXISaveLoadError, the last failed load or save). One per process; it holds one reference on
// each of its documents.
#pragma once

#include <string>
#include <vector>

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXUnicodeString.h"

class QAXDocument;
class QAXError;

class QAXSession : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  // The session, without a reference; null only while a test asks for no session.
  static QAXSession* GetPtrSession();
  static void SetNullSessionForTests(bool iNull);
  // A fresh session for the next test: every document removed (locks, editors and all), the
  // reporter and the save/load indicator cleared, the last error cleared, new-document numbers
  // restarted, and the reset hooks run.
  static void ResetForTests();
  // Clears the save/load indicator.
  static void ResetErrorIndicator();
  // Services with session state of their own (the clipboard) register what clears it.
  using ResetHook = void (*)();
  static void AddResetHook(ResetHook iHook);

  const std::vector<QAXDocument*>& Documents() const { return _documents; }
  // Takes one reference on the document.
  void AddDocument(QAXDocument* iDocument);
  // Forgets the document and releases the session's reference.
  void RemoveDocument(QAXDocument* iDocument);
  // The loaded document whose file is iIdentity (a real or absolute path); null when none.
  QAXDocument* FindDocumentByFile(const std::string& iIdentity) const;
  // 1, 2, ... per document type, for the names of new documents.
  int NextDocumentNumber(const std::string& iType);

  // QAXIReporter.
  HRESULT AddError(const char* iKey, const char* iCatalog, int iValue, QAXUnicodeString& ioText,
                   QAXError** oError);
  // The reporter's errors in order (no reference added), and the value each was added with.
  const std::vector<QAXError*>& ListErrors() const { return _errors; }
  const std::vector<int>& ListErrorValues() const { return _errorValues; }
  void ClearErrors();
  void Clear() { ClearErrors(); }

  // QAXISaveLoadError.
  void Reset();
  int HasError();
  void GetErrorText(QAXUnicodeString& oText);
  // Records a failed load or save (a reference is taken).
  void RecordSaveLoadError(QAXError* iError);
  QAXError* GetSaveLoadError() const { return _saveLoadError; }

  void GetLateTypeChain(std::vector<const char*>& oChain) const override;

protected:
  ~QAXSession() override;

private:
  QAXSession();

  std::vector<QAXDocument*> _documents;
  std::vector<std::pair<std::string, int>> _numbers;
  std::vector<QAXError*> _errors;
  std::vector<int> _errorValues;
  QAXError* _saveLoadError = nullptr;
};
