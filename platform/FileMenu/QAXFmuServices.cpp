/*
 * Answers the file menu's questions in both directions, from a document to a name and from a path
 * to a loaded document. GetDocumentInSession builds on RetreiveId and releases the temporary
 * identifier after the lookup. Both name queries start from the storage name, and only GetDocName
 * has a fallback when it is empty.
 */
#include "QAXFmuServices.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "QAXDocEnvManager.h"
#include "QAXDocId.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXDocumentTypes.h"
#include "QAXIDocEnvironment.h"
#include "QAXPath.h"

char* QAXFmuServices::GetDocNamefordisplay(QAXDocument* iDocument) {
  if (!iDocument)
    return nullptr;
  const std::string path = iDocument->StorageName().ToUTF8();
  if (path.empty())
    return nullptr;
  // The extra byte holds the terminating zero: a path of 4 bytes takes 5. A failed allocation also
  // returns null.
  char* text = static_cast<char*>(std::malloc(path.size() + 1));
  if (text)
    std::memcpy(text, path.c_str(), path.size() + 1);
  return text;
}

HRESULT QAXFmuServices::RetreiveId(const QAXUnicodeString& iPath, QAXIDocId*& oDocId) {
  oDocId = nullptr;
  if (iPath.IsEmpty())
    return E_FAIL;
  QAXIDocEnvironment* environment = QAXDocEnvManager::GetEnvironment("File");
  if (!environment)
    return E_FAIL;
  QAXUnicodeString real;
  // A path that cannot be resolved is used as given, so an identifier can still be made for it.
  if (FAILED(QAXGetRealPath(iPath, real)) || real.IsEmpty())
    real = iPath;
  oDocId = new QAXDocId(environment, real, qax::docs::TypeFromPath(real).c_str());
  environment->Release();
  return S_OK;
}

HRESULT QAXFmuServices::GetDocumentInSession(const QAXUnicodeString& iPath,
                                             QAXDocument*& oDocument) {
  oDocument = nullptr;
  QAXIDocId* id = nullptr;
  if (FAILED(RetreiveId(iPath, id)))
    return E_FAIL;
  const HRESULT hr = QAXDocumentServices::GetDocumentInSession(id, oDocument);
  id->Release();
  return hr;
}

QAXUnicodeString QAXFmuServices::GetDocName(QAXDocument* iDocument) {
  if (!iDocument)
    return QAXUnicodeString();
  const QAXUnicodeString storage = iDocument->StorageName();
  if (storage.IsEmpty())
    return iDocument->displayName();
  QAXUnicodeString directory, file;
  // Only the file part is returned: "/work/wheel.dat" gives "wheel.dat".
  QAXSplitPath(storage, directory, file);
  return file;
}
