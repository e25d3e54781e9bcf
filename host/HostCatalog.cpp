#include "HostCatalog.h"

#include <cstdio>

#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXError.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXInit.h"
#include "QAXLibraryLoader.h"

namespace kelvory::host {

namespace {
const char* kLibrary = "QAXKelvory";
}

std::string LastErrorText(const char* iFallback) {
  std::string text = iFallback;
  if (QAXError* error = QAXError::QAXGetLastError()) {
    std::string message = error->GetNLSMessage().ToUTF8();
    if (!message.empty())
      text = message;
    error->Release();
  }
  return text;
}

const IID* LibraryIID(const char* iName) {
  return static_cast<const IID*>(QAXGetLibrarySymbol(kLibrary, iName));
}

LoadedLibrary::LoadedLibrary() {
  _loaded = SUCCEEDED(QAXLoadLibrary(kLibrary));
  if (!_loaded)
    std::fprintf(stderr, "kelvory: %s\n", LastErrorText("the library cannot be loaded").c_str());
}

LoadedLibrary::~LoadedLibrary() {
  // Objects the commands made may still be referenced by the session; the process ends next.
}

OpenCatalog::OpenCatalog(const char* iPath) {
  const HRESULT hr = QAXDocumentServices::Open(QAXUnicodeString(iPath), _document);
  if (FAILED(hr) || !_document) {
    std::fprintf(stderr, "kelvory: %s: %s\n", iPath,
                 LastErrorText("the document cannot be opened").c_str());
    _document = nullptr;
    return;
  }
  _loadedHere = hr == S_OK;
  if (std::string(_document->GetType().CastToCharPtr()) != "catalog") {
    std::fprintf(stderr, "kelvory: %s: not a catalog document\n", iPath);
    if (_loadedHere)
      QAXDocumentServices::Remove(_document);
    _document = nullptr;
  }
}

OpenCatalog::~OpenCatalog() = default;

QAXICatalogChapterFactory* OpenCatalog::Factory() const {
  const IID* iid = LibraryIID("IID_QAXICatalogChapterFactory");
  if (!_document || !iid)
    return nullptr;
  QAXInit_var init(static_cast<QAXBaseUnknown*>(_document));
  if (!init)
    return nullptr;
  QAXBaseUnknown* container = init->GetRootContainer("QAXIContainer");
  if (!container)
    return nullptr;
  void* factory = nullptr;
  container->QueryInterface(*iid, &factory);
  container->Release();
  return static_cast<QAXICatalogChapterFactory*>(factory);
}

} // namespace kelvory::host
