/*
 * Holds a document identifier as plain values and finds its environment by name on request. No
 * environment pointer is kept, so each request goes back to the manager.
 */
#include "QAXDocId.h"

#include "QAXDocEnvManager.h"
#include "QAXDocumentTypes.h"
#include "QAXIDocEnvironment.h"

QAXImplementClassWithoutCreation(QAXDocId, QAXMetaClass::Implementation, QAXBaseUnknown, "QAXDocId",
                                 "ObjectModeler");

// An empty path stays empty instead of becoming the current directory, which keeps a never-saved
// document recognizable. A null type becomes "".
QAXDocId::QAXDocId(QAXIDocEnvironment*, const QAXUnicodeString& iPath, const char* iType)
    : _environment("File"), _type(iType ? iType : ""),
      _identifier(qax::docs::AbsolutePath(iPath).c_str()) {}

QAXDocId::QAXDocId(const std::string& iEnvironment, const std::string& iType,
                   const QAXUnicodeString& iIdentifier, const std::string& iDatabasePart)
    : _environment(iEnvironment), _type(iType), _identifier(iIdentifier),
      _databasePart(iDatabasePart) {}

QAXDocId::~QAXDocId() = default;

HRESULT QAXDocId::QueryInterface(const IID& iIID, void** oPtr) {
  if (oPtr && iIID == IID_QAXIDocId) {
    AddRef();
    *oPtr = static_cast<QAXIDocId*>(this);
    return S_OK;
  }
  return QAXBaseUnknown::QueryInterface(iIID, oPtr);
}

// The result carries a reference that the caller must release, and GetStorage passes on the same
// one.
QAXIDocEnvironment* QAXDocId::GetDocEnvironment() {
  return QAXDocEnvManager::GetEnvironment(_environment.c_str());
}

QAXBaseUnknown* QAXDocId::GetStorage() {
  return GetDocEnvironment();
}

void QAXDocId::GetLateTypeChain(std::vector<const char*>& oChain) const {
  oChain.push_back("QAXDocId");
}
