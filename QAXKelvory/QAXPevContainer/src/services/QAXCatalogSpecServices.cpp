/*
 * Splits a catalog query into keyword, operator and value per item, plus the connector text
 * between items. ScanQueryItems makes one left-to-right pass and hands each piece to two
 * callbacks; ConvertQueryText uses them to build display text, ParseQuery to fill parallel lists.
 * The two differ only in the OperatorReading they pass. An empty text would scan as S_OK with no
 * items, so both callers reject it first.
 */
#include "QAXCatalogSpecServices.h"

#include <algorithm>

namespace {

struct QueryItem {
  QAXUnicodeString keyword;
  QAXUnicodeString op;
  QAXUnicodeString value;
};

enum class OperatorReading {
  TwoCharacters, // the display text keeps what stands between keyword and value, as it always did
  WholeOperators // a one-character comparison does not swallow the first character of its value
};

// Gives how many characters at iPos form the operator. With WholeOperators, ">5" matches no
// two-character operator but starts with '>', so it counts 1 and the value is "5"; TwoCharacters
// takes ">5" as operator and leaves the value empty, which reads the same once joined. Anything
// unrecognised counts 2.
int OperatorLength(const QAXUnicodeString& iText, int iPos, OperatorReading iReading) {
  if (iReading == OperatorReading::TwoCharacters)
    return 2;
  const QAXUnicodeString two = iText.SubString(iPos, 2);
  for (const char* whole : {"==", "<>", ">=", "<="})
    if (two == QAXUnicodeString(whole))
      return 2;
  if (!two.IsEmpty() && (two[0] == '>' || two[0] == '<'))
    return 1;
  return 2;
}

// Hands every item and every gap between items to the callbacks, in text order. E_FAIL at the
// first malformed item, after what came before it was handed over.
template <class OnItem, class OnGap>
HRESULT ScanQueryItems(const QAXUnicodeString& iText, OperatorReading iReading, OnItem&& iOnItem,
                       OnGap&& iOnGap) {
  // In (x."Name"==5) AND (x."B"==6) the first start is 1, the keyword runs from 4 to the quote at
  // 8, the operator sits at 9, the value at 11 and its ")" at 12. Scanning resumes at 13; the next
  // item starts at 19, so the gap is 19 - 1 - 13 = 5 characters, " AND ".
  const QAXUnicodeString itemStart("x.\"");
  const QAXUnicodeString quote("\"");
  const QAXUnicodeString searchMark(".Search");
  const QAXUnicodeString valueEnd(")");
  const int length = iText.GetLengthInChar();
  int pos = 0;
  while (pos < length) {
    const int start = iText.SearchSubString(itemStart, pos);
    if (start < 0)
      return E_FAIL;
    const int keywordStart = start + itemStart.GetLengthInChar();
    const int keywordEnd = iText.SearchSubString(quote, keywordStart);
    if (keywordEnd < 0)
      return E_FAIL;
    QueryItem item;
    item.keyword = iText.SubString(keywordStart, keywordEnd - keywordStart);
    pos = keywordEnd + 1;

    const bool search = iText.SubString(pos, searchMark.GetLengthInChar()).Compare(searchMark) !=
                        QAXUnicodeString::Different;
    int valueStart = 0;
    if (search) {
      item.op = "*=";
      valueStart = pos + searchMark.GetLengthInChar() + 1; // past ".Search("
    } else {
      const int opLength = OperatorLength(iText, pos, iReading);
      item.op = iText.SubString(pos, opLength);
      valueStart = pos + opLength;
    }
    const int close = iText.SearchSubString(valueEnd, valueStart);
    if (close < 0)
      return E_FAIL;
    // A ")" was found at or after valueStart, so this index lies inside the text.
    const bool quoted = iText[valueStart] == '"';
    // Both quotes are dropped: for "ab" the ")" stands 4 past valueStart, giving 4 - 2 = 2
    // characters. The max covers a lone quote, where the count would be -1.
    if (quoted)
      item.value = iText.SubString(valueStart + 1, std::max(0, close - valueStart - 2));
    else
      item.value = iText.SubString(valueStart, close - valueStart);
    // A quoted search ends with ")>=0)".
    pos = search && quoted ? close + 5 : close + 1;
    iOnItem(item);

    if (pos < length) {
      const int next = iText.SearchSubString(itemStart, pos);
      // Trailing text ends the scan with S_OK; going round the loop again would turn it into
      // E_FAIL.
      if (next < 0)
        break;
      // The bracket that opens the next item is not part of the connector.
      iOnGap(iText.SubString(pos, std::max(0, next - 1 - pos)));
      pos = next;
    }
  }
  return S_OK;
}

} // namespace

HRESULT QAXCatalogSpecServices::ConvertQueryText(const QAXUnicodeString& iQuery,
                                                 QAXUnicodeString& oText) {
  const QAXUnicodeString query(iQuery); // oText may be the query itself
  oText = QAXUnicodeString();
  if (query.IsEmpty())
    return E_FAIL;
  // Built aside, so a query that fails halfway leaves oText empty instead of partly filled.
  QAXUnicodeString built;
  HRESULT hr = ScanQueryItems(
      query, OperatorReading::TwoCharacters,
      [&](const QueryItem& iItem) {
        // A text search such as (x."A".Search("ab")>=0) comes out as (A*=ab).
        built +=
            QAXUnicodeString("(") + iItem.keyword + iItem.op + iItem.value + QAXUnicodeString(")");
      },
      [&](const QAXUnicodeString& iConnector) { built += iConnector; });
  if (FAILED(hr))
    return E_FAIL;
  oText = built;
  return oText.IsEmpty() ? E_FAIL : S_OK;
}

HRESULT QAXCatalogSpecServices::ParseQuery(QAXUnicodeString iQuery,
                                           QAXListValQAXUnicodeString& oKeywords,
                                           QAXListValQAXUnicodeString& oValues,
                                           QAXListValQAXUnicodeString& oOperators,
                                           QAXListValQAXUnicodeString& oConnectors) {
  oKeywords.RemoveAll();
  oValues.RemoveAll();
  oOperators.RemoveAll();
  oConnectors.RemoveAll();
  if (iQuery.IsEmpty())
    return E_FAIL;
  HRESULT hr = ScanQueryItems(
      iQuery, OperatorReading::WholeOperators,
      [&](const QueryItem& iItem) {
        // The three appends go together, so the same position in each list describes the same
        // item. (x."A">5) AND (x."B"=="c") gives keywords A, B; values 5, c; operators >, ==; and
        // the single connector " AND ". A connector is added before the item after it is read, so
        // a fault in that item leaves the connector in its list.
        oKeywords.Append(iItem.keyword);
        oValues.Append(iItem.value);
        oOperators.Append(iItem.op);
      },
      [&](const QAXUnicodeString& iConnector) { oConnectors.Append(iConnector); });
  if (FAILED(hr))
    return E_FAIL;
  return oKeywords.Size() == oValues.Size() && oKeywords.Size() == oOperators.Size() ? S_OK
                                                                                     : E_FAIL;
}
