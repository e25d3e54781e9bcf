// Features of the catalog model made from the start-ups, the catalog version and file names.
#include "QAXCatalogServicesInternal.h"
#include "QAXCatalogVersion.h"
#include "QAXOsmSUHandler.h"

// The returned reference is oFeature itself, not a second handle, so the call can be used directly
// in an expression.
QAXISpecObject_var& InstantiateStartUp(QAXISpecObject_var& oFeature,
                                       const QAXBaseUnknown_var& iContainer, const QAXString& iType,
                                       const QAXUnicodeString& iName) {
  oFeature = NULL_var;
  if (!iContainer)
    return oFeature;
  QAXOsmSUHandler handler(iType, "", QAXUnicodeString("QAXCatalogModel.feat"), 1);
  // The handler works on oFeature directly, so it is nulled again on failure to keep the promise
  // of a null result.
  if (FAILED(handler.Instanciate(oFeature, iContainer, iName)))
    oFeature = NULL_var;
  return oFeature;
}

int GetCurrentCatalogVersion() {
  return QAXCatalogVersion::Current;
}

void ExtractNameAndExtension(const QAXUnicodeString& iFileName, QAXUnicodeString& oName,
                             QAXUnicodeString& oExtension) {
  oName = QAXUnicodeString();
  oExtension = QAXUnicodeString();
  // Scanning from the end finds the last dot first: "a.tar.gz" gives "a.tar" and "gz", and "abc."
  // gives "abc" with an empty extension. Stopping at index 1 leaves ".gz" without a split.
  for (int i = iFileName.GetLengthInChar() - 1; i >= 1; --i) {
    if (iFileName[i] == u'.') {
      oName = iFileName.SubString(0, i);
      oExtension = iFileName.SubString(i + 1, iFileName.GetLengthInChar() - i - 1);
      return;
    }
  }
}
