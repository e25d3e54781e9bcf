// The NewFrom copies made when a description is prepared for instantiation: the copy of a
// pointed document with the documents its type's NewFrom extension takes along, and the copy of
// a family member's reference part that gets the member's design-table row.
#pragma once

#include "QAXSysTypes.h"
#include "QAXUnicodeString.h"

class QAXDocument;
class QAXICatalogDescription;

// The copy of the document the description points to (oDocument: the first new document).
// S_FALSE, with the message "AlreadyLoaded", when the copy gave no document; E_FAIL for a
// description without document identifier or when the copy fails. The description's stored
// link name is the same afterwards.
HRESULT NewFromCopy(QAXICatalogDescription& iDescription, QAXDocument*& oDocument,
                    QAXUnicodeString& oMessage);

// The copy of the member's reference part, configured from the row of iPartNumber, its design
// table taken out and its storage name made from the PartName cell or the part number, unique
// among the session's documents. E_FAIL with a message on failure; no new document then stays
// in the session. The family's links are the same afterwards.
HRESULT NewFromResolution(QAXICatalogDescription* iMember, const QAXUnicodeString& iPartNumber,
                          QAXDocument*& oDocument, QAXUnicodeString& oMessage);
