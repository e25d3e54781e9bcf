// Chapters reached as the host reaches them: the library loaded, a fresh session and private
// directory per test, a new "catalog" document whose catalog container the library initialised,
// chapters made as features of the catalog model with their default values, and the chapter
// interface asked for through the dictionary.
// The description features answer QAXICatalogDescription through the library's own extension.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "KelvoryCatalogFixture.h"
#include "QAXIAlias.h"
#include "QAXICatalogKeywordFactory.h"
#include "QAXIFepParm.h"
#include "QAXIFepType.h"
#include "QAXIFepUnit.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXListValQAXICatalogKeyword_var.h"
#include "QAXOsmSUHandler.h"

namespace kelvory::test::chapterkw {

// The display names of a chapter's keywords, in list order.
inline std::vector<std::string> DisplayNames(QAXICatalogChapter& iChapter) {
  std::vector<std::string> names;
  QAXListValQAXICatalogKeyword_var* keywords = nullptr;
  EXPECT_EQ(iChapter.ListKeywords(keywords), S_OK);
  std::unique_ptr<QAXListValQAXICatalogKeyword_var> owned(keywords);
  for (int i = 1; keywords && i <= keywords->Size(); ++i) {
    QAXICatalogKeyword* keyword = (*keywords)[i];
    names.push_back(keyword ? Text(keyword->GetDisplayName()) : "<null>");
  }
  return names;
}

class ChapterKeywordsTest : public CatalogTest {
protected:
  void BeforeDocument() override {
    _chapterIID = FindLibraryIID("IID_QAXICatalogChapter");
    _keywordIID = FindLibraryIID("IID_QAXICatalogKeyword");
    _factoryIID = FindLibraryIID("IID_QAXICatalogKeywordFactory");
    ASSERT_TRUE(_chapterIID && _keywordIID && _factoryIID);
  }
  // The container's keyword factory too.
  void TakeDocument(QAXDocument* iDocument) override {
    ASSERT_NO_FATAL_FAILURE(CatalogTest::TakeDocument(iDocument));
    _keywordFactory = Ask<QAXICatalogKeywordFactory>(_container.get(), *_factoryIID);
    ASSERT_TRUE(_keywordFactory);
  }
  void DropDocument() override {
    _keywordFactory.reset();
    CatalogTest::DropDocument();
  }

  Ref<QAXISpecObject> Make(const char* iStartUp, const std::string& iName) {
    QAXOsmSUHandler handler(iStartUp, "", QAXUnicodeString("QAXCatalogModel.feat"), 1);
    QAXISpecObject_var made;
    EXPECT_EQ(handler.Instanciate(made, QAXBaseUnknown_var(_container.get()),
                                  QAXUnicodeString(iName.c_str())),
              S_OK)
        << iStartUp;
    QAXISpecObject* feature = made;
    if (feature)
      feature->AddRef();
    return Ref<QAXISpecObject>(feature);
  }

  // A chapter feature with its default values; iVersion < 0 leaves "Version" unvalued.
  Ref<QAXICatalogChapter> MakeChapter(const std::string& iName, int iVersion = 7) {
    Ref<QAXISpecObject> feature = Make("QAXCatalogChapter", "QAXSU_" + iName);
    Ref<QAXISpecObject> values = Make("QAXCatalogDescription", iName);
    if (!feature || !values)
      return nullptr;
    if (iVersion >= 0)
      SetInteger(values.get(), "Version", iVersion);
    SetFeature(feature.get(), "DefaultValues", values.get());
    return Chapter(feature.get());
  }

  Ref<QAXICatalogChapter> Chapter(QAXBaseUnknown* iFeature) {
    return Ask<QAXICatalogChapter>(iFeature, *_chapterIID);
  }

  Ref<QAXICatalogChapter> FindChapter(const std::string& iName) {
    Ref<QAXIContainer> container = Ask<QAXIContainer>(_container.get(), IID_QAXIContainer);
    void* found = nullptr;
    if (container)
      container->FindMember(QAXUnicodeString(("QAXSU_" + iName).c_str()), *_chapterIID, &found);
    return Ref<QAXICatalogChapter>(static_cast<QAXICatalogChapter*>(found));
  }

  Ref<QAXICatalogKeyword> Add(QAXICatalogChapter& iChapter, const char* iName,
                              const char* iTypeName) {
    QAXICatalogKeyword* keyword = nullptr;
    EXPECT_EQ(iChapter.AddKeyword(QAXUnicodeString(iName), QAXUnicodeString(iTypeName), keyword),
              S_OK)
        << iName;
    return Ref<QAXICatalogKeyword>(keyword);
  }

  Ref<QAXICatalogKeyword> Find(QAXICatalogChapter& iChapter, const char* iName) {
    QAXICatalogKeyword* keyword = nullptr;
    iChapter.FindKeyword(QAXUnicodeString(iName), keyword);
    return Ref<QAXICatalogKeyword>(keyword);
  }

  int LiteralCount() {
    Ref<QAXIContainer> container = Ask<QAXIContainer>(_container.get(), IID_QAXIContainer);
    std::unique_ptr<QAXListValQAXBaseUnknown_var> literals(
        container ? container->ListMembers("QAXIFepParm") : nullptr);
    return literals ? literals->Size() : -1;
  }

  const IID* _chapterIID = nullptr;
  const IID* _keywordIID = nullptr;
  const IID* _factoryIID = nullptr;
  Ref<QAXICatalogKeywordFactory> _keywordFactory;
};

} // namespace kelvory::test::chapterkw
