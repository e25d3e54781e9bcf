// Applications that customise catalogs. A chapter's dictionary type names its application; "None"
// is the standard catalog. Any other name is used as a late type: a transient object of that late
// type gives the application's dictionary (display name, icon name) and its catalog object. No
// library is loaded for a name: only applications already registered answer.
//
// GetApplicationInfo: "None" (exactly) gives the standard catalog's message text and "I_Catalog",
// S_OK; any other name the dictionary's two names and the result of asking for the dictionary
// (a failure leaves both outputs as they were).
// GetApplicationList: a new list, owned by the caller: "None", then every late type that answers
// QAXILoxApplicationDictionary, in registration order.
// GetApplicationObject: the catalog object of the chapter's application (of the description's
// chapter), with one reference for the caller; E_FAIL for a null argument, a description without
// chapter, or a chapter without dictionary type; otherwise the result of asking for the object.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXKelvoryExport.h"
#include "QAXUnicodeString.h"

class QAXICatalogChapter;
class QAXICatalogDescription;
class QAXILoxApplicationCatalog;
class QAXListValQAXUnicodeString;

class ExportedByQAXKelvory QAXCatalogApplicationServices {
public:
  QAXCatalogApplicationServices() = delete;

  static HRESULT GetApplicationInfo(const QAXUnicodeString& iApplicationName,
                                    QAXUnicodeString& oDisplayName, QAXUnicodeString& oIconName);
  static QAXListValQAXUnicodeString* GetApplicationList();
  static HRESULT GetApplicationObject(QAXICatalogChapter* iChapter,
                                      QAXILoxApplicationCatalog*& oApplication);
  static HRESULT GetApplicationObject(QAXICatalogDescription* iDescription,
                                      QAXILoxApplicationCatalog*& oApplication);
};
