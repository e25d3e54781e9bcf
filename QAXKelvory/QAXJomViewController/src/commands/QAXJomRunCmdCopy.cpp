#include "QAXDocument.h"
#include "QAXFormat.h"
#include "QAXICutAndPastable.h"
#include "QAXILinkableObject.h"
#include "QAXInit.h"
#include "QAXJomRunCmd.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXSpecClipboard.h"

namespace {

// The cut-and-paste interface of the catalog container holding the description; null when any
// step on the way is missing.
QAXICutAndPastable_var CatalogCutAndPaste(QAXICatalogDescription* iDescription) {
  QAXILinkableObject_var linkable(iDescription);
  QAXDocument* document = linkable ? linkable->GetDocument() : nullptr;
  QAXInit_var init(static_cast<QAXBaseUnknown*>(document));
  if (!init)
    return NULL_var;
  QAXBaseUnknown* container = init->GetRootContainer("QAXIContainer");
  QAXICutAndPastable_var ccp(container);
  if (container)
    container->Release();
  return ccp;
}

} // namespace

HRESULT QAXJomRunCmd::RunCopyDescription(const QAXICatalogDescription_var& iDescription) {
  if (!iDescription)
    return S_OK;
  QAXICutAndPastable_var ccp = CatalogCutAndPaste(iDescription);
  if (!ccp)
    return S_OK;
  // The platform's extraction reads the objects themselves: the list holds the description (the
  // leaf of a path that would hold it alone).
  QAXListValQAXBaseUnknown_var objects;
  objects.Append(QAXBaseUnknown_var(static_cast<QAXICatalogDescription*>(iDescription)));
  if (FAILED(QAXOpenClipboard()))
    return S_OK;
  const QAXFormat* format = QAXFormat::GetRegisteredFormat("QAXDescriptionFormat");
  QAXListValQAXBaseUnknown_var boundary;
  if (format && ccp->BoundaryExtract(boundary, &objects, format)) {
    if (QAXBaseUnknown* extracted = ccp->Extract(boundary, format)) {
      QAXSetClipboard(extracted, format);
      extracted->Release();
    }
  }
  QAXCloseClipboard();
  return S_OK;
}
