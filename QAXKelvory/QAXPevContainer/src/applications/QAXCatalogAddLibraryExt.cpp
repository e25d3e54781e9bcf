/*
 * Makes knowledge library objects on request; it keeps no pointer to them, so their lifetime rests
 * with the caller.
 */
#include "QAXCatalogAddLibraryExt.h"

#include "QAXCatalogAddLibrary.h"
#include "QAXKelvoryRegistration.h"
#include "TIE_QAXICreateInstance.h"

QAXKelvoryClass(QAXCatalogAddLibraryExt, 3, QAXBaseUnknown, "QAXCatalogAddLibrary");
QAXImplementTIE(QAXICreateInstance, QAXCatalogAddLibraryExt, 6);

QAXCatalogAddLibraryExt::QAXCatalogAddLibraryExt() = default;
QAXCatalogAddLibraryExt::~QAXCatalogAddLibraryExt() = default;

// The pointer stored is the QAXBaseUnknown base, so a caller must read the void* back as that
// type.
HRESULT QAXCatalogAddLibraryExt::CreateInstance(void** oInstance) {
  if (!oInstance)
    return E_INVALIDARG;
  *oInstance = static_cast<QAXBaseUnknown*>(new QAXCatalogAddLibrary);
  return S_OK;
}
