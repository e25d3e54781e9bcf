// Link names of whole documents, and the document identifier a link name carries.
#pragma once

#include "QAXSysTypes.h"
#include "QAXUnicodeString.h"
#include "_SEQUENCE_octet.h"

class QAXIDocId;

// The whole-document link of the file iName + "." + iExtension ("o", "", "FILE", the hint of its
// "File" identifier; the type is the extension).
_SEQUENCE_octet GetDocumentLinkableName(const QAXUnicodeString& iName,
                                        const QAXUnicodeString& iExtension);
// The same from an identifier. E_FAIL (oName untouched) for a null identifier.
HRESULT GetDocumentLinkableName(QAXIDocId* iDocId, _SEQUENCE_octet& oName);

// The identifier path of a whole-document link; "" for any other link name.
QAXUnicodeString GetFileFromName_B(const _SEQUENCE_octet& iName);

// The docid sequence of an identifier (empty for null).
_SEQUENCE_octet QAXCreateSequenceFromDocId(QAXIDocId* iDocId);
// The hint kind tag "DOCID".
_SEQUENCE_octet QAXGetDocIdId();

// A new identifier (one reference) from the document part of a link name. E_FAIL (oDocId null)
// when the name cannot be split.
HRESULT QAXCreateDocIdFromNameB(const _SEQUENCE_octet& iLinkName, QAXIDocId*& oDocId);
