// Where a resolved part may be written: names come from design-table cells and part numbers, so
// two members can clean to the same file name. A file is replaced only when it is the member's
// own resolved part or holds a part of the member's part number; any other existing file keeps
// its content and the member gets the next free name.
#include <sys/stat.h>

#include <memory>
#include <string>

#include "QAXCatalogModelServicesInternal.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXDocumentTypes.h"
#include "QAXFmuServices.h"
#include "QAXIAProduct.h"
#include "QAXIDocRoots.h"
#include "QAXIFepParm.h"
#include "QAXIParmPublisher.h"
#include "QAXIPrtPart.h"
#include "QAXListValQAXISpecObject_var.h"
#include "QAXPath.h"

namespace {

// Candidates tried before giving up: a table holds at most that many names cleaning alike.
constexpr int kMaxCandidates = 100000;

bool Exists(const QAXUnicodeString& iPath) {
  struct stat file;
  return stat(QAXNativePath(iPath).c_str(), &file) == 0;
}

bool SameFile(const QAXUnicodeString& iA, const QAXUnicodeString& iB) {
  return !iA.IsEmpty() && !iB.IsEmpty() &&
         qax::docs::FileIdentity(iA) == qax::docs::FileIdentity(iB);
}

// The part number the document's part holds: its parameter "PartNumber", else its product's.
bool PartNumberOf(QAXDocument* iDocument, QAXUnicodeString& oPartNumber) {
  QAXIDocRoots_var roots(static_cast<QAXBaseUnknown*>(iDocument));
  std::unique_ptr<QAXListValQAXBaseUnknown_var> all(!!roots ? roots->GetDocRoots() : nullptr);
  QAXBaseUnknown* part = all && all->Size() >= 1 ? (QAXBaseUnknown*)(*all)[1] : nullptr;
  QAXIParmPublisher_var publisher(part);
  if (!!publisher) {
    QAXListValQAXISpecObject_var parameters;
    publisher->GetDirectChildren("QAXIFepParm", parameters);
    for (int i = 1; i <= parameters.Size(); ++i) {
      QAXIFepParm_var parm(parameters[i]);
      if (!!parm && parm->GetName() == QAXUnicodeString("PartNumber") && parm->IsSet()) {
        oPartNumber = parm->Show();
        return true;
      }
    }
  }
  QAXIPrtPart_var asPart(part);
  QAXBaseUnknown* product = !!asPart ? asPart->GetProduct() : part;
  QAXIAProduct_var identification(product);
  if (!!asPart && product)
    product->Release();
  BSTR text = nullptr;
  if (!identification || FAILED(identification->get_PartNumber(&text)))
    return false;
  oPartNumber.BuildFromBSTR(text);
  QAXSysFreeString(text);
  return !oPartNumber.IsEmpty();
}

// True when the saved file holds a part of that part number; the file is read through the
// session and let go again when it was loaded for this.
bool HoldsPartNumber(const QAXUnicodeString& iPath, const QAXUnicodeString& iPartNumber) {
  QAXDocument* document = nullptr;
  const HRESULT opened = QAXDocumentServices::Open(iPath, document, 0);
  if (FAILED(opened) || !document)
    return false;
  QAXUnicodeString held;
  const bool same = PartNumberOf(document, held) && held == iPartNumber;
  if (opened == S_OK)
    QAXDocumentServices::Remove(document);
  return same;
}

// The candidate path n (1: the path itself; then "<name>_<n><extension>").
QAXUnicodeString Candidate(const QAXUnicodeString& iPath, int iNumber) {
  if (iNumber == 1)
    return iPath;
  QAXUnicodeString directory, file;
  QAXSplitPath(iPath, directory, file);
  std::string name = file.ToUTF8(), extension;
  if (const size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) {
    extension = name.substr(dot);
    name.erase(dot);
  }
  const std::string suffix = "_" + std::to_string(iNumber) + extension;
  // The file name keeps within the file system's limit: the name gives way, never the suffix.
  while (!name.empty() && name.size() + suffix.size() > 255) {
    name.pop_back();
    while (!name.empty() && (static_cast<unsigned char>(name.back()) & 0xC0) == 0x80)
      name.pop_back();
    if (!name.empty() && (static_cast<unsigned char>(name.back()) & 0x80))
      name.pop_back();
  }
  QAXUnicodeString joined;
  if (name.empty() ||
      FAILED(JoinInDirectory(directory, QAXUnicodeString((name + suffix).c_str()), joined)))
    return QAXUnicodeString();
  return joined;
}

} // namespace

HRESULT FreeResolvedPath(QAXDocument* iDocument, const QAXUnicodeString& iPartNumber,
                         const QAXUnicodeString& iOwnPath, const QAXUnicodeString& iPath,
                         QAXUnicodeString& oPath) {
  const QAXUnicodeString own = iDocument ? iDocument->StorageName() : QAXUnicodeString();
  for (int n = 1; n <= kMaxCandidates; ++n) {
    const QAXUnicodeString candidate = Candidate(iPath, n);
    if (candidate.IsEmpty())
      return E_FAIL;
    // The document being saved never replaces its own file.
    if (SameFile(candidate, own))
      continue;
    QAXDocument* loaded = nullptr;
    QAXFmuServices::GetDocumentInSession(candidate, loaded);
    if (!Exists(candidate) && !loaded) {
      oPath = candidate;
      return S_OK;
    }
    const bool mine = SameFile(candidate, iOwnPath) || HoldsPartNumber(candidate, iPartNumber);
    if (!mine)
      continue;
    // A loaded copy of the file leaves the session first, unless it is in use or changed.
    if (loaded && (loaded->IsDirty() || FAILED(QAXDocumentServices::Remove(loaded))))
      continue;
    oPath = candidate;
    return S_OK;
  }
  return E_FAIL;
}
