/*
 * Turns link names into objects in three steps: look for the target document among the loaded
 * ones, otherwise locate its file and open it, then resolve the target inside the document and
 * query the wanted interface. Loaded lookup and file search share the same fallbacks, a registered
 * locator for environments other than "File" and a same-named file beside the pointing document.
 * QAXGetInfoOnLink runs the first two searches without opening anything.
 */
#include "QAXBindInterface.h"

#include <map>

#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXDocumentTypes.h"
#include "QAXError.h"
#include "QAXLinkNameServices.h"
#include "QAXMetaClass.h"
#include "QAXPath.h"
#include "QAXSession.h"

const QAXBindParameters QAXBindParameters::Default;

namespace qax::links {

namespace {
// The map is built on first call, so a locator can be registered even from another file's static
// initialisation.
std::map<std::string, EnvironmentLocator>& Locators() {
  static std::map<std::string, EnvironmentLocator> locators;
  return locators;
}

// The file of a link of an environment other than "File"; "" when it has none.
std::string LocatedElsewhere(const ParsedName& iName) {
  auto found = Locators().find(iName.environment);
  // A null locator counts as none, and find() keeps a lookup from adding an entry to the map.
  if (found == Locators().end() || !found->second || iName.identifier.empty())
    return {};
  return found->second(iName.type, iName.identifier);
}

// The moved-file candidate: the identifier's file name in the pointing document's directory.
std::string MovedCandidate(const std::string& iIdentifier, QAXDocument* iFrom) {
  if (!iFrom || iFrom->IsDead() || iFrom->StorageName().IsEmpty())
    return {};
  QAXUnicodeString dir, file, fromDir, fromFile, path;
  // For identifier "/old/a.part" and a pointing document stored as "/new/b.asm", the candidate is
  // "/new/a.part". Nothing here checks that it exists; callers do their own test.
  if (FAILED(QAXSplitPath(QAXUnicodeString(iIdentifier.c_str()), dir, file)) ||
      FAILED(QAXSplitPath(iFrom->StorageName(), fromDir, fromFile)) ||
      FAILED(QAXMakePath(fromDir, file, path)))
    return {};
  return path.ToUTF8();
}
} // namespace

void SetEnvironmentLocator(const std::string& iEnvironment, EnvironmentLocator iLocator) {
  Locators()[iEnvironment] = iLocator;
}

std::string LocateTargetFile(const _SEQUENCE_octet& iLinkName, QAXDocument* iFrom) {
  ParsedName p;
  if (!Parse(iLinkName, p))
    return {};
  if (p.environment != "File") {
    const std::string file = LocatedElsewhere(p);
    // The locator's answer is taken as it is: the moved-file search applies to "File" links only.
    return !file.empty() && QAXIsRegularFile(QAXUnicodeString(file.c_str())) ? file : std::string();
  }
  if (p.identifier.empty())
    return {};
  // The recorded path comes first, so a same-named file beside the pointing document counts only
  // once the recorded one is gone.
  if (QAXIsRegularFile(QAXUnicodeString(p.identifier.c_str())))
    return p.identifier;
  std::string moved = MovedCandidate(p.identifier, iFrom);
  if (!moved.empty() && QAXIsRegularFile(QAXUnicodeString(moved.c_str())))
    return moved;
  return {};
}

QAXDocument* FindLoadedTarget(const _SEQUENCE_octet& iLinkName, QAXDocument* iFrom) {
  ParsedName p;
  if (!Parse(iLinkName, p))
    return nullptr;
  // A link into the pointing document itself follows that document wherever it is stored, also
  // when it was made before the document's first save.
  if (iFrom && !iFrom->IsDead() && !p.uuid.empty() && p.uuid == iFrom->GetUuid())
    return iFrom;
  QAXSession* session = QAXSession::GetPtrSession();
  if (p.environment != "File") {
    const std::string file = LocatedElsewhere(p);
    return file.empty() ? nullptr
                        : session->FindDocumentByFile(
                              qax::docs::FileIdentity(QAXUnicodeString(file.c_str())));
  }
  // A document not saved yet is found by its identity (a NewFrom copy pointing at another).
  if (p.identifier.empty()) {
    // Only documents without a storage name qualify, and a link without a UUID matches none of
    // them.
    for (QAXDocument* doc : session->Documents())
      if (!p.uuid.empty() && doc->GetUuid() == p.uuid && doc->StorageName().IsEmpty())
        return doc;
    return nullptr;
  }
  if (QAXDocument* doc = session->FindDocumentByFile(
          qax::docs::FileIdentity(QAXUnicodeString(p.identifier.c_str()))))
    return doc;
  std::string moved = MovedCandidate(p.identifier, iFrom);
  if (moved.empty())
    return nullptr;
  return session->FindDocumentByFile(qax::docs::FileIdentity(QAXUnicodeString(moved.c_str())));
}

} // namespace qax::links

QAXBaseUnknown* QAXBindInterface_B(const _SEQUENCE_octet& iLinkName, const char* iInterfaceName,
                                   const QAXBindParameters* iParameters) {
  const QAXBindParameters& params = iParameters ? *iParameters : QAXBindParameters::Default;
  _SEQUENCE_octet n1, n2, n3, n4;
  if (FAILED(QAXSplitName_B(iLinkName, n1, n2, n3, n4)))
    return nullptr;
  QAXDocument* from = params.GetPointingDocument();
  // The pointer carries no reference. A null result may also mean a malformed hint, in which case
  // LocateTargetFile parses the same name, answers "" and the bind ends in null.
  QAXDocument* doc = qax::links::FindLoadedTarget(iLinkName, from);
  if (!doc) {
    if (params.LoadedOnly())
      return nullptr;
    const std::string file = qax::links::LocateTargetFile(iLinkName, from);
    if (file.empty())
      return nullptr;
    // A success code with a null document is treated as a failed load too.
    if (FAILED(QAXDocumentServices::Open(QAXUnicodeString(file.c_str()), doc, 0)) || !doc) {
      auto* error = new QAXInternalError("LinkBindFailed", "QAXPlatformMsg");
      QAXUnicodeString param(file.c_str());
      error->SetNLSParameters(1, &param);
      QAXThrow(error);
    }
  }
  QAXBaseUnknown* object = qax::links::ResolveTarget(doc, n1, n2);
  if (!object)
    return nullptr;
  // A null or empty interface name asks for QAXBaseUnknown, which is queried by IID below, while
  // other interfaces are queried by name.
  const char* name = iInterfaceName && *iInterfaceName ? iInterfaceName : "QAXBaseUnknown";
  void* answer = nullptr;
  HRESULT hr = std::string_view(name) == "QAXBaseUnknown"
                   ? object->QueryInterface(IID_QAXBaseUnknown, &answer)
                   : object->QueryInterface(name, &answer);
  // Drops the reference ResolveTarget gave, whether or not the query succeeded. It must follow the
  // query, which takes the caller's own reference on success.
  object->Release();
  return SUCCEEDED(hr) ? static_cast<QAXBaseUnknown*>(answer) : nullptr;
}

HRESULT QAXGetInfoOnLink(const _SEQUENCE_octet& iLinkName, QAXDocument* iFrom, int& oStatus,
                         QAXDocument*& oTarget) {
  oTarget = nullptr;
  qax::links::ParsedName p;
  // Parsed here first because FindLoadedTarget answers null both for a malformed name and for a
  // target that is merely not loaded, and only the former is E_FAIL.
  if (!qax::links::Parse(iLinkName, p)) {
    oStatus = -1;
    return E_FAIL;
  }
  if (QAXDocument* doc = qax::links::FindLoadedTarget(iLinkName, iFrom)) {
    oStatus = 1;
    oTarget = doc;
    return S_OK;
  }
  oStatus = qax::links::LocateTargetFile(iLinkName, iFrom).empty() ? -1 : 0;
  return S_OK;
}
