/*
 * Builds the chapter's menu items afresh at each request, in a fixed order that is also the order
 * on screen. One entry depends on the chapter: the resolve command, added when DisplayResolveItem
 * finds an end chapter with a resolvable description. The chain member owns the items, and the
 * caller gets only a pointer to the first.
 */
#include "QAXJomChapterContextualSubMenu.h"

#include "QAXCatalogInternalServices.h"
#include "QAXCmdStarter.h"
#include "QAXCommandHeader.h"
#include "QAXICatalogChapter.h"
#include "QAXMsgCatalog.h"
#include "TIE_QAXIContextualSubMenu.h"

QAXKelvoryClass(QAXJomChapterContextualSubMenu, 2, QAXBaseUnknown, "QAXCatalogChapter");
QAXImplementTIE(QAXIContextualSubMenu, QAXJomChapterContextualSubMenu, 7);

QAXJomChapterContextualSubMenu::QAXJomChapterContextualSubMenu() = default;

QAXJomChapterContextualSubMenu::~QAXJomChapterContextualSubMenu() = default;

QAXCmdAccess* QAXJomChapterContextualSubMenu::GetContextualSubMenu() {
  // Must come first: the Add calls append, so without it a second request would show the entries
  // twice. Items handed out by the previous request lose the chain's reference here.
  _chain.Release();
  QAXICatalogChapter_var chapter(GetImpl());
  _chain.AddStarter("ChapterEdit");
  // When the object gives no chapter, DisplayResolveItem answers 0 for the null pointer and the
  // entry is left out.
  if (DisplayResolveItem(static_cast<QAXICatalogChapter*>(chapter)))
    _chain.AddStarter("QAXJomOnResolveHdr");
  _chain.AddSeparator("Separator1");
  _chain.AddStarter("KeywordEdit");
  _chain.AddSeparator("Separator2");
  QAXCmdStarter* reorder = _chain.AddStarter("ReorderChildren");
  // The host's reordering command gets the catalog's title for it, at every request.
  if (QAXCommandHeader* header = reorder->GetHeader(1))
    header->SetTitle(QAXMsgCatalog::BuildMessage(
        "QAXCATALOGCmdHeader", "QAXCATALOGCmdHeader.ReorderChildren.Title", nullptr, 0, ""));
  _chain.AddStarter("ReorderKeywords");
  _chain.AddStarter("ReorderDescriptions");
  _chain.AddSeparator("Separator3");
  _chain.AddStarter("KeywordFrom");
  _chain.AddSeparator("Separator4");
  _chain.AddStarter("ResetDescriptions");
  _chain.AddStarter("ResetALL");
  _chain.AddStarter("ReSynchronizeQueries");
  return _chain.First();
}
