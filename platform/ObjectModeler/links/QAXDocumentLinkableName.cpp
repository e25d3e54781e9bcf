/*
 * Converts between whole-document link names, document identifiers and file paths. The field
 * layout itself is left to the link name services: this code picks the fields to pack, and reads
 * them back from a parsed name.
 */
#include "QAXDocumentLinkableName.h"

#include "QAXDocId.h"
#include "QAXDocumentTypes.h"
#include "QAXLinkNameServices.h"

using qax::links::Octets;

_SEQUENCE_octet GetDocumentLinkableName(const QAXUnicodeString& iName,
                                        const QAXUnicodeString& iExtension) {
  const QAXUnicodeString file = iName + QAXUnicodeString(".") + iExtension;
  // Name "a" with extension "part" gives type "part" and the absolute path of "a.part"; no UUID is
  // recorded.
  return qax::links::Make("o", "", "File", iExtension.ToUTF8(), qax::docs::AbsolutePath(file));
}

HRESULT GetDocumentLinkableName(QAXIDocId* iDocId, _SEQUENCE_octet& oName) {
  if (!iDocId)
    return E_FAIL;
  // An identifier with another implementation than QAXDocId is taken as a "File" one with an empty
  // database part.
  auto* id = dynamic_cast<QAXDocId*>(iDocId->GetImpl());
  const std::string env = id ? id->EnvironmentName() : "File";
  const std::string db = id ? id->DatabasePart() : "";
  oName =
      qax::links::Make("o", "", env, iDocId->GetType().Str(), iDocId->GetIdentifier().ToUTF8(), db);
  return S_OK;
}

QAXUnicodeString GetFileFromName_B(const _SEQUENCE_octet& iName) {
  qax::links::ParsedName p;
  // A feature target such as "F12" is refused even when its document is a file.
  if (!qax::links::Parse(iName, p) || p.target != "o" || p.environment != "File")
    return QAXUnicodeString();
  return QAXUnicodeString(p.identifier.c_str());
}

_SEQUENCE_octet QAXCreateSequenceFromDocId(QAXIDocId* iDocId) {
  _SEQUENCE_octet out;
  if (!iDocId)
    return out;
  auto* id = dynamic_cast<QAXDocId*>(iDocId->GetImpl());
  const std::string env = id ? id->EnvironmentName() : "File";
  const std::string db = id ? id->DatabasePart() : "";
  QAXAssembleDocIdSequence(Octets(env), Octets(iDocId->GetType().Str()),
                           Octets(iDocId->GetIdentifier().ToUTF8()), Octets(db), out);
  return out;
}

_SEQUENCE_octet QAXGetDocIdId() {
  return Octets("DOCID");
}

HRESULT QAXCreateDocIdFromNameB(const _SEQUENCE_octet& iLinkName, QAXIDocId*& oDocId) {
  oDocId = nullptr;
  qax::links::ParsedName p;
  if (!qax::links::Parse(iLinkName, p))
    return E_FAIL;
  // Any target is accepted here; only the document fields are kept, so the target, container and
  // UUID are dropped.
  oDocId =
      new QAXDocId(p.environment, p.type, QAXUnicodeString(p.identifier.c_str()), p.databasePart);
  return S_OK;
}
