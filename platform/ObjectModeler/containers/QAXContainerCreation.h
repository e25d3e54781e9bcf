// Making the containers of a document. A document has at most one root container; applicative
// containers take their name as late type (then their type, then "QAXContainer"). Every container
// made is a member of the document's compound container.
#pragma once

#include "QAXSysTypes.h"

class QAXBaseUnknown;
class QAXDocument;

// The document's root container queried for the interface by name (one reference): made when the
// document has none; the existing one when name and type match; null otherwise, and for an
// unknown type or interface.
QAXBaseUnknown* QAXIACreateRootContainer(QAXDocument* iDocument, const char* iName,
                                         const char* iInterfaceName, const char* iType);

// A new applicative container queried for iIID into *oContainer (one reference). E_FAIL (and
// null) when a container of that name exists, the type is unknown or the interface missing. The
// user identifier is not kept.
HRESULT QAXCreateApplicativeContainer(QAXDocument* iDocument, const char* iName, const IID& iIID,
                                      const char* iType, const char* iUserId, void** oContainer);

// 1 exactly when the document's file declares an applicative container of that name that could
// not be made (its type is unknown); 0 otherwise.
int QAXOmbCheckIfApplicativeContainerExistsAndIsLoaded(QAXDocument* iDocument, const char* iName);

// Marks a container ready; no other effect. S_OK.
HRESULT QAXOmbPerformAfterContainerCreation(QAXBaseUnknown* iContainer);
