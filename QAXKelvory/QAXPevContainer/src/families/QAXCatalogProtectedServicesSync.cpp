// Synchronisation of whole chapters with a report of one row per description.
#include <memory>

#include "QAXCatalogComponentKind.h"
#include "QAXCatalogFamilyCodes.h"
#include "QAXCatalogProtectedServices.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterPrivate.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogDescriptionPrivate.h"
#include "QAXDocument.h"
#include "QAXIExternalLinks.h"
#include "QAXILinkableObject.h"
#include "QAXISynchronize.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXListValQAXICatalogChapter_var.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXMsgCatalog.h"
#include "QAXPevPntdChapterExceptExtListFiller.h"
#include "QAXPevPntdChapterListFiller.h"
#include "QAXSysAssert.h"

namespace {

// Every report word shares one message prefix: the suffix "KO" asks for the key ending in
// "SyncReport.KO". iDefault goes along as the default text.
QAXUnicodeString Word(const char* iSuffix, const char* iDefault) {
  return QAXMsgCatalog::BuildMessage(
      "QAXJomCommands", QAXString("QAXJomCommands.Definition.SyncChapters.SyncReport.") + iSuffix,
      nullptr, 0, QAXUnicodeString(iDefault));
}

// Made once per SynchronizeChapter call and passed down, so the messages are not looked up again
// for each row.
struct ReportWords {
  QAXUnicodeString sync = Word("Sync", "Sync");
  QAXUnicodeString ok = Word("OK", "Succes");
  QAXUnicodeString ko = Word("KO", "Failed");
  QAXUnicodeString family = Word("PF", "PartFamily");
  QAXUnicodeString member = Word("PFI", "PartFamilyInstances");
  QAXUnicodeString component = Word("Comp", "Component");
  QAXUnicodeString feature = Word("Feat", "Feature");
  QAXUnicodeString errMsg = Word("ErrMsg1", "ErrMsg1");
};

// Null when the object is not linkable. The pointer is not released here or by the callers, who
// use it only for comparing and for asking for interfaces.
QAXDocument* DocumentOf(QAXBaseUnknown* iObject) {
  QAXILinkableObject_var linkable(iObject);
  return !!linkable ? linkable->GetDocument() : nullptr;
}

// Synchronises the object when it answers 0; ioResult takes each call's result.
// oState is the state read (-1 when the query failed).
HRESULT SynchronizeIfNeeded(QAXISynchronize& iObject, int& oState, HRESULT& ioResult) {
  oState = -1;
  ioResult = iObject.IsSynchronized(oState);
  // Set again because a failed query may have written to the state; -1 then reliably means "not
  // known" to the caller.
  if (FAILED(ioResult))
    oState = -1;
  // Also returns S_OK when the query failed. That failure shows only in oState and ioResult, so
  // the return value speaks for the Synchronize call alone.
  if (oState != 0)
    return S_OK;
  ioResult = iObject.Synchronize();
  return ioResult;
}

// The feature kind is tested first and wins over the family type. A description whose kind and
// family type both cannot be read is reported as a component.
QAXUnicodeString KindWord(QAXICatalogDescription& iDescription, const ReportWords& iWords) {
  COMPONENT_KINDOF kind = COMPONENT_UNSET;
  if (SUCCEEDED(iDescription.KindOf(kind)) && kind == COMPONENT_FEATURE)
    return iWords.feature;
  QAXICatalogDescriptionPrivate_var priv(static_cast<QAXBaseUnknown*>(&iDescription));
  int type = -1;
  if (!!priv && SUCCEEDED(priv->GetFamilyType(type))) {
    if (type == FamilyReference)
      return iWords.family;
    if (type == FamilyInstance)
      return iWords.member;
  }
  return iWords.component;
}

// Families first, then the descriptions that are no sub-chapter links; ioResult takes the listing
// results.
void AppendDescriptionsOf(QAXICatalogChapter& iChapter, QAXListValQAXICatalogDescription_var& ioAll,
                          HRESULT& ioResult) {
  QAXICatalogChapterPrivate_var priv(static_cast<QAXBaseUnknown*>(&iChapter));
  if (!!priv) {
    QAXListValQAXBaseUnknown_var* families = nullptr;
    // This result is overwritten by the ListDescriptions call below, so a failed family listing
    // does not reach the caller once the descriptions are listed.
    ioResult = priv->ListFamilies(families);
    std::unique_ptr<QAXListValQAXBaseUnknown_var> owned(families);
    for (int i = 1; families && i <= families->Size(); i++)
      ioAll.Append(QAXICatalogDescription_var((*families)[i]));
  }
  QAXListValQAXICatalogDescription_var* descriptions = nullptr;
  ioResult = iChapter.ListDescriptions(descriptions);
  std::unique_ptr<QAXListValQAXICatalogDescription_var> owned(descriptions);
  for (int i = 1; descriptions && i <= descriptions->Size(); i++) {
    QAXICatalogDescription_var description = (*descriptions)[i];
    // Links to sub-chapters get no row of their own; GetRecListOfChapters is what follows them,
    // and the chapters it collects are listed in their turn.
    if (!!description && !description->IsObjectASubchapter())
      ioAll.Append(description);
  }
}

// The six lists of the report, one row per description.
struct ReportRows {
  // References to the caller's own lists: rows are added behind whatever the lists already hold,
  // and nothing is emptied here.
  QAXListValQAXUnicodeString& chapterNames;
  QAXListValQAXUnicodeString& descriptionNames;
  QAXListValQAXUnicodeString& kinds;
  QAXListValQAXUnicodeString& pointedNames;
  QAXListValQAXUnicodeString& statuses;
  QAXListValQAXUnicodeString& messages;
};

// Synchronises one description when it needs it and appends its row; ioResult takes the calls'
// results.
void SynchronizeRow(QAXICatalogDescription& iDescription, const ReportWords& iWords,
                    ReportRows& ioRows, HRESULT& ioResult) {
  QAXISynchronize_var sync(&iDescription);
  // Leaves before any of the six lists is touched, so a description that cannot be synchronised
  // has no row and the lists stay equally long.
  if (!sync)
    return;
  int state = -1;
  const HRESULT done = SynchronizeIfNeeded(*sync, state, ioResult);
  // A failed state query is reported as a failure, and nothing is synchronised.
  const bool failed = state == -1 || FAILED(done);
  // State 0 with a successful Synchronize gives the OK word, as the description was out of date
  // and has been updated. Any other state read gives the Sync word, as nothing had to be done.
  // State -1 or a failed Synchronize gives the KO word.
  ioRows.statuses.Append(failed ? iWords.ko : (state == 0 ? iWords.ok : iWords.sync));
  ioRows.messages.Append(failed ? iWords.errMsg : QAXUnicodeString());

  // A description in no chapter still gets its row: an empty chapter name keeps the six lists
  // aligned.
  QAXICatalogChapter* owner = nullptr;
  QAXUnicodeString chapterName;
  if (SUCCEEDED(iDescription.GetChapter(owner)) && owner) {
    chapterName = owner->GetName();
    owner->Release();
  }
  ioRows.chapterNames.Append(chapterName);
  QAXUnicodeString name;
  // The result is not tested: a name that cannot be read is still appended, so that the row keeps
  // its place in all six lists. The same holds for the pointed-object name.
  iDescription.GetName(name);
  ioRows.descriptionNames.Append(name);
  ioRows.kinds.Append(KindWord(iDescription, iWords));
  QAXUnicodeString pointed;
  iDescription.GetObjectName(pointed);
  ioRows.pointedNames.Append(pointed);
}

// Synchronises what the document's external links point to, but the feature descriptions of
// other documents; ioResult takes the calls' results.
void SynchronizeExternalLinks(QAXDocument* iDocument, HRESULT& ioResult) {
  // A document without this interface leaves the list empty, and the loop below does nothing.
  QAXIExternalLinks_var links(static_cast<QAXBaseUnknown*>(iDocument));
  QAXListValQAXBaseUnknown_var linked;
  if (!!links)
    links->ListExternalLinks(linked);
  for (int i = 1; i <= linked.Size(); i++) {
    QAXICatalogDescription_var description(linked[i]);
    if (!!description) {
      COMPONENT_KINDOF kind = COMPONENT_UNSET;
      if (SUCCEEDED(description->KindOf(kind)) && kind == COMPONENT_FEATURE &&
          DocumentOf(description) != iDocument)
        continue; // a feature description of another document is its own document's business
    }
    // Linked objects that are no description are synchronised too, if they offer the interface.
    // None of them gets a report row; only the result shows what happened.
    QAXISynchronize_var sync(linked[i]);
    int state = -1;
    if (!!sync)
      SynchronizeIfNeeded(*sync, state, ioResult);
  }
}

} // namespace

HRESULT QAXCatalogProtectedServices::SynchronizeChapter(
    QAXListValQAXICatalogChapter_var& iChapters, unsigned char& iAllDocuments,
    QAXListValQAXUnicodeString& oChapterNames, QAXListValQAXUnicodeString& oDescriptionNames,
    QAXListValQAXUnicodeString& oKinds, QAXListValQAXUnicodeString& oPointedNames,
    QAXListValQAXUnicodeString& oStatuses, QAXListValQAXUnicodeString& oMessages) {
  const ReportWords words;
  HRESULT hr = E_FAIL;
  if (iChapters.Size() == 0)
    return E_FAIL;

  // Starts as a copy of the given chapters, so their descriptions come first in the report and
  // those of the sub-chapters follow.
  QAXListValQAXICatalogChapter_var chapters(iChapters);
  for (int i = 1; i <= iChapters.Size(); i++) {
    QAXICatalogChapter_var chapter = iChapters[i];
    QAXDocument* document = !!chapter ? DocumentOf(chapter) : nullptr;
    if (!document)
      QAXFatalError("AssertionFailed:pInitialDoc", __FILE__, __LINE__);
    QAXListValQAXICatalogChapter_var reached;
    // The two branches differ only in the visitor. The second is also given the chapter's
    // document, which it needs to leave out sub-chapters stored elsewhere.
    if (iAllDocuments) {
      QAXPevPntdChapterListFiller filler(reached);
      hr = GetRecListOfChapters(*chapter, filler);
    } else {
      QAXPevPntdChapterExceptExtListFiller filler(reached, *document);
      hr = GetRecListOfChapters(*chapter, filler);
    }
    // Appended whatever the walk returned, so a walk that stopped early still contributes the
    // chapters it had collected.
    chapters.Append(reached);
  }

  QAXListValQAXICatalogDescription_var descriptions;
  // All descriptions are gathered before the first one is synchronised, so the listing is complete
  // before any synchronisation can change a chapter.
  for (int i = 1; i <= chapters.Size(); i++)
    if (!!chapters[i])
      AppendDescriptionsOf(*chapters[i], descriptions, hr);

  ReportRows rows{oChapterNames, oDescriptionNames, oKinds, oPointedNames, oStatuses, oMessages};
  for (int i = 1; i <= descriptions.Size(); i++)
    if (!!descriptions[i])
      SynchronizeRow(*descriptions[i], words, rows, hr);
  // Runs after the rows, so its last call decides the returned result if there was one. The loop
  // over the given chapters has already checked that the first one has a document.
  if (iAllDocuments)
    SynchronizeExternalLinks(DocumentOf(iChapters[1]), hr);
  return hr;
}
