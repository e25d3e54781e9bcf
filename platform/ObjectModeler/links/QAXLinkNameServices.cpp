/*
 * Packs and unpacks link names, which nest three levels deep: a document identifier sits inside a
 * hint, and the hint inside the name. One Assemble and one Split serve all three levels, told
 * apart only by their magic. Make builds a name from the inside out and Parse opens it from the
 * outside in. ResolveTarget then uses the first two name fields to find the object in a loaded
 * document.
 */
#include "QAXLinkNameServices.h"

#include <array>

#include "QAXDocContentDriver.h"
#include "QAXDocument.h"
#include "QAXDocumentTypes.h"

namespace {

using Fields = std::array<const _SEQUENCE_octet*, 4>;
using Outputs = std::array<_SEQUENCE_octet*, 4>;

// Most significant octet first: 300 is written as 0, 0, 1, 44.
void PutLength(std::vector<unsigned char>& ioOut, uint32_t iLength) {
  for (int shift = 24; shift >= 0; shift -= 8)
    ioOut.push_back((unsigned char)((iLength >> shift) & 0xFF));
}

// An empty field still takes its 4 length octets, so four empty fields give 20 octets in all. The
// field "F12" becomes 0, 0, 0, 3 and then its three characters.
void Assemble(const char* iMagic, const Fields& iFields, _SEQUENCE_octet& oOut) {
  std::vector<unsigned char> out(iMagic, iMagic + 4);
  for (const _SEQUENCE_octet* f : iFields) {
    PutLength(out, f->length());
    out.insert(out.end(), f->get_buffer(), f->get_buffer() + f->length());
  }
  // Written only once the whole sequence is built, so the output may be one of the input fields.
  oOut = _SEQUENCE_octet(out.data(), (unsigned int)out.size());
}

bool Split(const _SEQUENCE_octet& iIn, const char* iMagic, const Outputs& oFields) {
  const unsigned char* p = iIn.get_buffer();
  const size_t n = iIn.length();
  if (n < 4 || !iIn.StartsWith(iMagic, 4))
    return false;
  std::array<_SEQUENCE_octet, 4> parts;
  size_t at = 4;
  for (_SEQUENCE_octet& part : parts) {
    // The position never passes n, so this unsigned subtraction cannot wrap.
    if (n - at < 4)
      return false;
    // Each octet is widened before the shift; as a plain int, an octet of 128 or more shifted by
    // 24 would not fit.
    uint32_t len = (uint32_t(p[at]) << 24) | (uint32_t(p[at + 1]) << 16) |
                   (uint32_t(p[at + 2]) << 8) | uint32_t(p[at + 3]);
    at += 4;
    // Compared with the octets left rather than by adding to the position, so a huge length cannot
    // overflow the test.
    if (len > n - at)
      return false;
    part = _SEQUENCE_octet(p + at, len);
    at += len;
  }
  if (at != n)
    return false;
  // Outputs are filled only after the last check, which leaves them untouched on failure.
  for (int i = 0; i < 4; ++i)
    *oFields[i] = parts[i];
  return true;
}

} // namespace

HRESULT QAXSplitName_B(const _SEQUENCE_octet& iName, _SEQUENCE_octet& oN1, _SEQUENCE_octet& oN2,
                       _SEQUENCE_octet& oN3, _SEQUENCE_octet& oN4) {
  return Split(iName, "QLN1", {&oN1, &oN2, &oN3, &oN4}) ? S_OK : E_FAIL;
}

HRESULT QAXAssembleName_B(const _SEQUENCE_octet& iN1, const _SEQUENCE_octet& iN2,
                          const _SEQUENCE_octet& iN3, const _SEQUENCE_octet& iN4,
                          _SEQUENCE_octet& oName) {
  if (iN3.IsEmpty())
    return E_FAIL;
  Assemble("QLN1", {&iN1, &iN2, &iN3, &iN4}, oName);
  return S_OK;
}

HRESULT QAXSplitHint_B(const _SEQUENCE_octet& iHint, _SEQUENCE_octet& oH1, _SEQUENCE_octet& oH2,
                       _SEQUENCE_octet& oH3, _SEQUENCE_octet& oH4) {
  return Split(iHint, "QHN1", {&oH1, &oH2, &oH3, &oH4}) ? S_OK : E_FAIL;
}

HRESULT QAXAssembleHint_B(const _SEQUENCE_octet& iH1, const _SEQUENCE_octet& iH2,
                          const _SEQUENCE_octet& iH3, const _SEQUENCE_octet& iH4,
                          _SEQUENCE_octet& oHint) {
  Assemble("QHN1", {&iH1, &iH2, &iH3, &iH4}, oHint);
  return S_OK;
}

HRESULT QAXSplitNewHint_B(const _SEQUENCE_octet& iHint, _SEQUENCE_octet& oP1, _SEQUENCE_octet& oP2,
                          _SEQUENCE_octet& oP3, _SEQUENCE_octet& oP4, _SEQUENCE_octet& oP5) {
  _SEQUENCE_octet h1, h2, h3, h4, d1, d2, d3, d4;
  // Both levels are split into locals first, so a bad docid inside a good hint changes no output.
  // H3 and H4 have no place in this view and are dropped.
  if (FAILED(QAXSplitHint_B(iHint, h1, h2, h3, h4)) ||
      FAILED(QAXSplitDocIdSequence(h2, d1, d2, d3, d4)))
    return E_FAIL;
  oP1 = h1;
  oP2 = d3;
  oP3 = d4;
  oP4 = d1;
  oP5 = d2;
  return S_OK;
}

HRESULT QAXSplitDocIdSequence(const _SEQUENCE_octet& iDocId, _SEQUENCE_octet& oD1,
                              _SEQUENCE_octet& oD2, _SEQUENCE_octet& oD3, _SEQUENCE_octet& oD4) {
  return Split(iDocId, "QDI1", {&oD1, &oD2, &oD3, &oD4}) ? S_OK : E_FAIL;
}

HRESULT QAXAssembleDocIdSequence(const _SEQUENCE_octet& iD1, const _SEQUENCE_octet& iD2,
                                 const _SEQUENCE_octet& iD3, const _SEQUENCE_octet& iD4,
                                 _SEQUENCE_octet& oDocId) {
  Assemble("QDI1", {&iD1, &iD2, &iD3, &iD4}, oDocId);
  return S_OK;
}

namespace qax::links {

_SEQUENCE_octet Octets(const std::string& iText) {
  return _SEQUENCE_octet(iText.data(), (unsigned int)iText.size());
}

std::string Text(const _SEQUENCE_octet& iOctets) {
  return std::string(reinterpret_cast<const char*>(iOctets.get_buffer()), iOctets.length());
}

bool Parse(const _SEQUENCE_octet& iName, ParsedName& oParsed) {
  _SEQUENCE_octet n1, n2, n3, n4, h1, h2, h3, h4, d1, d2, d3, d4;
  // The order matters: each split reads a field filled by the one before, and the first failure
  // skips the rest.
  if (FAILED(QAXSplitName_B(iName, n1, n2, n3, n4)) || FAILED(QAXSplitHint_B(n4, h1, h2, h3, h4)) ||
      FAILED(QAXSplitDocIdSequence(h2, d1, d2, d3, d4)))
    return false;
  // Positional, so this list must follow the field order of ParsedName; the UUID comes from H3 but
  // is declared last, and H4 is not kept.
  oParsed = {Text(n1), Text(n2), Text(n3), Text(h1), Text(d1),
             Text(d2), Text(d3), Text(d4), Text(h3)};
  return true;
}

std::string StorageTag(const std::string& iEnvironment) {
  if (iEnvironment == "File")
    return "FILE";
  if (iEnvironment == "ORVANE5")
    return "ORVNLR4";
  return "GenericLocate";
}

_SEQUENCE_octet Make(const std::string& iTarget, const std::string& iContainer,
                     const std::string& iEnvironment, const std::string& iType,
                     const std::string& iIdentifier, const std::string& iDatabasePart,
                     const std::string& iUuid) {
  _SEQUENCE_octet docid, hint, name;
  QAXAssembleDocIdSequence(Octets(iEnvironment), Octets(iType), Octets(iIdentifier),
                           Octets(iDatabasePart), docid);
  QAXAssembleHint_B(Octets("DOCID"), docid, Octets(iUuid), _SEQUENCE_octet(), hint);
  // The assemble results need no check: only an empty storage tag can fail, and StorageTag has no
  // empty answer.
  QAXAssembleName_B(Octets(iTarget), Octets(iContainer), Octets(StorageTag(iEnvironment)), hint,
                    name);
  return name;
}

_SEQUENCE_octet MakeInDocument(QAXDocument* iDocument, const std::string& iTarget,
                               const std::string& iContainer) {
  // The document must not be null. One never saved gets an empty identifier, and FindLoadedTarget
  // then matches it by the UUID passed below.
  const std::string path = iDocument->StorageName().IsEmpty()
                               ? std::string()
                               : qax::docs::AbsolutePath(iDocument->StorageName());
  return Make(iTarget, iContainer, "File", iDocument->GetType().Str(), path, "",
              iDocument->GetUuid());
}

QAXBaseUnknown* ResolveTarget(QAXDocument* iDocument, const _SEQUENCE_octet& iN1,
                              const _SEQUENCE_octet& iN2) {
  if (!iDocument || iDocument->IsDead())
    return nullptr;
  const std::string target = Text(iN1);
  if (target == "o") {
    // The caller releases whatever it gets, so the document needs a reference of its own here.
    iDocument->AddRef();
    return iDocument;
  }
  QAXDocContentDriver* driver = QAXDocContentDriver::Get();
  // Without a content driver, only whole-document links resolve.
  return driver ? driver->FindObject(iDocument, target, Text(iN2)) : nullptr;
}

} // namespace qax::links
