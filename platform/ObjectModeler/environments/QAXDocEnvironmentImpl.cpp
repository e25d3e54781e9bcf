/*
 * Implements the two document environments and hands them out by name. Only "File" looks documents
 * up, through the session and the file identity of the path; the other one finds none. Object
 * lookup builds on document lookup and then resolves the link name inside the document found.
 * Short names are offered through a TIE, and the display name is the same text.
 */
#include "QAXDocEnvironmentImpl.h"

#include "QAXDictionaryMacros.h"
#include "QAXDocContentDriver.h"
#include "QAXDocEnvManager.h"
#include "QAXDocId.h"
#include "QAXDocument.h"
#include "QAXDocumentTypes.h"
#include "QAXIDocEnvDocNames.h"
#include "QAXLinkNameServices.h"
#include "QAXPath.h"
#include "QAXSession.h"
#include "TIE_QAXIDocEnvDocNames.h"

QAXImplementClassWithoutCreation(QAXDocEnvironmentImpl, QAXMetaClass::Implementation,
                                 QAXBaseUnknown, "QAXDocEnvironment", "ObjectModeler");
QAXImplementTIE(QAXIDocEnvDocNames, QAXDocEnvironmentImpl, 7);
QAXDictionaryRow(QAXDocEnvironmentImpl, QAXIDocEnvDocNames, TIE, nullptr);

QAXDocEnvironmentImpl::QAXDocEnvironmentImpl(const char* iName) : _name(iName) {}

QAXDocEnvironmentImpl::~QAXDocEnvironmentImpl() = default;

HRESULT QAXDocEnvironmentImpl::QueryInterface(const IID& iIID, void** oPtr) {
  // The inherited interface is answered directly, with a reference for the caller; others are left
  // to the base class.
  if (oPtr && iIID == IID_QAXIDocEnvironment) {
    AddRef();
    *oPtr = static_cast<QAXIDocEnvironment*>(this);
    return S_OK;
  }
  return QAXBaseUnknown::QueryInterface(iIID, oPtr);
}

HRESULT QAXDocEnvironmentImpl::GetDisplayName(QAXIDocId* iDocId, QAXUnicodeString& oName) {
  return GetShortName(iDocId, oName);
}

HRESULT QAXDocEnvironmentImpl::GetShortName(QAXIDocId* iDocId, QAXUnicodeString& oName) {
  if (!iDocId)
    return E_FAIL;
  QAXUnicodeString id = iDocId->GetIdentifier();
  // Outside "File" the identifier is not a path, so its whole text serves as the name, even when
  // empty.
  if (!IsFile()) {
    oName = id;
    return S_OK;
  }
  QAXUnicodeString dir, file;
  if (id.IsEmpty() || FAILED(QAXSplitPath(id, dir, file)))
    return E_FAIL;
  oName = file;
  return S_OK;
}

HRESULT QAXDocEnvironmentImpl::FindDocument(QAXIDocId* iDocId, QAXDocument*& oDocument) {
  oDocument = nullptr;
  auto* id = iDocId ? dynamic_cast<QAXDocId*>(iDocId->GetImpl()) : nullptr;
  if (!id || id->EnvironmentName() != _name)
    return E_FAIL;
  if (IsFile() && !id->GetIdentifier().IsEmpty())
    oDocument = QAXSession::GetPtrSession()->FindDocumentByFile(
        qax::docs::FileIdentity(id->GetIdentifier()));
  // S_OK means only that the identifier belongs to this environment. The document is still null
  // when it is not loaded, so callers must test the pointer too, as FindObject does.
  return S_OK;
}

HRESULT QAXDocEnvironmentImpl::FindObject(QAXIDocId* iDocId, const _SEQUENCE_octet& iLinkName,
                                          QAXBaseUnknown*& oObject) {
  oObject = nullptr;
  QAXDocument* doc = nullptr;
  if (FAILED(FindDocument(iDocId, doc)) || !doc)
    return E_FAIL;
  _SEQUENCE_octet n1, n2, n3, n4;
  if (FAILED(QAXSplitName_B(iLinkName, n1, n2, n3, n4)))
    return E_FAIL;
  // The document was already chosen by iDocId, so only the first two parts of the split name are
  // used.
  oObject = qax::links::ResolveTarget(doc, n1, n2);
  return oObject ? S_OK : E_FAIL;
}

void QAXDocEnvironmentImpl::GetLateTypeChain(std::vector<const char*>& oChain) const {
  // The environment's own name comes before the general type.
  oChain.push_back(_name.c_str());
  oChain.push_back("QAXDocEnvironment");
}

QAXIDocEnvironment* QAXDocEnvManager::GetEnvironment(const char* iName) {
  // Each environment is created once, on the first call, and shared by later callers. Each caller
  // gets its own reference and must release it.
  static QAXDocEnvironmentImpl* file = new QAXDocEnvironmentImpl("File");
  static QAXDocEnvironmentImpl* vault = new QAXDocEnvironmentImpl("ORVANE5");
  if (!iName)
    return nullptr;
  QAXDocEnvironmentImpl* env = nullptr;
  if (std::string_view(iName) == "File")
    env = file;
  else if (std::string_view(iName) == "ORVANE5")
    env = vault;
  if (env)
    env->AddRef();
  return env;
}
