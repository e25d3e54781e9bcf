// A description's keyword values, the catalog version, and the lookups of containing chapter,
// containing description and keyword.
#include "PevVisitorsFixture.h"

namespace kelvory::test::pev {
namespace {

// Checks the exported functions that start from a description or a keyword value: the walk over a
// description's values, the catalog version, and the lookups upwards to description and chapter or
// across to the keyword. Successful lookups return a reference that the test releases, while
// failing ones leave a null pointer. Several failures are also recognised by the text of the check
// they log, so those tests depend on the wording of the library's expressions.
class DescriptionWalksTest : public PevVisitorsTest {};

TEST_F(DescriptionWalksTest, KeywordValuesOfADescriptionInOrder) {
  Catalog c = Build();
  Recorder visitor;
  EXPECT_EQ(LibraryFunction<DescWalkFn>(kDescKV)(*AsDescription(c.dv), visitor), S_OK);
  EXPECT_EQ(PointedImpls(visitor.received), Impls({c.kv1, c.kv2}));
  ASSERT_EQ(visitor.received.size(), 2u);
  EXPECT_EQ(visitor.received[0].key, "KeywordsValues");
  EXPECT_EQ(static_cast<QAXISpecObject*>(visitor.received[0].pointing)->GetImpl(), c.dv->GetImpl());
}

TEST_F(DescriptionWalksTest, MissingKeywordValuesAreAnErrorFromVersionSevenOn) {
  // A description of an older catalog: a feature without "KeywordsValues".
  struct Row {
    int version; // 0: no "Version" at all
    HRESULT expected;
    int catalogVersion;
  } rows[] = {{0, S_OK, 5}, {5, S_OK, 5}, {6, S_OK, 6}, {7, E_FAIL, 7}, {8, E_FAIL, 8}};
  // A description without "Version" counts as version 5. Up to version 6 the absent
  // "KeywordsValues" is accepted as an empty walk with S_OK, and from 7 on the same absence gives
  // E_FAIL.
  for (const Row& row : rows) {
    QAXISpecObject* raw = QAXSpecObjServices::CreateFreeFeature(_container, "QAXCatalogDescription",
                                                                QAXUnicodeString("Old"));
    QAXISpecObject_var old(raw);
    raw->Release();
    if (row.version) {
      old->AddAttribute("Version", 28)->Release();
      SetInteger(old, "Version", row.version);
    }
    Recorder visitor;
    EXPECT_EQ(LibraryFunction<VersionFn>(kVersion)(*AsDescription(old)), row.catalogVersion)
        << row.version;
    EXPECT_EQ(LibraryFunction<DescWalkFn>(kDescKV)(*AsDescription(old), visitor), row.expected)
        << row.version;
    // Nothing is submitted in either case, so only the return value separates an old description
    // from a faulty one.
    EXPECT_TRUE(visitor.received.empty());
  }
  EXPECT_EQ(QAXSysCheckLog::Count(), 0);
}

TEST_F(DescriptionWalksTest, VersionOfSomethingElseThanACatalogDescription) {
  // A description object that is not the catalog's description extension.
  auto other = MakeDouble<QAX_var<QAXICatalogDescription>, DescriptionDouble>("other");
  // The version function has no error result to return, so it answers -1 and logs a failed check.
  EXPECT_EQ(LibraryFunction<VersionFn>(kVersion)(*other), -1);
  EXPECT_TRUE(QAXSysCheckLog::Contains(
      "ExpressionCheck:pExt->GetMetaObject()->IsAKindOf(QAXCatalogDescriptionExt::MetaObject())"));
  // It has no feature to walk either.
  Recorder visitor;
  EXPECT_EQ(LibraryFunction<DescWalkFn>(kDescKV)(*other, visitor), E_FAIL);
}

TEST_F(DescriptionWalksTest, ContainingChapterOfEveryKindOfDescription) {
  Catalog c = Build();
  // The query's default values are held by the query and not by the chapter, so the lookup has to
  // climb one level more for them than for dv.
  auto containing = LibraryFunction<DescChapterFn>(kDescChapter);
  // Stored results and default values of a query belong to the query's chapter.
  for (QAXISpecObject* description :
       {c.dv.operator QAXISpecObject*(), c.d1.operator QAXISpecObject*(),
        c.queryDV.operator QAXISpecObject*(), c.result.operator QAXISpecObject*(),
        c.familyDV.operator QAXISpecObject*()}) {
    QAXICatalogChapter* chapter = nullptr;
    EXPECT_EQ(containing(*AsDescription(description), chapter), S_OK);
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->GetImpl(), c.chapter->GetImpl());
    chapter->Release();
  }
  EXPECT_EQ(QAXSysCheckLog::Count(), 0);
}

TEST_F(DescriptionWalksTest, ContainingChapterMissing) {
  Catalog c = Build();
  auto containing = LibraryFunction<DescChapterFn>(kDescChapter);
  // No father at all.
  QAXISpecObject_var orphan = Instance(c.dv);
  // A non-null start value that is never dereferenced; it shows that the lookup clears its output
  // even when it fails.
  QAXICatalogChapter* chapter = reinterpret_cast<QAXICatalogChapter*>(&c);
  EXPECT_EQ(containing(*AsDescription(orphan), chapter), E_FAIL);
  EXPECT_EQ(chapter, nullptr);
  EXPECT_TRUE(QAXSysCheckLog::Contains("ExpressionCheck:!!HPersistentQuery"));
  // A query outside any chapter.
  QAXSysCheckLog::Clear();
  QAXISpecObject_var query = Make("QAXCatalogPersistentQuery", "Loose");
  QAXISpecObject_var queryDV = Instance(c.dv);
  // Being set here gives the description a query as its father. The lookup now gets past the query
  // check that stopped the orphan and fails on the chapter instead.
  SetFeature(query, "DefaultValues", queryDV);
  EXPECT_EQ(containing(*AsDescription(queryDV), chapter), E_FAIL);
  EXPECT_TRUE(QAXSysCheckLog::Contains("ExpressionCheck:!!HChapter"));
}

TEST_F(DescriptionWalksTest, KeywordValueLookups) {
  Catalog c = Build();
  // The returned handle keeps the value alive after the local Recorder is gone. ASSERT macros need
  // a void function, so at(0) guards against an empty result by throwing.
  QAXISpecObject_var d1Value = [&] {
    Recorder values;
    EXPECT_EQ(LibraryFunction<DescWalkFn>(kDescKV)(*AsDescription(c.d1), values), S_OK);
    return values.received.at(0).pointed;
  }();
  QAXICatalogDescription* description = nullptr;
  EXPECT_EQ(LibraryFunction<KVDescFn>(kKVDesc)(*d1Value, description), S_OK);
  ASSERT_NE(description, nullptr);
  EXPECT_EQ(description->GetImpl(), c.d1->GetImpl());
  description->Release();

  QAXICatalogChapter* chapter = nullptr;
  EXPECT_EQ(LibraryFunction<KVChapterFn>(kKVChapter)(*d1Value, chapter), S_OK);
  ASSERT_NE(chapter, nullptr);
  EXPECT_EQ(chapter->GetImpl(), c.chapter->GetImpl());
  chapter->Release();

  // An instance reads the keyword of its reference.
  QAXICatalogKeyword* keyword = nullptr;
  EXPECT_EQ(LibraryFunction<KVKeywordFn>(kKVKeyword)(*d1Value, keyword), S_OK);
  ASSERT_NE(keyword, nullptr);
  // The value is the first of d1, which goes back to kv1 and so to the first keyword.
  EXPECT_EQ(keyword->GetImpl(), c.keyword1->GetImpl());
  keyword->Release();
}

TEST_F(DescriptionWalksTest, KeywordValueLookupsFail) {
  Catalog c = Build();
  // A value outside any description.
  QAXISpecObject_var loose = Make("QAXCatalogValue", "Loose");
  QAXICatalogDescription* description = nullptr;
  EXPECT_EQ(LibraryFunction<KVDescFn>(kKVDesc)(*loose, description), E_FAIL);
  EXPECT_EQ(description, nullptr);
  EXPECT_TRUE(QAXSysCheckLog::Contains("ExpressionCheck:!!HDesc"));
  QAXICatalogChapter* chapter = nullptr;
  // The value has no description to climb from, so the chapter lookup fails as well.
  EXPECT_EQ(LibraryFunction<KVChapterFn>(kKVChapter)(*loose, chapter), E_FAIL);
  EXPECT_EQ(chapter, nullptr);

  // Unset "KeywordRef"; no such attribute; a keyword feature that is no keyword.
  auto keywordOf = LibraryFunction<KVKeywordFn>(kKVKeyword);
  QAXICatalogKeyword* keyword = nullptr;
  EXPECT_EQ(keywordOf(*loose, keyword), E_FAIL);
  EXPECT_EQ(keyword, nullptr);
  // A feature without the attribute gives the same E_FAIL as an unset one, so the result does not
  // tell the two apart.
  EXPECT_EQ(keywordOf(*c.chapter, keyword), E_FAIL);
  // The reference is now set, but to a description. The lookup finds a feature that does not
  // answer the keyword interface, hence E_NOINTERFACE instead of E_FAIL, again with a null output.
  SetFeature(loose, "KeywordRef", c.d1);
  EXPECT_EQ(keywordOf(*loose, keyword), E_NOINTERFACE);
  EXPECT_EQ(keyword, nullptr);
}

} // namespace
} // namespace kelvory::test::pev
