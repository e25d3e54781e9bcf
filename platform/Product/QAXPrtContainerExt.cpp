/*
 * Finds the part of a root container by listing the members that answer QAXIPrtPart and taking the
 * first, so no pointer to the part is stored.
 */
#include "QAXPrtContainerExt.h"

#include <memory>

#include "QAXDictionaryMacros.h"
#include "QAXIContainer.h"
#include "QAXIPrtContainer.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "TIE_QAXIPrtContainer.h"

QAXImplementClass(QAXPrtContainerExt, QAXMetaClass::CodeExtension, QAXBaseUnknown, "QAXPrtCont",
                  "Product");
QAXImplementTIE(QAXIPrtContainer, QAXPrtContainerExt, 7);
QAXDictionaryRow(QAXPrtContainerExt, QAXIPrtContainer, TIE, nullptr);

QAXPrtContainerExt::~QAXPrtContainerExt() = default;

QAXBaseUnknown* QAXPrtContainerExt::GetPart() {
  QAXIContainer_var container(GetImpl());
  if (!container)
    return nullptr;
  std::unique_ptr<QAXListValQAXBaseUnknown_var> parts(container->ListMembers("QAXIPrtPart"));
  if (!parts || parts->Size() < 1 || !(*parts)[1])
    return nullptr;
  QAXBaseUnknown* part = (*parts)[1];
  // The list gives up its references when it is destroyed on return; this one is the caller's.
  part->AddRef();
  return part;
}
