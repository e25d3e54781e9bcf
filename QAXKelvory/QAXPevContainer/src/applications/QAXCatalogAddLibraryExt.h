// The maker of the catalog's knowledge library: an extension without data of the late type
// "QAXCatalogAddLibrary", which the knowledge platform makes by that name, answering
// QAXICreateInstance through a TIE adapter. CreateInstance hands out a new QAXCatalogAddLibrary
// with one reference for the caller, S_OK (E_INVALIDARG, nothing made, for a null oInstance).
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"

class QAXCatalogAddLibraryExt : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  QAXCatalogAddLibraryExt();

  HRESULT CreateInstance(void** oInstance);

protected:
  ~QAXCatalogAddLibraryExt() override;
};
