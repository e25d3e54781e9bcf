// Free services of the feature modeler.
#pragma once

#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXISpecObject.h"

// S_OK for a start-up of a feature catalog, E_FAIL for any other feature (or null).
HRESULT QAXSpecIsAStartUp(QAXISpecObject* iFeature);
// S_OK when the start-up (of a feature: its start-up) belongs to a feature catalog; E_FAIL for
// the start-up of a feature made outside any catalog.
HRESULT QAXSpecIsInCatalog(QAXISpecObject* iStartUp);
// The first member of the container answering the interface (one reference), or null.
QAXBaseUnknown* QAXSpecGetFirstObject(QAXBaseUnknown* iContainer, const char* iInterfaceName);
// S_OK: a value of the feature's own; S_FALSE: none of its own; E_FAIL: bad arguments.
HRESULT QAXSpecIsLocalValue(QAXISpecAttrAccess* iAccess, QAXISpecAttrKey* iKey);
HRESULT QAXSpecIsLocalValue(QAXISpecAttrAccess* iAccess, const char* iName);
// Forgets the link's cached binding and keeps its link name. S_OK; E_FAIL for bad arguments.
HRESULT ResetExternal(QAXISpecAttrAccess* iAccess, QAXISpecAttrKey* iKey, int iMode = 0);
// 1 when the feature catalog is open in the feature container (container condition of the
// parameter factories).
int QAXSpecContainerHasCatalog(QAXBaseUnknown* iContainer, const char* iCatalogName);
