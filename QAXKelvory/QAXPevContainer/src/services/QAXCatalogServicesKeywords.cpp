// The keywords of the end chapters below a chapter, and the father of a chapter.
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "QAXCatalogServices.h"
#include "QAXCatalogServicesChapterWalk.h"
#include "QAXEnvironment.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogKeyword.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecObject.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXListValQAXICatalogKeyword_var.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXSysAssert.h"

// The returned list belongs to the caller. A keyword and its chapter's name are appended together,
// so a family list that came in empty matches the keywords index by index. The family list is
// created even when the answer is null, which happens for a null chapter, a failed walk or a
// chapter whose keywords cannot be listed.
QAXListValQAXICatalogKeyword_var*
ListKeywordsOfSubChapters(const QAXICatalogChapter* iChapter,
                          QAXListValQAXUnicodeString*& ioFamilyNames, unsigned long iMode) {
  auto keywords = std::make_unique<QAXListValQAXICatalogKeyword_var>();
  if (!ioFamilyNames)
    ioFamilyNames = new QAXListValQAXUnicodeString;
  if (!iChapter)
    return nullptr;
  // The walk only reads the chapter.
  std::vector<QAXICatalogChapter_var> endChapters;
  // With true, an end chapter that has descriptions of its own is collected and the chapters below
  // it are visited as well.
  QAXCatalogServicesChapterWalk walk(true);
  if (FAILED(walk.Run(const_cast<QAXICatalogChapter*>(iChapter), endChapters)))
    return nullptr;

  // The variable only has to exist; its value is not looked at.
  const bool keepEqualNames = QAXGetEnv("MULTILEVEL_ATTRIBUTES") != nullptr;
  const bool visibleOnly = (iMode & 1) != 0;
  std::unordered_set<QAXUnicodeString> displayNames;
  // A chapter reached along several paths lists the same keywords each time.
  std::unordered_map<QAXBaseUnknown*, std::unique_ptr<QAXListValQAXICatalogKeyword_var>> listed;
  for (const QAXICatalogChapter_var& handle : endChapters) {
    QAXICatalogChapter* chapter = handle;
    // The slot is empty the first time an implementation is met and is filled below. Later
    // occurrences of the same chapter reuse that list.
    std::unique_ptr<QAXListValQAXICatalogKeyword_var>& own = listed[chapter->GetImpl()];
    if (!own) {
      QAXListValQAXICatalogKeyword_var* made = nullptr;
      const HRESULT hr = chapter->ListKeywords(made);
      own.reset(made);
      if (FAILED(hr) || !made)
        return nullptr;
    }
    const QAXUnicodeString family = chapter->GetName();
    for (int i = 1; i <= own->Size(); ++i) {
      QAXICatalogKeyword_var kwd = (*own)[i];
      // The check's text is the one reported: kept as written.
      // clang-format off
      if (!QAXCheck(kwd!=NULL_var))
        continue;
      // clang-format on
      QAXICatalogKeyword* keyword = kwd;
      const QAXUnicodeString displayName = keyword->GetDisplayName();
      // A name is recorded only once its keyword is listed. If visible ones alone are wanted and a
      // hidden "Mass" comes before a visible "Mass", the hidden one is skipped without blocking
      // the visible one.
      if (!keepEqualNames && displayNames.count(displayName))
        continue;
      if (visibleOnly && keyword->IsHidden())
        continue;
      displayNames.insert(displayName);
      keywords->Append(kwd);
      ioFamilyNames->Append(family);
    }
  }
  return keywords.release();
}

namespace {

// The first element of a list of objects handed out by a pointing query, or null; the list is
// deleted.
QAXBaseUnknown_var FirstOf(QAXListValQAXBaseUnknown_var* iList) {
  // Taking ownership first deletes the list on both returns; the element is copied into the
  // returned handle before that happens.
  std::unique_ptr<QAXListValQAXBaseUnknown_var> owned(iList);
  if (!iList || iList->Size() < 1)
    return NULL_var;
  return (*iList)[1];
}

} // namespace

// Climbs in two hops against the direction of the links: from the chapter to the description that
// points at it, then to the chapter that holds this description in "Descriptions". Only the first
// pointing object counts at each hop. On success oFather carries a reference the caller must
// release.
HRESULT FindFatherChapter(QAXICatalogChapter* iChapter, QAXICatalogChapter*& oFather) {
  if (!iChapter)
    return E_FAIL;
  QAXISpecAttrAccess_var chapterAccess(iChapter);
  if (!chapterAccess)
    return E_FAIL;
  QAXISpecAttrAccess* access = chapterAccess;
  QAXBaseUnknown_var pointing = FirstOf(access->ListPointingObjects(IID_QAXISpecObject));
  QAXBaseUnknown* first = pointing;
  QAXICatalogDescription* description = nullptr;
  if (!first || first->QueryInterface(IID_QAXICatalogDescription, (void**)&description) != S_OK ||
      !description)
    return E_FAIL;
  QAXISpecAttrAccess_var descriptionAccess(description);
  description->Release();
  if (!descriptionAccess)
    return E_FAIL;
  access = descriptionAccess;
  QAXBaseUnknown_var holder =
      FirstOf(access->ListPointingObjects(IID_QAXICatalogChapter, "Descriptions"));
  QAXBaseUnknown* chapter = holder;
  if (!chapter)
    return E_FAIL;
  return chapter->QueryInterface(IID_QAXICatalogChapter, (void**)&oFather);
}
