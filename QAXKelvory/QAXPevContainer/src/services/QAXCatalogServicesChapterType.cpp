// The knowledge type through which queries see a description: "QAXCatalogChapter", one
// attribute per keyword, remade for every query operation.
#include <memory>
#include <unordered_set>

#include "QAXAttributeInfos.h"
#include "QAXCatalogServicesInternal.h"
#include "QAXGlobalFunctions.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogKeyword.h"
#include "QAXIFepType.h"
#include "QAXListValQAXICatalogChapter_var.h"
#include "QAXListValQAXICatalogKeyword_var.h"
#include "QAXParmDictionary.h"

namespace {

const QAXUnicodeString& ChapterTypeName() {
  static const QAXUnicodeString name("QAXCatalogChapter");
  return name;
}

// Appends the chapter's keywords not yet collected; false when they cannot be listed.
bool CollectKeywords(QAXICatalogChapter* iChapter, std::vector<QAXICatalogKeyword_var>& ioKeywords,
                     std::unordered_set<QAXBaseUnknown*>& ioSeen) {
  if (!iChapter)
    return false;
  QAXListValQAXICatalogKeyword_var* listed = nullptr;
  HRESULT hr = iChapter->ListKeywords(listed);
  // Takes ownership before the result is tested, so the list is freed on failure too.
  std::unique_ptr<QAXListValQAXICatalogKeyword_var> owned(listed);
  if (FAILED(hr) || !listed)
    return false;
  for (int i = 1; i <= listed->Size(); ++i) {
    QAXICatalogKeyword* keyword = (*listed)[i];
    if (keyword && ioSeen.insert(keyword->GetImpl()).second)
      ioKeywords.emplace_back(keyword);
  }
  return true;
}

HRESULT MakeType(const std::vector<QAXICatalogKeyword_var>& iKeywords, QAXIType_var& oType) {
  // The attribute list holds bare pointers to these objects, so infos must live until CreateType
  // has returned.
  std::vector<std::unique_ptr<QAXAttributeInfos>> infos;
  QAXListVal<QAXAttributeInfos*> attributes;
  for (const QAXICatalogKeyword_var& keyword : iKeywords) {
    QAXICatalogKeyword* k = keyword;
    QAXIFepType* type = k->GetType();
    QAXUnicodeString name = k->GetDisplayName();
    // The display name serves as both names of the attribute, which is why the callers' keywords
    // should differ in it.
    infos.push_back(std::make_unique<QAXAttributeInfos>(type, name, name, false, false,
                                                        k->IsHidden() == 0, QAXUnicodeString()));
    if (type)
      type->Release();
    attributes.Append(infos.back().get());
  }
  QAXParmDictionary* dictionary = QAXGlobalFunctions::GetTypeDictionary();
  if (!dictionary)
    return E_FAIL;
  QAXIType* previous = nullptr;
  if (SUCCEEDED(dictionary->FindType(ChapterTypeName(), previous)) && previous) {
    // A type of this name left by an earlier call is taken out first, so the new one can be
    // registered under the same name.
    dictionary->RemoveType(previous);
    previous->Release();
  }
  QAXIType* made = nullptr;
  HRESULT hr =
      dictionary->CreateType(ChapterTypeName(), ChapterTypeName(), nullptr, &attributes, made);
  if (SUCCEEDED(hr) && made) {
    hr = dictionary->RegisterType(made, "", 1);
    oType = made;
  }
  // Gives back the creation reference; oType holds its own.
  if (made)
    made->Release();
  return hr;
}

} // namespace

HRESULT CreateChapterType(QAXICatalogChapter* iChapter, QAXIType_var& oType) {
  oType = NULL_var;
  std::vector<QAXICatalogKeyword_var> keywords;
  std::unordered_set<QAXBaseUnknown*> seen;
  // A single chapter must be listable and have at least one keyword, otherwise no type is made and
  // oType stays null.
  if (!CollectKeywords(iChapter, keywords, seen) || keywords.empty())
    return E_FAIL;
  return MakeType(keywords, oType);
}

HRESULT CreateChapterType(const QAXListValQAXICatalogChapter_var& iChapters, QAXIType_var& oType) {
  oType = NULL_var;
  std::vector<QAXICatalogKeyword_var> keywords;
  std::unordered_set<QAXBaseUnknown*> seen;
  // A chapter whose keywords cannot be listed is skipped and the others still count. The shared
  // seen set removes repeats across chapters.
  for (int i = 1; i <= iChapters.Size(); ++i)
    CollectKeywords(iChapters[i], keywords, seen);
  // One attribute per name: the first keyword that bears a display name keeps it.
  std::unordered_set<QAXUnicodeString> names;
  std::vector<QAXICatalogKeyword_var> named;
  for (QAXICatalogKeyword_var& keyword : keywords) {
    QAXICatalogKeyword* k = keyword;
    // Different keywords can share a display name: if two chapters each have their own "Length",
    // the one from the earlier chapter stays and the later one is left out.
    if (names.insert(k->GetDisplayName()).second)
      named.push_back(std::move(keyword));
  }
  return MakeType(named, oType);
}
