// The text a description shows for its pointed document, from the identifier it made: shared by
// the description and by walks that already hold the identifier.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXUnicodeString.h"

class QAXIDocId;

// What GetObjectDisplayName answers for iResult and iDocId (not released): the printable path of
// a file, the environment's display name of anything else, the "DocumentNotFound" message when
// there is no identifier.
HRESULT QAXCatalogDisplayNameOfDocId(HRESULT iResult, QAXIDocId* iDocId, QAXUnicodeString& oName);
