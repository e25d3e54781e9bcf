// Helpers that fill part, shape and product documents (tests, the demo, the host's "part"
// command). Objects handed out carry one reference for the caller; null on failure.
#pragma once

#include "QAXString.h"
#include "QAXUnicodeString.h"

class QAXDocument;
class QAXIDesignTable;
class QAXIFepParm;
class QAXISpecObject;

class QAXPartServices {
public:
  // A parameter of the part named iName, valuated from iValueText unless it is empty.
  // iTypeName: "Integer", "Real", "Boolean", "String" (or the dictionary's "IntegerType" ...),
  // or a magnitude ("Length" ...). Null, nothing added, for a document without part, an unknown
  // type or a text the type refuses.
  static QAXIFepParm* AddParameter(QAXDocument* iDocument, const QAXString& iTypeName,
                                   const QAXUnicodeString& iName,
                                   const QAXUnicodeString& iValueText);
  // A design table on the sheet file, made by the part container's relation factory and
  // appended to the part's relations; each column named like a parameter of the part is
  // associated with it. Its name is the file's name without extension. Null, nothing added, for
  // a document without part or a file that gives no sheet.
  static QAXIDesignTable* AddDesignTable(QAXDocument* iDocument, const QAXUnicodeString& iSheetPath,
                                         int iSheetCode);
  // Appends the shape document to the part's "Shapes". E_FAIL when either has no part.
  static HRESULT AddShape(QAXDocument* iPart, QAXDocument* iShape);
  // A knowledge template named iName in the document's root container.
  static QAXISpecObject* AddTemplate(QAXDocument* iDocument, const QAXUnicodeString& iName);
};
