#include "IntegrationFixture.h"

#include "QAXDocumentServices.h"
#include "QAXICatalogKeyword.h"
#include "QAXILinkableObject.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXISpecObject.h"
#include "QAXInit.h"
#include "QAXLifErrorManager.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXSession.h"
#include "QAXSpecObjServices.h"

namespace kelvory::test::integration {

const IID& IntegrationTest::Iid(const char* iName) {
  const IID* iid = static_cast<const IID*>(QAXGetLibrarySymbol(kKelvory, iName));
  EXPECT_NE(iid, nullptr) << iName;
  static const IID none{};
  return iid ? *iid : none;
}

void IntegrationTest::SetUp() {
  KelvoryLoaded::SetUp();
  QAXSession::ResetForTests();
  QAXLifErrorManager::Instance()->Reset();
  QAXTime::SetTestClock(At(0));
  ASSERT_EQ(QAXDocumentServices::New("catalog", _doc), S_OK);
  QAXInit_var init(static_cast<QAXBaseUnknown*>(_doc));
  ASSERT_TRUE(!!init);
  _container.reset(init->GetRootContainer("QAXIContainer"));
  _factory = Ask<QAXICatalogChapterFactory>(_container.get(), "IID_QAXICatalogChapterFactory");
  ASSERT_TRUE(_factory);
  ASSERT_EQ(QAXDocumentServices::SaveAs(_doc, QAXUnicodeString(_dir.File("parts.catalog").c_str())),
            S_OK);
  _screws = NewChapter("Screws");
  _selection = NewChapter("Selection");
  ASSERT_TRUE(_screws && _selection);
  for (QAXICatalogChapter* chapter : {_screws.get(), _selection.get()}) {
    AddKeyword(*chapter, "Size", "Integer");
    AddKeyword(*chapter, "Material", "String");
    AddKeyword(*chapter, "Weight", "Real");
  }
  AddKeyword(*_selection, "Finish", "String");
  struct Screw {
    const char* name;
    int size;
    const char* material;
    double weight;
  };
  for (const Screw& s : {Screw{"M3", 3, "Steel", 1.5}, Screw{"M4", 4, "Brass", 2.5}}) {
    Ref<QAXICatalogDescription> d = AddDescription(*_screws, s.name);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->SetInteger("Size", s.size), S_OK);
    EXPECT_EQ(d->SetString("Material", s.material), S_OK);
    EXPECT_EQ(d->SetDouble("Weight", s.weight), S_OK);
  }
}

void IntegrationTest::TearDown() {
  QAXTime::ResetTestClock();
  _screws.reset();
  _selection.reset();
  _factory.reset();
  _container.reset();
  QAXSession::ResetForTests();
  QAXLifErrorManager::Instance()->Reset();
  KelvoryLoaded::TearDown();
}

Ref<QAXICatalogChapter> IntegrationTest::NewChapter(const char* iName) {
  QAXICatalogChapter* chapter = nullptr;
  EXPECT_EQ(_factory->CreateChapter(iName, 1, chapter), S_OK) << iName;
  // The factory's flag may not reach the model's integer attribute: write it as stored.
  Ref<QAXISpecAttrAccess> access = AskPlatform<QAXISpecAttrAccess>(chapter, IID_QAXISpecAttrAccess);
  Ref<QAXISpecAttrKey> key(access ? access->GetAttrKey("kindIsEndChapter") : nullptr);
  if (key)
    access->SetInteger(key.get(), 1);
  return Ref<QAXICatalogChapter>(chapter);
}

void IntegrationTest::AddKeyword(QAXICatalogChapter& iChapter, const char* iName,
                                 const char* iType) {
  QAXICatalogKeyword* keyword = nullptr;
  EXPECT_EQ(iChapter.AddKeyword(iName, iType, keyword), S_OK) << iName;
  if (keyword)
    keyword->Release();
}

Ref<QAXICatalogDescription> IntegrationTest::AddDescription(QAXICatalogChapter& iChapter,
                                                            const char* iName,
                                                            QAXBaseUnknown* iTarget) {
  Ref<QAXILinkableObject> linkable =
      AskPlatform<QAXILinkableObject>(iTarget, IID_QAXILinkableObject);
  QAXICatalogDescription* description = nullptr;
  EXPECT_EQ(iChapter.AddDescription(description, linkable.get()), S_OK) << iName;
  if (description && *iName) {
    EXPECT_EQ(description->SetName(iName), S_OK) << iName;
  }
  return Ref<QAXICatalogDescription>(description);
}

Ref<QAXICatalogDescription> IntegrationTest::Description(QAXICatalogChapter& iChapter,
                                                         const char* iName) {
  std::unique_ptr<QAXListValQAXICatalogDescription_var> all(iChapter.ListDescriptions());
  for (int i = 1; all && i <= all->Size(); ++i) {
    QAXICatalogDescription* d = (*all)[i];
    if (d && NameOf(*d) == iName) {
      d->AddRef();
      return Ref<QAXICatalogDescription>(d);
    }
  }
  return nullptr;
}

QAXDocument* IntegrationTest::Part(const char* iFileName) {
  QAXDocument* part = nullptr;
  EXPECT_EQ(QAXDocumentServices::New("QAXPart", part), S_OK);
  if (part) {
    EXPECT_EQ(QAXDocumentServices::SaveAs(part, QAXUnicodeString(_dir.File(iFileName).c_str())),
              S_OK);
  }
  return part;
}

Ref<QAXISynchronize> IntegrationTest::SyncOf(QAXBaseUnknown* iObject) {
  return AskPlatform<QAXISynchronize>(iObject, IID_QAXISynchronize);
}

std::string IntegrationTest::NameOf(QAXICatalogDescription& iDescription) {
  QAXUnicodeString name;
  iDescription.GetName(name);
  return name.ToUTF8();
}

QAXTime IntegrationTest::Modified(QAXBaseUnknown* iObject) {
  Ref<QAXISpecObject> feature = AskPlatform<QAXISpecObject>(iObject, IID_QAXISpecObject);
  QAXTime creation, modification;
  if (feature)
    QAXSpecObjServices::GetTimeStamps(feature.get(), creation, modification);
  return modification;
}

} // namespace kelvory::test::integration
