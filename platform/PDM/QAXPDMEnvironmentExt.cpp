/*
 * Answers the vault environment's lookups, search and log by turning a name into a vault index
 * entry, and that entry into an identifier, a link name or an opened document. Four interfaces are
 * tied to one extension class of "ORVANE5"; a second class, bound to "File", answers the search
 * alone. Two namespace-scope constants also register callbacks for locating and saving with the
 * link and document services. No state is kept here: each vault lookup goes back to QAXPDMVault,
 * and log calls go to QAXPDMLog.
 */
#include "QAXPDMEnvironmentExt.h"

#include <memory>
#include <string_view>

#include "QAXBindInterface.h"
#include "QAXDictionaryMacros.h"
#include "QAXDocId.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXIDocRoots.h"
#include "QAXILinkableObject.h"
#include "QAXLinkNameServices.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXPDMVault.h"
#include "TIE_QAXIVukDocEnvServices.h"
#include "TIE_QAXIVukDocIdLookup.h"
#include "QAXPDMLog.h"
#include "TIE_QAXIPDMLog1.h"
#include "TIE_QAXISearchDocument.h"

QAXImplementClass(QAXPDMEnvironmentExt, QAXMetaClass::CodeExtension, QAXBaseUnknown, "ORVANE5",
                  "PDM");
QAXImplementTIE(QAXIVukDocIdLookup, QAXPDMEnvironmentExt, 7);
QAXImplementTIE(QAXIVukDocEnvServices, QAXPDMEnvironmentExt, 7);
QAXDictionaryRow(QAXPDMEnvironmentExt, QAXIVukDocIdLookup, TIE, nullptr);
QAXDictionaryRow(QAXPDMEnvironmentExt, QAXIVukDocEnvServices, TIE, nullptr);
QAXImplementTIE(QAXISearchDocument, QAXPDMEnvironmentExt, 7);
QAXImplementTIE(QAXIPDMLog1, QAXPDMEnvironmentExt, 7);
QAXDictionaryRow(QAXPDMEnvironmentExt, QAXISearchDocument, TIE, nullptr);
QAXDictionaryRow(QAXPDMEnvironmentExt, QAXIPDMLog1, TIE, nullptr);

QAXImplementClass(QAXPDMFileSearchExt, QAXMetaClass::CodeExtension, QAXBaseUnknown, "File", "PDM");
QAXImplementTIE(QAXISearchDocument, QAXPDMFileSearchExt, 7);
QAXDictionaryRow(QAXPDMFileSearchExt, QAXISearchDocument, TIE, nullptr);

namespace {

// Vault links bind by type and identifier only, so a database part rewritten by the exploded
// mode still binds.
std::string VaultFile(const std::string& iType, const std::string& iIdentifier) {
  // The revision "---" takes the last indexed entry of that identifier and type; the result is an
  // empty string when none matches.
  QAXPDMVault::Entry entry;
  return QAXPDMVault::Find(iIdentifier, "---", iType.c_str(), entry) ? entry.file : std::string();
}

// The comma expression makes the registration run during static initialisation and gives the
// constant its value true.
[[maybe_unused]] const bool VaultLocatorSet =
    (qax::links::SetEnvironmentLocator("ORVANE5", &VaultFile), true);

// Saving under a vault identifier saves the document in its own file, then copies that file into
// the vault and indexes it under the identifier.
HRESULT SaveInVault(QAXDocument* iDocument, QAXIDocId* iDocId) {
  // A document without a storage name has no file of its own to save into, so it is refused before
  // Save. A failed save returns before the vault is touched.
  if (!iDocument || iDocument->StorageName().IsEmpty() ||
      FAILED(QAXDocumentServices::Save(iDocument)))
    return E_FAIL;
  // The revision is the fixed text "A", so saving a document again under the same identifier
  // overwrites the vault copy and appends another index line with the same fields.
  return QAXPDMVault::Store(iDocument, iDocId->GetIdentifier(), "A");
}

[[maybe_unused]] const bool VaultSaverSet =
    (qax::docs::SetEnvironmentSaver("ORVANE5", &SaveInVault), true);

} // namespace

QAXPDMEnvironmentExt::~QAXPDMEnvironmentExt() = default;

HRESULT QAXPDMEnvironmentExt::LookupDocId(const QAXUnicodeString&,
                                          const QAXUnicodeString& iIdentifier, QAXIDocId*& oDocId) {
  oDocId = nullptr;
  QAXPDMVault::Entry entry;
  // No type is asked for, so the last indexed entry of the identifier wins whatever its type; that
  // type then goes into the identifier made below.
  if (!QAXPDMVault::Find(iIdentifier.ToUTF8(), "---", nullptr, entry))
    return E_FAIL;
  // No AddRef follows: the reference from creation is the one the caller receives.
  oDocId =
      new QAXDocId("ORVANE5", entry.type, iIdentifier, QAXPDMVault::DatabasePart(entry.identifier));
  return S_OK;
}

HRESULT QAXPDMEnvironmentExt::LookupDocuments(const QAXListValQAXUnicodeString& iIds,
                                              const QAXListValQAXUnicodeString& iRevisions,
                                              QAXListVal<_SEQUENCE_octet>& oLinkNames,
                                              const char* iType) {
  // "Document" is the kind of every vault document.
  const char* type = iType && std::string_view(iType) != "Document" ? iType : nullptr;
  int found = 0;
  for (int i = 1; i <= iIds.Size(); ++i) {
    // Both lists count from 1 and are paired by position. With identifiers P1 and P2 and the
    // single revision B, P1 is looked up at B and P2 at "---", the latest.
    const std::string revision = i <= iRevisions.Size() ? iRevisions[i].ToUTF8() : "---";
    QAXPDMVault::Entry entry;
    // An identifier that is not found adds nothing, so after S_FALSE a position in oLinkNames need
    // not match the same position in iIds.
    if (!QAXPDMVault::Find(iIds[i].ToUTF8(), revision, type, entry))
      continue;
    oLinkNames.Append(qax::links::Make("o", "", "ORVANE5", entry.type, entry.identifier,
                                       QAXPDMVault::DatabasePart(entry.identifier)));
    ++found;
  }
  // An empty iIds also ends here, because found is still 0: the answer is E_FAIL, not S_OK.
  if (found == 0)
    return E_FAIL;
  return found == iIds.Size() ? S_OK : S_FALSE;
}

HRESULT QAXPDMEnvironmentExt::OpenPartAndDocumentFromV_ID(const QAXUnicodeString& iPartNumber,
                                                          QAXBaseUnknown*& oProduct,
                                                          QAXDocument*& oDocument) {
  oProduct = nullptr;
  oDocument = nullptr;
  QAXPDMVault::Entry entry;
  // The type is fixed, so a document of another type indexed under the same number is passed over.
  if (!QAXPDMVault::Find(iPartNumber.ToUTF8(), "---", "QAXPart", entry))
    return E_FAIL;
  // The result is kept for the final return, because S_FALSE for an already loaded document is a
  // success the caller must be able to tell from S_OK.
  const HRESULT hr = QAXDocumentServices::Open(QAXUnicodeString(entry.file.c_str()), oDocument);
  if (FAILED(hr) || !oDocument) {
    oDocument = nullptr;
    return E_FAIL;
  }
  QAXIDocRoots_var roots(static_cast<QAXBaseUnknown*>(oDocument));
  // From here on a missing root is no failure: oProduct stays null and the document is still
  // returned.
  if (roots) {
    std::unique_ptr<QAXListValQAXBaseUnknown_var> list(roots->GetDocRoots());
    if (list && list->Size() >= 1 && (*list)[1]) {
      oProduct = (*list)[1];
      // The list is destroyed at the end of this block, so the caller needs a reference of its
      // own.
      oProduct->AddRef();
    }
  }
  return hr;
}

HRESULT QAXPDMEnvironmentExt::SearchByName(const QAXUnicodeString& iName, QAXBaseUnknown*& oItem) {
  oItem = nullptr;
  QAXPDMVault::Entry entry;
  if (iName.IsEmpty() || !QAXPDMVault::Find(iName.ToUTF8(), "---", nullptr, entry))
    return E_FAIL;
  QAXDocument* document = nullptr;
  if (FAILED(QAXDocumentServices::Open(QAXUnicodeString(entry.file.c_str()), document)) ||
      !document)
    return E_FAIL;
  void* linkable = nullptr;
  // The reference that QueryInterface gives is the one oItem carries out, so none is added or
  // released here.
  if (FAILED(document->QueryInterface(IID_QAXILinkableObject, &linkable)) || !linkable)
    return E_FAIL;
  oItem = static_cast<QAXBaseUnknown*>(linkable);
  return S_OK;
}

HRESULT QAXPDMEnvironmentExt::Begin() {
  QAXPDMLog::Record({1, nullptr, 0, std::string()});
  return S_OK;
}

HRESULT QAXPDMEnvironmentExt::Log(QAXBaseUnknown* iObject, int iKind, const char* iText) {
  // A null text is recorded as an empty string, because a std::string may not be built from a null
  // pointer.
  QAXPDMLog::Record({2, iObject, iKind, iText ? iText : ""});
  return S_OK;
}

QAXPDMFileSearchExt::~QAXPDMFileSearchExt() = default;

HRESULT QAXPDMFileSearchExt::SearchByName(const QAXUnicodeString&, QAXBaseUnknown*& oItem) {
  oItem = nullptr;
  return E_FAIL;
}
