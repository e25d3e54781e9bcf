#include "QueriesFixture.h"

#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXILinkableObject.h"
#include "QAXInit.h"
#include "QAXLifErrorManager.h"
#include "QAXSession.h"

namespace kelvory::test::queries {

const IID& QueriesTest::Iid(const char* iName) {
  const IID* iid = static_cast<const IID*>(QAXGetLibrarySymbol(kKelvory, iName));
  EXPECT_NE(iid, nullptr) << iName;
  static const IID none{};
  return iid ? *iid : none;
}

void QueriesTest::SetUp() {
  KelvoryLoaded::SetUp();
  QAXSession::ResetForTests();
  QAXLifErrorManager::Instance()->Reset();
  QAXDocument* doc = nullptr;
  ASSERT_EQ(QAXDocumentServices::New("catalog", doc), S_OK);
  QAXInit_var init(static_cast<QAXBaseUnknown*>(doc));
  ASSERT_TRUE(!!init);
  Ref<QAXBaseUnknown> container(init->GetRootContainer("QAXIContainer"));
  ASSERT_TRUE(container);
  _factory = Ask<QAXICatalogChapterFactory>(container.get(), "IID_QAXICatalogChapterFactory");
  ASSERT_TRUE(_factory);

  _fasteners = NewChapter("Fasteners", false);
  _screws = NewChapter("Screws", true);
  _nuts = NewChapter("Nuts", true);
  ASSERT_TRUE(_fasteners && _screws && _nuts);
  // Links between features find their document by its file.
  ASSERT_EQ(
      QAXDocumentServices::SaveAs(doc, QAXUnicodeString(_dir.File("fasteners.catalog").c_str())),
      S_OK);
  AddSubChapter(*_fasteners, *_screws);
  AddSubChapter(*_fasteners, *_nuts);

  for (auto [name, type] : {std::pair{"Size", "Integer"},
                            {"Ratio", "Real"},
                            {"Material", "String"},
                            {"Coated", "Boolean"},
                            {"Diameter", "Length"}})
    AddKeyword(*_screws, name, type);
  struct Screw {
    const char* name;
    int size;
    double ratio;
    const char* material;
    unsigned char coated;
    double diameter;
  };
  for (const Screw& s : {Screw{"M3", 3, 0.5, "Steel", 1, 0.003},
                         {"M4", 4, 1.5, "Brass", 0, 0.004},
                         {"M5", 5, 2.0, "Steel", 1, 0.005},
                         {"M6 nylon", 6, 2.5, "Nylon", 0, 0.006}}) {
    Ref<QAXICatalogDescription> d = AddDescription(*_screws, s.name);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->SetInteger("Size", s.size), S_OK);
    EXPECT_EQ(d->SetDouble("Ratio", s.ratio), S_OK);
    EXPECT_EQ(d->SetString("Material", s.material), S_OK);
    EXPECT_EQ(d->SetBoolean("Coated", s.coated), S_OK);
    EXPECT_EQ(d->SetDouble("Diameter", s.diameter), S_OK);
  }
  ASSERT_TRUE(AddDescription(*_screws, "Blank"));

  for (auto [name, type] :
       {std::pair{"Size", "Integer"}, {"Material", "String"}, {"Diameter", "Length"}})
    AddKeyword(*_nuts, name, type);
  struct Nut {
    const char* name;
    int size;
    const char* material;
    double diameter;
  };
  for (const Nut& n : {Nut{"N4", 4, "Steel", 0.004},
                       {"N8", 8, "Stainless steel", 0.008},
                       {"N2", 2, "Brass", 0.002}}) {
    Ref<QAXICatalogDescription> d = AddDescription(*_nuts, n.name);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->SetInteger("Size", n.size), S_OK);
    EXPECT_EQ(d->SetString("Material", n.material), S_OK);
    EXPECT_EQ(d->SetDouble("Diameter", n.diameter), S_OK);
  }
}

void QueriesTest::TearDown() {
  _fasteners.reset();
  _screws.reset();
  _nuts.reset();
  _factory.reset();
  QAXSession::ResetForTests();
  QAXLifErrorManager::Instance()->Reset();
  KelvoryLoaded::TearDown();
}

Ref<QAXICatalogChapter> QueriesTest::NewChapter(const char* iName, bool iEnd) {
  QAXICatalogChapter* chapter = nullptr;
  EXPECT_EQ(_factory->CreateChapter(iName, iEnd ? 1 : 0, chapter), S_OK) << iName;
  if (chapter) {
    EXPECT_EQ(chapter->IsEndChapter(), iEnd ? 1 : 0) << iName;
  }
  return Ref<QAXICatalogChapter>(chapter);
}

void QueriesTest::AddKeyword(QAXICatalogChapter& iChapter, const char* iName, const char* iType) {
  QAXICatalogKeyword* keyword = nullptr;
  EXPECT_EQ(iChapter.AddKeyword(iName, iType, keyword), S_OK) << iName;
  if (keyword)
    keyword->Release();
}

Ref<QAXICatalogDescription> QueriesTest::AddDescription(QAXICatalogChapter& iChapter,
                                                        const char* iName) {
  QAXICatalogDescription* description = nullptr;
  EXPECT_EQ(iChapter.AddDescription(description, nullptr), S_OK) << iName;
  if (description) {
    EXPECT_EQ(description->SetName(iName), S_OK) << iName;
  }
  return Ref<QAXICatalogDescription>(description);
}

void QueriesTest::AddSubChapter(QAXICatalogChapter& iChapter, QAXICatalogChapter& iSub) {
  void* linkable = nullptr;
  ASSERT_EQ(iSub.QueryInterface(IID_QAXILinkableObject, &linkable), S_OK);
  Ref<QAXILinkableObject> object(static_cast<QAXILinkableObject*>(linkable));
  QAXICatalogDescription* description = nullptr;
  EXPECT_EQ(iChapter.AddDescription(description, object.get()), S_OK);
  ASSERT_NE(description, nullptr);
  EXPECT_EQ(description->SetName(iSub.GetName()), S_OK);
  description->Release();
}

Ref<QAXICatalogDescription> QueriesTest::Description(QAXICatalogChapter& iChapter,
                                                     const char* iName) {
  std::unique_ptr<QAXListValQAXICatalogDescription_var> all(iChapter.ListDescriptions());
  for (int i = 1; all && i <= all->Size(); ++i) {
    QAXICatalogDescription* d = (*all)[i];
    if (NameOf(d) == iName) {
      d->AddRef();
      return Ref<QAXICatalogDescription>(d);
    }
  }
  return nullptr;
}

std::string QueriesTest::NameOf(QAXICatalogDescription* iDescription) {
  QAXUnicodeString name;
  if (!iDescription)
    return "<null>";
  iDescription->GetName(name);
  return name.ToUTF8();
}

Names QueriesTest::NamesOf(QAXICatalogQueryResult* iResult) {
  if (!iResult)
    return {"<no result>"};
  std::unique_ptr<QAXListValQAXICatalogDescription_var> list(iResult->AsAList());
  return NamesOf(list.get());
}

Names QueriesTest::NamesOf(QAXListValQAXICatalogDescription_var* iList) {
  Names names;
  for (int i = 1; iList && i <= iList->Size(); ++i)
    names.push_back(NameOf((*iList)[i]));
  return names;
}

Names QueriesTest::Run(QAXBaseUnknown* iObject, const std::string& iQuery, int iMode) {
  Ref<QAXICatalogQuery> query = QueryOf(iObject);
  if (!query)
    return {"<no query>"};
  Ref<QAXICatalogQueryResult> result(query->RunQuery(QAXUnicodeString(iQuery.c_str()), iMode));
  return NamesOf(result.get());
}

} // namespace kelvory::test::queries
