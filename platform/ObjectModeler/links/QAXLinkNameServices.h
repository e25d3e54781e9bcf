// Link names and their parts as octet sequences. Each is a field list: a 4-octet magic, then for
// each of its fields a 4-octet big-endian length and the field's octets.
//   link name "QLN1": N1 target ("o" the whole document, "F<id>" a feature, "C<id>" a
//                     container), N2 container name or "", N3 storage tag ("FILE" for files,
//                     "ORVNLR4" for the vault, "GenericLocate" for a generic name), N4 hint;
//   hint "QHN1":      H1 hint kind ("DOCID"), H2 document identifier, H3 the target document's
//                     identity (its UUID, "" when unknown), H4 "";
//   docid "QDI1":     D1 environment, D2 document type, D3 identifier text (file path, part
//                     number), D4 database part ("" for files).
// Every split inverts its assemble exactly; a split fails (E_FAIL, outputs untouched) on a wrong
// magic, a length running past the end, octets left over, or another number of fields.
#pragma once

#include <string>

#include "QAXSysTypes.h"
#include "_SEQUENCE_octet.h"

class QAXBaseUnknown;
class QAXDocument;

HRESULT QAXSplitName_B(const _SEQUENCE_octet& iName, _SEQUENCE_octet& oN1, _SEQUENCE_octet& oN2,
                       _SEQUENCE_octet& oN3, _SEQUENCE_octet& oN4);
// E_FAIL (oName untouched) when the storage tag N3 is empty.
HRESULT QAXAssembleName_B(const _SEQUENCE_octet& iN1, const _SEQUENCE_octet& iN2,
                          const _SEQUENCE_octet& iN3, const _SEQUENCE_octet& iN4,
                          _SEQUENCE_octet& oName);

HRESULT QAXSplitHint_B(const _SEQUENCE_octet& iHint, _SEQUENCE_octet& oH1, _SEQUENCE_octet& oH2,
                       _SEQUENCE_octet& oH3, _SEQUENCE_octet& oH4);
HRESULT QAXAssembleHint_B(const _SEQUENCE_octet& iH1, const _SEQUENCE_octet& iH2,
                          const _SEQUENCE_octet& iH3, const _SEQUENCE_octet& iH4,
                          _SEQUENCE_octet& oHint);
// The five-part view of a hint: p1 = H1, p2 = D3, p3 = D4, p4 = D1, p5 = D2.
HRESULT QAXSplitNewHint_B(const _SEQUENCE_octet& iHint, _SEQUENCE_octet& oP1, _SEQUENCE_octet& oP2,
                          _SEQUENCE_octet& oP3, _SEQUENCE_octet& oP4, _SEQUENCE_octet& oP5);

HRESULT QAXSplitDocIdSequence(const _SEQUENCE_octet& iDocId, _SEQUENCE_octet& oD1,
                              _SEQUENCE_octet& oD2, _SEQUENCE_octet& oD3, _SEQUENCE_octet& oD4);
HRESULT QAXAssembleDocIdSequence(const _SEQUENCE_octet& iD1, const _SEQUENCE_octet& iD2,
                                 const _SEQUENCE_octet& iD3, const _SEQUENCE_octet& iD4,
                                 _SEQUENCE_octet& oDocId);

namespace qax::links {

_SEQUENCE_octet Octets(const std::string& iText);
std::string Text(const _SEQUENCE_octet& iOctets);

// A link name taken apart down to its document identifier.
struct ParsedName {
  std::string target, container, storage, hintKind;
  std::string environment, type, identifier, databasePart;
  std::string uuid;
};
// False when any level is malformed.
bool Parse(const _SEQUENCE_octet& iName, ParsedName& oParsed);
// The link name of a target in a document of that environment, type and identifier.
_SEQUENCE_octet Make(const std::string& iTarget, const std::string& iContainer,
                     const std::string& iEnvironment, const std::string& iType,
                     const std::string& iIdentifier, const std::string& iDatabasePart = "",
                     const std::string& iUuid = "");
// The link name of an object of a document: "File", the document's type, its absolute storage
// name (empty when never saved) and its UUID.
_SEQUENCE_octet MakeInDocument(QAXDocument* iDocument, const std::string& iTarget,
                               const std::string& iContainer);
// The storage tag of an environment: "FILE", "ORVNLR4", else "GenericLocate".
std::string StorageTag(const std::string& iEnvironment);

// The object N1 (and N2) name in a loaded document: the document itself for "o", else what the
// content driver finds. One reference; null when there is none.
QAXBaseUnknown* ResolveTarget(QAXDocument* iDocument, const _SEQUENCE_octet& iN1,
                              const _SEQUENCE_octet& iN2);

} // namespace qax::links
