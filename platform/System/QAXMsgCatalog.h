// Message catalogs: texts by key from "msg/<catalog>.msg" under the resource directories
// (QAXResourcePath.h). A file holds one entry per line, Key = "text"; (key characters
// [A-Za-z0-9_.], blanks around "=" free); lines starting with "//" and blank lines are ignored;
// in the text \" \\ \n \t are escapes and nothing else is special. A malformed line is skipped
// and traced on "QAXMsgCatalog"; a key defined twice takes the later text. Each catalog is read
// once, on first use, until Reset.
#pragma once

#include "QAXString.h"
#include "QAXSysTypes.h"
#include "QAXUnicodeString.h"

class QAXListValQAXUnicodeString;

class QAXMsgCatalog {
public:
  // The key's text with /p1 ... /p9 replaced by the parameters (a missing one gives an empty
  // text). A missing catalog or key gives iDefault, with the parameters put in too.
  static QAXUnicodeString BuildMessage(const QAXString& iCatalog, const QAXString& iKey,
                                       const QAXUnicodeString* iParams, int iCount,
                                       const QAXUnicodeString& iDefault = "");
  static QAXUnicodeString BuildMessage(const QAXString& iCatalog, const QAXString& iKey,
                                       const QAXListValQAXUnicodeString& iParams,
                                       const QAXUnicodeString& iDefault = "");

  // S_OK when the catalog's file exists and was read; E_FAIL otherwise.
  static HRESULT LoadMsgCatalog(const char* iName);

  // Drops every catalog read so far; the next use reads the files again.
  static void Reset();

  // /p1 ... /p9 of iText replaced by iParams[0] ... iParams[8] in one pass.
  static QAXUnicodeString PutParameters(const QAXUnicodeString& iText,
                                        const QAXUnicodeString* iParams, int iCount);
};
