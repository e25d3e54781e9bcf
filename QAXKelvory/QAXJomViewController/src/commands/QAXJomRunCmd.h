// Run commands through which the catalog's views and model act on one description. A class of
// static entry points only: it is never constructed.
#pragma once

#include "QAXICatalogDescription.h"
#include "QAXIFepParm.h"
#include "QAXKelvoryExport.h"
#include "QAXSysTypes.h"
#include "QAXUnicodeString.h"

class QAXICatalogBrowser;
class QAXICatalogLink;

class ExportedByQAXKelvory QAXJomRunCmd {
public:
  // Instantiates what the link's description points to, through the first handler
  // (QAXICatalogInstantiation) that succeeds without declining: the current workbench's
  // "<name>_init" object, the current workshop's "<name>_init" object, then by the pointed kind
  // (a pointed description is followed one step and the link re-pointed to it; a document goes to
  // "<document type>_ForCatalog"; anything else to the pointed object itself). S_OK when a handler
  // instantiated the link. E_FAIL at once, nothing reported, for a null link or one without
  // description; otherwise E_FAIL after one message of "QAXJomError" ("ObjectNotFound" when
  // nothing is pointed, else "NoInstanciation"). iBrowser may be null; iLinkMode and iFlag are
  // passed on unchanged; no reference to the link is kept.
  static HRESULT RunInstantiateLink(const QAXICatalogLink* iLink,
                                    const QAXICatalogBrowser* iBrowser, int iLinkMode, int iFlag);

  // Names the literal after the keyword and gives it the description's value text of that
  // keyword, or unsets it when the description has no text for it. E_FAIL for a null literal or
  // description, else S_OK: afterwards the literal holds a value exactly when the description had
  // a value text that the literal's type accepts.
  static HRESULT ValuateLiteralWithDescription(QAXIFepParm_var& ioLiteral,
                                               const QAXUnicodeString& iKeyword,
                                               const QAXICatalogDescription_var& iDescription);

private:
  QAXJomRunCmd() = delete;
  ~QAXJomRunCmd() = delete;
};
