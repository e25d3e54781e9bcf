// Chapters with descriptions and persistent queries, reached as the host reaches them (the
// keyword tests' fixture: library loaded, fresh session, a new "catalog" document; descriptions
// answer through the library's own extension). The persistent-query extension comes later: a
// stand-in answers QAXICatalogPersistentQuery for query features while a test holds StandInQueries;
// its stored results are the owning chapter's descriptions made from the query's "DefaultValues".
//
// Members of the chapter extension that have no interface are called through their symbols.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ChapterKeywordsFixture.h"
#include "QAXFillDictionary.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogPersistentQuery.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXListValQAXICatalogPersistentQuery_var.h"
#include "QAXSpecDUAServices.h"

namespace kelvory::test::chaptercontents {

using namespace kelvory::test::chapterkw;

class StandInQueries {
public:
  StandInQueries();
  ~StandInQueries();
  StandInQueries(const StandInQueries&) = delete;
  StandInQueries& operator=(const StandInQueries&) = delete;

private:
  std::unique_ptr<QAXFillDictionary> _row;
};

class ChapterContentsTest : public ChapterKeywordsTest {
protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ChapterKeywordsTest::SetUp());
    _descriptionIID = FindLibraryIID("IID_QAXICatalogDescription");
    _queryIID = FindLibraryIID("IID_QAXICatalogPersistentQuery");
    ASSERT_TRUE(_descriptionIID && _queryIID);
  }

  Ref<QAXICatalogDescription> AddDescription(QAXICatalogChapter& iChapter,
                                             const char* iName = nullptr) {
    QAXICatalogDescription* description = nullptr;
    EXPECT_EQ(iChapter.AddDescription(description, nullptr), S_OK);
    if (description && iName)
      SetString(description, "Name", iName);
    return Ref<QAXICatalogDescription>(description);
  }

  static int Count(QAXICatalogChapter& iChapter) {
    int count = -1;
    EXPECT_EQ(iChapter.GetNumberOfDescriptions(count), S_OK);
    return count;
  }

  // The feature names of "Descriptions", in order.
  static std::vector<std::string> Listed(QAXBaseUnknown* iChapter) {
    std::vector<std::string> names;
    for (const Ref<QAXISpecObject>& feature : FeaturesOf(iChapter, "Descriptions"))
      names.push_back(feature ? Text(feature->GetName()) : "<null>");
    return names;
  }

  static Ref<QAXISpecObject> ReferenceOf(QAXBaseUnknown* iFeature) {
    Ref<QAXISpecObject> feature = Ask<QAXISpecObject>(iFeature, IID_QAXISpecObject);
    return Ref<QAXISpecObject>(feature ? QAXSpecDUAServices::GetReference(feature.get()) : nullptr);
  }

  // A query feature of the chapter with its own default values (an instance of the chapter's),
  // listed in "PersistentQueryRUV7", and iResults stored results appended to "Descriptions".
  Ref<QAXISpecObject> MakeStoredQuery(QAXICatalogChapter& iChapter, int iResults) {
    Ref<QAXISpecObject> query = Make("QAXCatalogPersistentQuery", "");
    Ref<QAXISpecObject> values = SingleFeature(&iChapter, "DefaultValues");
    if (!query || !values)
      return nullptr;
    Ref<QAXISpecObject> own(values->Instanciate(QAXUnicodeString(""), _container.get()));
    SetFeature(query.get(), "DefaultValues", own.get());
    SetFeature(&iChapter, "PersistentQueryRUV7", query.get());
    for (int i = 0; i < iResults; ++i) {
      Ref<QAXISpecObject> result(own->Instanciate(QAXUnicodeString(""), _container.get()));
      SetFeature(&iChapter, "Descriptions", result.get());
    }
    SetInteger(&iChapter, "numberOfDescriptions", Count(iChapter) + iResults);
    return query;
  }

  // QAXCatalogChapterExt members by symbol; the chapter pointer is the extension object.
  HRESULT IsNameUsed(QAXICatalogChapter& iChapter, const char* iName, QAXBaseUnknown* iExcept,
                     unsigned char& oUsed) {
    using Fn = HRESULT(void*, const QAXUnicodeString&, const QAXBaseUnknown*, unsigned char&);
    auto* fn = LibraryFunction<Fn>("_ZN20QAXCatalogChapterExt21IsDescriptionNameUsedERK16QAXUnicode"
                                   "StringPK14QAXBaseUnknownRh");
    return fn ? fn(&iChapter, QAXUnicodeString(iName), iExcept, oUsed) : E_NOTIMPL;
  }
  bool NameUsed(QAXICatalogChapter& iChapter, const char* iName,
                QAXBaseUnknown* iExcept = nullptr) {
    unsigned char used = 0xAA;
    EXPECT_EQ(IsNameUsed(iChapter, iName, iExcept, used), S_OK) << iName;
    return used == 1;
  }
  void NoteRenamed(QAXICatalogChapter& iChapter, QAXBaseUnknown* iDescription, const char* iOld,
                   const char* iNew) {
    using Fn = void(void*, const QAXBaseUnknown*, const QAXUnicodeString&, const QAXUnicodeString&);
    auto* fn = LibraryFunction<Fn>("_ZN20QAXCatalogChapterExt22NoteDescriptionRenamedEPK14QAXBase"
                                   "UnknownRK16QAXUnicodeStringS5_");
    if (fn)
      fn(&iChapter, iDescription, QAXUnicodeString(iOld), QAXUnicodeString(iNew));
  }
  void DropNames(QAXICatalogChapter& iChapter) {
    auto* fn = LibraryFunction<void(void*)>("_ZN20QAXCatalogChapterExt20DropDescriptionNamesEv");
    ASSERT_NE(fn, nullptr);
    fn(&iChapter);
  }
  void ResetCache(QAXICatalogChapter& iChapter) {
    auto* fn = LibraryFunction<HRESULT(QAXICatalogChapter*&)>(
        "_Z24ResetChapterKeywordCacheRP18QAXICatalogChapter");
    QAXICatalogChapter* chapter = &iChapter;
    if (fn) {
      EXPECT_EQ(fn(chapter), S_OK);
    }
  }
  HRESULT IsIntermediate(QAXBaseUnknown* iChapter) {
    auto* fn = LibraryFunction<HRESULT(QAXBaseUnknown*)>(
        "_Z28IsIntermediateChapterFeatureP14QAXBaseUnknown");
    return fn ? fn(iChapter) : E_NOTIMPL;
  }
  HRESULT SetIntermediate(QAXBaseUnknown* iChapter) {
    auto* fn = LibraryFunction<HRESULT(QAXBaseUnknown*)>(
        "_Z29SetIntermediateChapterFeatureP14QAXBaseUnknown");
    return fn ? fn(iChapter) : E_NOTIMPL;
  }

  const IID* _descriptionIID = nullptr;
  const IID* _queryIID = nullptr;
};

} // namespace kelvory::test::chaptercontents
