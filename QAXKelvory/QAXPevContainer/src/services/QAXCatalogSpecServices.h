// Reading of catalog query texts. The catalog writes a query as items testing one keyword of x,
// each (x."K"OPV) or (x."K".Search("T")>=0), joined by connectors such as " AND " or " OR ";
// these services scan that shape back without evaluating the text. Text before the first item is
// skipped, text after the last one ignored; a value ends at its first ")" and a keyword at its
// first quote, since the shape has no escape.
#pragma once

#include "QAXKelvoryExport.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXUnicodeString.h"

class ExportedByQAXKelvory QAXCatalogSpecServices {
public:
  // oText: every item as "(" keyword operator value ")" (a text search shows "*=", a quoted value
  // loses its quotes), with the connectors as found between items. S_OK when that text is not
  // empty; E_FAIL, oText "", for an empty or malformed query.
  static HRESULT ConvertQueryText(const QAXUnicodeString& iQuery, QAXUnicodeString& oText);

  // Empties the four lists, then gives one keyword, value and operator per item and one connector
  // per gap between items. The operators "==", "<>", ">=" and "<=" are read whole, ">" and "<"
  // alone. E_FAIL for an empty or malformed query; the lists then keep the items read before the
  // fault.
  static HRESULT ParseQuery(QAXUnicodeString iQuery, QAXListValQAXUnicodeString& oKeywords,
                            QAXListValQAXUnicodeString& oValues,
                            QAXListValQAXUnicodeString& oOperators,
                            QAXListValQAXUnicodeString& oConnectors);
};
