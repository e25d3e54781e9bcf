#include "PersistentQueriesFixture.h"

#include "QAXDocumentServices.h"
#include "QAXILinkableObject.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXInit.h"
#include "QAXLifErrorManager.h"
#include "QAXListValQAXICatalogPersistentQuery_var.h"
#include "QAXSession.h"

namespace kelvory::test::pq {

const IID& PersistentQueriesTest::Iid(const char* iName) {
  const IID* iid = static_cast<const IID*>(QAXGetLibrarySymbol(kKelvory, iName));
  EXPECT_NE(iid, nullptr) << iName;
  static const IID none{};
  return iid ? *iid : none;
}

void PersistentQueriesTest::SetUp() {
  KelvoryLoaded::SetUp();
  QAXSession::ResetForTests();
  QAXLifErrorManager::Instance()->Reset();
  ASSERT_EQ(QAXDocumentServices::New("catalog", _doc), S_OK);
  _factory = FactoryOf(_doc);
  ASSERT_TRUE(_factory);
  _fasteners = NewChapter(*_factory, "Fasteners", false);
  _screws = NewChapter(*_factory, "Screws", true);
  _selection = NewChapter(*_factory, "Selection", true);
  ASSERT_TRUE(_fasteners && _screws && _selection);
  // Links between features find their document by its file.
  _path = _dir.File("parts.catalog");
  ASSERT_EQ(QAXDocumentServices::SaveAs(_doc, QAXUnicodeString(_path.c_str())), S_OK);
  AddSubChapter(*_fasteners, *_screws);
  for (QAXICatalogChapter* chapter : {_screws.get(), _selection.get()}) {
    AddKeyword(*chapter, "Size", "Integer");
    AddKeyword(*chapter, "Material", "String");
    AddKeyword(*chapter, "Diameter", "Length");
  }
  AddScrew(*_screws, "M3", 3, "Steel", 0.003);
  AddScrew(*_screws, "M4", 4, "Brass", 0.004);
  AddScrew(*_screws, "M5", 5, "Steel", 0.005);
}

void PersistentQueriesTest::TearDown() {
  QAXTime::ResetTestClock();
  _fasteners.reset();
  _screws.reset();
  _selection.reset();
  _factory.reset();
  QAXSession::ResetForTests();
  QAXLifErrorManager::Instance()->Reset();
  KelvoryLoaded::TearDown();
}

Ref<QAXICatalogChapterFactory> PersistentQueriesTest::FactoryOf(QAXDocument* iDocument) {
  QAXInit_var init(static_cast<QAXBaseUnknown*>(iDocument));
  if (!init)
    return nullptr;
  Ref<QAXBaseUnknown> container(init->GetRootContainer("QAXIContainer"));
  return Ask<QAXICatalogChapterFactory>(container.get(), "IID_QAXICatalogChapterFactory");
}

Ref<QAXICatalogChapter> PersistentQueriesTest::NewChapter(QAXICatalogChapterFactory& iFactory,
                                                          const char* iName, bool iEnd) {
  QAXICatalogChapter* chapter = nullptr;
  EXPECT_EQ(iFactory.CreateChapter(iName, iEnd ? 1 : 0, chapter), S_OK) << iName;
  // The factory's flag may not reach the model's integer attribute: write it as stored.
  void* found = nullptr;
  if (chapter && SUCCEEDED(chapter->QueryInterface(IID_QAXISpecAttrAccess, &found))) {
    Ref<QAXISpecAttrAccess> access(static_cast<QAXISpecAttrAccess*>(found));
    Ref<QAXISpecAttrKey> key(access->GetAttrKey("kindIsEndChapter"));
    if (key)
      access->SetInteger(key.get(), iEnd ? 1 : 0);
  }
  return Ref<QAXICatalogChapter>(chapter);
}

void PersistentQueriesTest::AddKeyword(QAXICatalogChapter& iChapter, const char* iName,
                                       const char* iType) {
  QAXICatalogKeyword* keyword = nullptr;
  EXPECT_EQ(iChapter.AddKeyword(iName, iType, keyword), S_OK) << iName;
  if (keyword)
    keyword->Release();
}

Ref<QAXICatalogDescription> PersistentQueriesTest::AddDescription(QAXICatalogChapter& iChapter,
                                                                  const char* iName) {
  QAXICatalogDescription* description = nullptr;
  EXPECT_EQ(iChapter.AddDescription(description, nullptr), S_OK) << iName;
  if (description) {
    EXPECT_EQ(description->SetName(iName), S_OK) << iName;
  }
  return Ref<QAXICatalogDescription>(description);
}

void PersistentQueriesTest::AddSubChapter(QAXICatalogChapter& iChapter, QAXICatalogChapter& iSub) {
  void* linkable = nullptr;
  ASSERT_EQ(iSub.QueryInterface(IID_QAXILinkableObject, &linkable), S_OK);
  Ref<QAXILinkableObject> object(static_cast<QAXILinkableObject*>(linkable));
  QAXICatalogDescription* description = nullptr;
  EXPECT_EQ(iChapter.AddDescription(description, object.get()), S_OK);
  ASSERT_NE(description, nullptr);
  EXPECT_EQ(description->SetName(iSub.GetName()), S_OK);
  description->Release();
}

void PersistentQueriesTest::AddScrew(QAXICatalogChapter& iChapter, const char* iName, int iSize,
                                     const char* iMaterial, double iDiameter) {
  Ref<QAXICatalogDescription> d = AddDescription(iChapter, iName);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->SetInteger("Size", iSize), S_OK);
  EXPECT_EQ(d->SetString("Material", iMaterial), S_OK);
  EXPECT_EQ(d->SetDouble("Diameter", iDiameter), S_OK);
}

Ref<QAXICatalogDescription> PersistentQueriesTest::Description(QAXICatalogChapter& iChapter,
                                                               const char* iName) {
  List all(iChapter.ListDescriptions());
  for (int i = 1; all && i <= all->Size(); ++i) {
    QAXICatalogDescription* d = (*all)[i];
    if (NameOf(d) == iName) {
      d->AddRef();
      return Ref<QAXICatalogDescription>(d);
    }
  }
  return nullptr;
}

Ref<QAXICatalogPersistentQuery> PersistentQueriesTest::NewQuery(const char* iQuery,
                                                                QAXICatalogChapter* iPointed) {
  QAXICatalogPersistentQuery* query = nullptr;
  EXPECT_EQ(_selection->AddPersistentQuery("Big", query), S_OK);
  Ref<QAXICatalogPersistentQuery> held(query);
  if (!held)
    return nullptr;
  EXPECT_EQ(held->SetPointedChapter(iPointed ? iPointed : _fasteners.get()), S_OK);
  if (iQuery) {
    EXPECT_EQ(held->SetQuery(iQuery), S_OK) << iQuery;
  }
  return held;
}

Ref<QAXICatalogPersistentQuery> PersistentQueriesTest::FirstQuery(QAXICatalogChapter& iChapter) {
  QAXListValQAXICatalogPersistentQuery_var* queries = nullptr;
  iChapter.ListPersistentQueries(queries);
  std::unique_ptr<QAXListValQAXICatalogPersistentQuery_var> owned(queries);
  QAXICatalogPersistentQuery* query = queries && queries->Size() ? (*queries)[1] : nullptr;
  if (query)
    query->AddRef();
  return Ref<QAXICatalogPersistentQuery>(query);
}

void PersistentQueriesTest::SaveAndReopen() {
  ASSERT_EQ(QAXDocumentServices::Save(_doc), S_OK);
  _fasteners.reset();
  _screws.reset();
  _selection.reset();
  _factory.reset();
  ASSERT_EQ(QAXDocumentServices::Remove(_doc), S_OK);
  _doc = nullptr;
  ASSERT_EQ(QAXDocumentServices::Open(QAXUnicodeString(_path.c_str()), _doc), S_OK);
  _factory = FactoryOf(_doc);
  ASSERT_TRUE(_factory);
  for (auto [name, chapter] :
       {std::pair{"Fasteners", &_fasteners}, {"Screws", &_screws}, {"Selection", &_selection}}) {
    QAXICatalogChapter* found = nullptr;
    ASSERT_EQ(_factory->FindChapter(name, found), S_OK) << name;
    chapter->reset(found);
  }
}

std::string PersistentQueriesTest::NameOf(QAXICatalogDescription* iDescription) {
  QAXUnicodeString name;
  if (!iDescription)
    return "<null>";
  iDescription->GetName(name);
  return name.ToUTF8();
}

Names PersistentQueriesTest::NamesOf(QAXListValQAXICatalogDescription_var* iList) {
  Names names;
  for (int i = 1; iList && i <= iList->Size(); ++i)
    names.push_back(NameOf((*iList)[i]));
  return names;
}

Names PersistentQueriesTest::StoredNames(QAXICatalogPersistentQuery& iQuery) {
  QAXListValQAXICatalogDescription_var* stored = nullptr;
  if (FAILED(iQuery.GetResultDescriptions(stored)))
    return {"<none>"};
  List owned(stored);
  return NamesOf(stored);
}

int PersistentQueriesTest::DescriptionCount(QAXICatalogChapter& iChapter) {
  int count = -1;
  iChapter.GetNumberOfDescriptions(count);
  return count;
}

Ref<QAXBaseUnknown> PersistentQueriesTest::PointedBy(QAXICatalogDescription& iDescription) {
  QAXBaseUnknown* pointed = nullptr;
  iDescription.GetObject(pointed);
  return Ref<QAXBaseUnknown>(pointed);
}

} // namespace kelvory::test::pq
