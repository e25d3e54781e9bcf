// The NewFrom copy of documents: a document and the documents it points to, copied as new
// unsaved documents of the same types and content under a new identity.
//   - GetList: the given document, then every document it points to through the links its
//     features hold, recursively, each once, in that order; one reference each (the caller
//     releases them). Documents that cannot be loaded are left out of the walk beyond them.
//   - PutList: the documents to copy (references are not taken).
//   - LoadDocs: opens each document to copy (documents already loaded stay as they are); S_OK
//     when all are loaded, E_FAIL otherwise.
//   - GetNewDocs: appends the copies, the first being the copy of the first document to copy
//     (the given one when PutList was not called). A copy has no storage name and the display
//     name of its original; links between copied documents point to the copies; the originals
//     stay as they were. E_FAIL, nothing appended, when a document cannot be loaded or copied.
#pragma once

#include <vector>

#include "QAXListPtrQAXDocument.h"
#include "QAXListPtrQAXIDocId.h"
#include "QAXSysTypes.h"

class QAXDocument;
class QAXIDocId;

class QAXFmuNewFrom {
public:
  // iMode and iFlags are kept and have no effect on what is copied.
  QAXFmuNewFrom(const QAXListPtrQAXIDocId& iDocIds, int iMode, int iFlags);
  ~QAXFmuNewFrom();
  QAXFmuNewFrom(const QAXFmuNewFrom&) = delete;
  QAXFmuNewFrom& operator=(const QAXFmuNewFrom&) = delete;

  HRESULT GetList(QAXListPtrQAXIDocId& oList);
  HRESULT PutList(const QAXListPtrQAXIDocId& iList);
  HRESULT LoadDocs();
  HRESULT GetNewDocs(QAXListPtrQAXDocument& oList);

  int GetMode() const { return _mode; }

private:
  std::vector<QAXIDocId*> _given;  // one reference each
  std::vector<QAXIDocId*> _toCopy; // one reference each; empty: the given ones
  int _mode;
  int _flags;
};
