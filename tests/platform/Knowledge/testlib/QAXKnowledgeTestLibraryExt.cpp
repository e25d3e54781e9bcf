/*
 * Creates the library component on request and returns it as a QAXBaseUnknown pointer, with the
 * reference from new passing to the caller, who must release it.
 */
#include "QAXKnowledgeTestLibraryExt.h"

#include "QAXDictionaryMacros.h"
#include "QAXKnowledgeTestLibrary.h"
#include "TIE_QAXICreateInstance.h"

QAXImplementClass(QAXKnowledgeTestLibraryExt, QAXMetaClass::CodeExtension, QAXBaseUnknown,
                  "QAXKnowledgeTestLibrary", "KnowledgeTest");
QAXImplementTIE(QAXICreateInstance, QAXKnowledgeTestLibraryExt, 7);
QAXDictionaryRow(QAXKnowledgeTestLibraryExt, QAXICreateInstance, TIE, nullptr);

HRESULT QAXKnowledgeTestLibraryExt::CreateInstance(void** oInstance) {
  if (!oInstance)
    return E_INVALIDARG;
  *oInstance = static_cast<QAXBaseUnknown*>(new QAXKnowledgeTestLibrary);
  return S_OK;
}
