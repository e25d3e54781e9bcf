/*
 * Takes the link name apart in three nested layers (name, hint, document identifier), swaps the
 * identifier's last part and reassembles from the inside out. A failed split, check or assembly
 * returns before the output is assigned.
 */
#include "QAXPevExplodedLinkName.h"

#include <cstring>

#include "QAXLinkNameServices.h"
#include "QAXUnicodeString.h"

namespace {
const char* const VaultStorageTag = "ORVNLR4";
const char* const RelationalLocator = "<DBMS><rdb>";
const char* const CommonDatabasePart = "<DBMS><rdb><ORVCOMMON>ORVCOMMON";
} // namespace

HRESULT QAXPevRewriteExplodedLinkName(const _SEQUENCE_octet& iLinkName,
                                      _SEQUENCE_octet& oLinkName) {
  if (iLinkName.IsEmpty())
    return E_FAIL;
  _SEQUENCE_octet n1, n2, n3, n4;
  if (FAILED(QAXSplitName_B(iLinkName, n1, n2, n3, n4)))
    return E_FAIL;
  _SEQUENCE_octet h1, h2, h3, h4;
  if (FAILED(QAXSplitHint_B(n4, h1, h2, h3, h4)))
    return E_FAIL;
  const int tagLength = int(std::strlen(VaultStorageTag));
  // Equal length plus a matching prefix amounts to an exact comparison with the tag.
  if (n3.length() != unsigned(tagLength) || !n3.StartsWith(VaultStorageTag, tagLength))
    return E_FAIL;
  _SEQUENCE_octet d1, d2, d3, d4;
  if (FAILED(QAXSplitDocIdSequence(h2, d1, d2, d3, d4)))
    return E_FAIL;
  const int locatorLength = int(std::strlen(RelationalLocator));
  // The locator has 11 characters, so a database part that is just the locator passes; 10 or fewer
  // are refused before the prefix is compared.
  if (d4.length() <= 10 || !d4.StartsWith(RelationalLocator, locatorLength))
    return E_FAIL;

  QAXUnicodeString databasePart(CommonDatabasePart);
  databasePart.Append(SequenceToUnicode(n1));
  const _SEQUENCE_octet newD4 = UnicodeToSequence(databasePart);

  _SEQUENCE_octet docId, hint, linkName;
  if (FAILED(QAXAssembleDocIdSequence(d1, d2, d3, newD4, docId)) ||
      FAILED(QAXAssembleHint_B(h1, docId, h3, h4, hint)) ||
      FAILED(QAXAssembleName_B(n1, n2, n3, hint, linkName)))
    return E_FAIL;
  oLinkName = linkName;
  return S_OK;
}
