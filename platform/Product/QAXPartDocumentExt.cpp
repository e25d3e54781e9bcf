/*
 * Gives part, shape and product documents their starting content and answers for their root
 * container, document roots and external links. Init builds the content once in an empty document;
 * the query methods then find the document through GetImpl and its container through RootOf at
 * each call, so nothing is cached in the extension. RootOf lends its pointer, whereas
 * GetRootContainer and GetSpecContainer hand out a reference the caller must release.
 */
#include "QAXPartDocumentExt.h"

#include <cstring>

#include "QAXCompoundContainer.h"
#include "QAXContainerCreation.h"
#include "QAXDictionaryMacros.h"
#include "QAXDocument.h"
#include "QAXICatalogManager.h"
#include "QAXIContainer.h"
#include "QAXIContainerOfDocument.h"
#include "QAXIDocRoots.h"
#include "QAXIExternalLinks.h"
#include "QAXIPrtContainer.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXISpecObject.h"
#include "QAXInit.h"
#include "QAXOsmSUHandler.h"
#include "QAXPartShapeLink.h"
#include "TIE_QAXIContainerOfDocument.h"
#include "TIE_QAXIDocRoots.h"
#include "TIE_QAXIExternalLinks.h"
#include "TIE_QAXInit.h"

QAXImplementClass(QAXPartDocumentExt, QAXMetaClass::CodeExtension, QAXBaseUnknown, "QAXPart",
                  "Product");
// One extension serves three document types. MakeContent tells them apart by GetType, the query
// methods by whether the root container has a part.
QAXExtensionOfRow(QAXPartDocumentExt, "QAXShape");
QAXExtensionOfRow(QAXPartDocumentExt, "QAXProduct");
QAXImplementTIE(QAXInit, QAXPartDocumentExt, 7);
QAXImplementTIE(QAXIDocRoots, QAXPartDocumentExt, 7);
QAXImplementTIE(QAXIContainerOfDocument, QAXPartDocumentExt, 7);
QAXImplementTIE(QAXIExternalLinks, QAXPartDocumentExt, 7);
QAXDictionaryRow(QAXPartDocumentExt, QAXInit, TIE, nullptr);
QAXDictionaryRow(QAXPartDocumentExt, QAXIDocRoots, TIE, nullptr);
QAXDictionaryRow(QAXPartDocumentExt, QAXIContainerOfDocument, TIE, nullptr);
QAXDictionaryRow(QAXPartDocumentExt, QAXIExternalLinks, TIE, nullptr);

namespace {

const char* const kRootName = "QAXPrtCont";
const char* const kPartModel = "PartModel.feat";

// The document's root container (no reference), null when it has none.
QAXIContainer* RootOf(QAXDocument* iDocument) {
  if (!iDocument || iDocument->IsDead() || !iDocument->Compound())
    return nullptr;
  const QAXCompoundContainer::Member* root = iDocument->Compound()->FindRoot();
  // A root of another name counts as none here, which is why Init also asks FindRoot itself before
  // making content.
  return root && root->name == kRootName ? root->container : nullptr;
}

bool OpenCatalog(QAXBaseUnknown* iContainer, const char* iName) {
  QAXICatalogManager_var catalogs(iContainer);
  void* catalog = nullptr;
  if (!catalogs || FAILED(catalogs->OpenCatalog(iName, "QAXIContainer", &catalog)) || !catalog)
    return false;
  // Only the success of the opening matters to the caller, so the reference handed out is given
  // back at once.
  static_cast<QAXBaseUnknown*>(catalog)->Release();
  return true;
}

QAXISpecObject_var NewFeature(QAXBaseUnknown* iContainer, const char* iStartUp, const char* iName) {
  QAXOsmSUHandler handler(iStartUp, "", kPartModel, 1);
  QAXISpecObject_var feature;
  if (FAILED(handler.Instanciate(feature, QAXBaseUnknown_var(iContainer), iName)))
    return NULL_var;
  return feature;
}

// The part and its product, or a product alone.
void MakeContent(QAXDocument* iDocument) {
  QAXBaseUnknown* root = QAXIACreateRootContainer(iDocument, kRootName, "QAXIContainer", kRootName);
  if (!root)
    return;
  // Features are made only when both catalogs open, since NewFeature instantiates from
  // PartModel.feat. Otherwise the document keeps its root container without features.
  if (OpenCatalog(root, "Literals.feat") && OpenCatalog(root, kPartModel)) {
    // The product comes first because the part's "Product" attribute is set to it below. A
    // document of type QAXProduct stops after this feature; the other types also get a part.
    QAXISpecObject_var product = NewFeature(root, "QAXProductFeature", "Product");
    if (iDocument->GetType() != "QAXProduct" && !!product) {
      QAXISpecObject_var part = NewFeature(root, "QAXPartFeature", "Part");
      QAXISpecAttrAccess_var access(part);
      QAXISpecAttrKey* key = !!access ? access->GetAttrKey("Product") : nullptr;
      if (key) {
        access->SetSpecObject(key, product);
        key->Release();
      }
    }
  }
  root->Release();
}

} // namespace

QAXPartDocumentExt::~QAXPartDocumentExt() = default;

QAXDocument* QAXPartDocumentExt::Document() {
  // The result is null when the extended object is no QAXDocument; RootOf accepts that null, and
  // the other callers test for it.
  return dynamic_cast<QAXDocument*>(GetImpl());
}

void QAXPartDocumentExt::Init(bool iDestroyExistingData) {
  QAXDocument* document = Document();
  // Nothing is destroyed here: the flag must be true for content to be made, yet a root that
  // exists, whatever its name, is kept. A document being loaded is left alone, so that no starting
  // content is made ahead of what is read.
  if (iDestroyExistingData && document && !document->IsLoading() && !RootOf(document) &&
      document->Compound() && !document->Compound()->FindRoot()) {
    MakeContent(document);
    // What New makes is the document's starting content, not a change of it.
    document->ClearChanged();
  }
}

QAXBaseUnknown* QAXPartDocumentExt::GetRootContainer(const char* iInterfaceName) {
  QAXIContainer* root = RootOf(Document());
  void* found = nullptr;
  // The name is compared before the query, so other interfaces of the container are not given out
  // by this route. On success the reference from QueryInterface passes to the caller.
  if (!root || !iInterfaceName || std::strcmp(iInterfaceName, "QAXIPrtContainer") != 0 ||
      FAILED(root->QueryInterface(iInterfaceName, &found)))
    return nullptr;
  return static_cast<QAXBaseUnknown*>(found);
}

QAXListValQAXBaseUnknown_var* QAXPartDocumentExt::GetDocRoots() {
  // The caller owns this list and gets it on every path, empty when there is no root container or
  // no suitable member.
  auto* roots = new QAXListValQAXBaseUnknown_var;
  QAXIContainer* root = RootOf(Document());
  if (!root)
    return roots;
  QAXIPrtContainer_var parts(root);
  QAXBaseUnknown* part = !!parts ? parts->GetPart() : nullptr;
  if (part) {
    roots->Append(QAXBaseUnknown_var(part));
    // The list holds its own reference through the _var, so the one GetPart gave is returned.
    part->Release();
    return roots;
  }
  // Without a part, as in a product document, the first member answering QAXIAProduct stands as
  // the single root.
  std::unique_ptr<QAXListValQAXBaseUnknown_var> products(root->ListMembers("QAXIAProduct"));
  if (products && products->Size() >= 1)
    roots->Append((*products)[1]);
  return roots;
}

void QAXPartDocumentExt::SetRoot(QAXBaseUnknown_var) {}

QAXIContainer* QAXPartDocumentExt::GetSpecContainer() {
  QAXIContainer* root = RootOf(Document());
  if (root)
    root->AddRef();
  return root;
}

HRESULT QAXPartDocumentExt::ListExternalLinks(QAXListValQAXBaseUnknown_var& ioLinks) {
  QAXDocument* document = Document();
  // RootOf would also give null for these cases, but they must fail, while a live document without
  // root, part or shapes passes through the null tests below and returns S_OK with nothing added.
  if (!document || document->IsDead())
    return E_FAIL;
  QAXIContainer* root = RootOf(document);
  QAXIPrtContainer_var parts(root);
  QAXBaseUnknown* part = !!parts ? parts->GetPart() : nullptr;
  QAXISpecAttrAccess_var access(part);
  QAXISpecAttrKey* key = !!access ? access->GetAttrKey("Shapes") : nullptr;
  const int count = key ? access->GetListSize(key) : 0;
  for (int i = 1; i <= count; ++i) {
    // A link is made from the part and a position in its "Shapes" list, counted from 1: three
    // shapes give links 1, 2 and 3. They are appended, so links already in ioLinks stay.
    QAXPartShapeLink* link = new QAXPartShapeLink(part, i);
    ioLinks.Append(QAXBaseUnknown_var(link));
    // The list keeps the link alive from here, so the reference from creation is dropped.
    link->Release();
  }
  if (key)
    key->Release();
  if (part)
    part->Release();
  return S_OK;
}
