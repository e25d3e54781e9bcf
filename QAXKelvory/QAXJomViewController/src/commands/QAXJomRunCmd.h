// Run commands through which the catalog's views and model act on one description. A class of
// static entry points only: it is never constructed. Unless said otherwise an entry point does
// its work and answers S_OK whatever happens, a null description included.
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
  // Puts a copy of the description on the clipboard in "QAXDescriptionFormat", through the
  // cut-and-paste interface of its catalog's container.
  static HRESULT RunCopyDescription(const QAXICatalogDescription_var& iDescription);
  // Removes the description from its chapter after its delete model events (the description's,
  // then the chapter's), and redraws the chapter. A sub-chapter it points to, in the same
  // container, goes with it only while no other description points to that chapter and the
  // chapter is neither the description's own chapter nor one above it.
  static HRESULT RunDeleteDescription(const QAXICatalogDescription_var& iDescription);
  // Start commands of the catalog command library "QAXJomCommands": "QAXJomChapterKeyword" and
  // "QAXJomEditChapter" on the implementation of the chapter holding the description (nothing
  // without chapter); "QAXJomEditChapter" on the description itself; "QAXJomOnResolveHdr" on the
  // description's implementation.
  static HRESULT RunEditChapterKeywords(const QAXICatalogDescription_var& iDescription);
  static HRESULT RunEditCurrentChapter(const QAXICatalogDescription_var& iDescription);
  static HRESULT RunEditReferencedChapter(const QAXICatalogDescription_var& iDescription);
  static HRESULT RunResolveDescription(const QAXICatalogDescription_var& iDescription);
  // Starts "QAXJomDescriptionLoad" with the load mode: a pointer to an integer holding it that
  // stays valid for the process (the command may read it whenever it runs), or null for mode 0.
  // The description is not handed over: the command reads the current selection.
  static HRESULT RunOpenEditorFromDescription(const QAXICatalogDescription_var& iDescription,
                                              int iLoadMode);
  // Opens the publishing-path dialog on "<document identifier>|<aliases of the UI-active path
  // from its third element down, joined by "/">|<alias of the pointed object>"; a part that
  // finds nothing is empty.
  static HRESULT RunPublishCatalogObject(const QAXICatalogDescription_var& iDescription);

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
  // The description's value of the keyword from the literal: unset when the literal holds none,
  // else through the setter of the literal's type (integer, string, boolean, or real for every
  // other type). E_FAIL for a null handle or a literal without type; else the setter's result.
  static HRESULT ValuateDescriptionWithLiteral(QAXICatalogDescription_var& ioDescription,
                                               const QAXUnicodeString& iKeyword,
                                               const QAXIFepParm_var& iLiteral);

private:
  QAXJomRunCmd() = delete;
  ~QAXJomRunCmd() = delete;
};
