/*
 * Reads and writes feature attributes by name, and runs the life of the catalog document that a
 * test works on. SetUp clears the session and hands a new document to TakeDocument, which keeps
 * its container and chapter factory; the chapter helpers then work through that factory or through
 * a chapter they are given. Saving and reopening drops those references, removes the document and
 * takes the one read back from disk. Fill turns a table into chapter content by way of AddRow and
 * Cell::Set. Library lists are read from position 1.
 */
#include "KelvoryCatalogFixture.h"

#include <cstdlib>

#include "QAXContainerCreation.h"
#include "QAXDocumentServices.h"
#include "QAXGlobalFunctions.h"
#include "QAXICatalogKeyword.h"
#include "QAXIFepParm.h"
#include "QAXIFepUnit.h"
#include "QAXILinkableObject.h"
#include "QAXICatalogManager.h"
#include "QAXInit.h"
#include "QAXLifErrorManager.h"
#include "QAXParmDictionary.h"
#include "QAXSession.h"

namespace kelvory::test {

// An unknown name is recorded as a failure but does not stop the test. The function returns a
// reference, so the fallback is static and outlives the call.
const IID& LibraryIID(const char* iName) {
  const IID* iid = FindLibraryIID(iName);
  EXPECT_NE(iid, nullptr) << iName;
  static const IID none{};
  return iid ? *iid : none;
}

Ref<QAXISpecAttrAccess> AccessOf(QAXBaseUnknown* iObject) {
  return Ask<QAXISpecAttrAccess>(iObject, IID_QAXISpecAttrAccess);
}

Ref<QAXISpecAttrKey> KeyOf(QAXISpecAttrAccess& iAccess, const char* iName) {
  return Ref<QAXISpecAttrKey>(iAccess.GetAttrKey(iName));
}

// The assertions leave this helper alone on failure: the calling test runs on unless it wraps the
// call in ASSERT_NO_FATAL_FAILURE.
void SetInteger(QAXBaseUnknown* iFeature, const char* iAttr, int iValue) {
  Ref<QAXISpecAttrAccess> access = AccessOf(iFeature);
  ASSERT_TRUE(access);
  Ref<QAXISpecAttrKey> key = KeyOf(*access, iAttr);
  ASSERT_TRUE(key) << iAttr;
  EXPECT_EQ(access->SetInteger(key.get(), iValue), S_OK) << iAttr;
}

void SetString(QAXBaseUnknown* iFeature, const char* iAttr, const char* iText) {
  Ref<QAXISpecAttrAccess> access = AccessOf(iFeature);
  ASSERT_TRUE(access);
  Ref<QAXISpecAttrKey> key = KeyOf(*access, iAttr);
  ASSERT_TRUE(key) << iAttr;
  EXPECT_EQ(access->SetString(key.get(), QAXUnicodeString(iText)), S_OK) << iAttr;
}

// Serves single attributes such as "DefaultValues" as well as the "Descriptions" list, to which
// DescriptionsTest adds a feature through it.
void SetFeature(QAXBaseUnknown* iFeature, const char* iAttr, QAXISpecObject* iValue) {
  Ref<QAXISpecAttrAccess> access = AccessOf(iFeature);
  ASSERT_TRUE(access);
  Ref<QAXISpecAttrKey> key = KeyOf(*access, iAttr);
  ASSERT_TRUE(key) << iAttr;
  EXPECT_EQ(access->SetSpecObject(key.get(), iValue, 0), S_OK) << iAttr;
}

// An object without attribute access, or without that attribute, gives the same empty vector as an
// empty list; ListSize tells them apart.
std::vector<Ref<QAXISpecObject>> FeaturesOf(QAXBaseUnknown* iFeature, const char* iAttr) {
  std::vector<Ref<QAXISpecObject>> features;
  Ref<QAXISpecAttrAccess> access = AccessOf(iFeature);
  Ref<QAXISpecAttrKey> key = access ? KeyOf(*access, iAttr) : nullptr;
  if (!key)
    return features;
  // Entries go in without a null check, which keeps the order aligned: list position 3 is
  // features[2].
  for (int i = 1; i <= access->GetListSize(key.get()); ++i)
    features.emplace_back(access->GetSpecObject(key.get(), i));
  return features;
}

Ref<QAXISpecObject> SingleFeature(QAXBaseUnknown* iFeature, const char* iAttr) {
  Ref<QAXISpecAttrAccess> access = AccessOf(iFeature);
  Ref<QAXISpecAttrKey> key = access ? KeyOf(*access, iAttr) : nullptr;
  return Ref<QAXISpecObject>(key ? access->GetSpecObject(key.get()) : nullptr);
}

// Looks for the key and never reads a value, so it says nothing about whether the attribute is
// valued.
bool HasAttribute(QAXBaseUnknown* iFeature, const char* iAttr) {
  Ref<QAXISpecAttrAccess> access = AccessOf(iFeature);
  return access && KeyOf(*access, iAttr) != nullptr;
}

// -1 means no access or no such attribute, while 0 is a list that exists and is empty.
int ListSize(QAXBaseUnknown* iObject, const char* iAttr) {
  Ref<QAXISpecAttrAccess> access = AccessOf(iObject);
  Ref<QAXISpecAttrKey> key = access ? KeyOf(*access, iAttr) : nullptr;
  return key ? access->GetListSize(key.get()) : -1;
}

std::string NameOf(QAXICatalogDescription* iDescription) {
  return iDescription ? NameOf(*iDescription) : "<null>";
}

std::string NameOf(QAXICatalogDescription& iDescription) {
  QAXUnicodeString name;
  iDescription.GetName(name);
  return name.ToUTF8();
}

// The list stays the caller's to delete, and a null list gives no names.
Names NamesOf(QAXListValQAXICatalogDescription_var* iList) {
  Names names;
  for (int i = 1; iList && i <= iList->Size(); ++i)
    names.push_back(NameOf((*iList)[i]));
  return names;
}

// With duplicate names the first in list order wins.
Ref<QAXICatalogDescription> DescriptionNamed(QAXICatalogChapter& iChapter,
                                             const std::string& iName) {
  std::unique_ptr<QAXListValQAXICatalogDescription_var> all(iChapter.ListDescriptions());
  for (int i = 1; all && i <= all->Size(); ++i) {
    QAXICatalogDescription* d = (*all)[i];
    if (d && NameOf(*d) == iName) {
      // The list and its handles go when this function returns, so the result needs a reference of
      // its own, which the Ref takes over.
      d->AddRef();
      return Ref<QAXICatalogDescription>(d);
    }
  }
  return nullptr;
}

// The call's result is not checked; -1 comes back if it leaves the count unwritten.
int DescriptionCount(QAXICatalogChapter& iChapter) {
  int count = -1;
  iChapter.GetNumberOfDescriptions(count);
  return count;
}

Ref<QAXBaseUnknown> CatalogContainerOf(QAXDocument* iDocument) {
  QAXInit_var init(static_cast<QAXBaseUnknown*>(iDocument));
  return Ref<QAXBaseUnknown>(!!init ? init->GetRootContainer("QAXIContainer") : nullptr);
}

Ref<QAXICatalogChapterFactory> ChapterFactoryOf(QAXDocument* iDocument) {
  Ref<QAXBaseUnknown> container = CatalogContainerOf(iDocument);
  return Ask<QAXICatalogChapterFactory>(container.get(), "IID_QAXICatalogChapterFactory");
}

void MakeRelationsContainer(QAXDocument* iDocument, QAXIFepRelationFactory_var& oRelations) {
  void* made = nullptr;
  ASSERT_EQ(QAXCreateApplicativeContainer(iDocument, "parts", IID_QAXIContainer, "QAXFeatCont", "",
                                          &made),
            S_OK);
  auto* container = static_cast<QAXBaseUnknown*>(made);
  QAXICatalogManager_var catalogs(container);
  void* literals = nullptr;
  ASSERT_EQ(catalogs->OpenCatalog("Literals.feat", "QAXIContainer", &literals), S_OK);
  // The catalog is opened for its effect on the container, so the reference handed back is given
  // up at once.
  static_cast<QAXBaseUnknown*>(literals)->Release();
  // The handle must be assigned before the release below, since it then keeps the container alive
  // in place of the creation reference.
  oRelations = container;
  container->Release();
}

ErrorLogIn::ErrorLogIn(const std::string& iFile) {
  // The value is copied because setenv may invalidate the pointer getenv gave. A variable that was
  // unset stays distinct from one set to an empty text, and the destructor restores either state.
  if (const char* previous = std::getenv("QAXErrorLog"))
    _previous = previous;
  setenv("QAXErrorLog", iFile.c_str(), 1);
}

ErrorLogIn::~ErrorLogIn() {
  if (_previous)
    setenv("QAXErrorLog", _previous->c_str(), 1);
  else
    unsetenv("QAXErrorLog");
}

// None leaves the keyword as the description has it. String and Parsed both hold text, but Parsed
// goes through SetValue instead of the typed setter. A refused value is a non-fatal failure, so
// the remaining cells of a row are still set.
void Cell::Set(QAXICatalogDescription& iDescription, const char* iKeyword) const {
  const QAXUnicodeString keyword(iKeyword);
  switch (_kind) {
  case None:
    return;
  case Integer:
    EXPECT_EQ(iDescription.SetInteger(keyword, _integer), S_OK) << iKeyword;
    return;
  case Real:
    EXPECT_EQ(iDescription.SetDouble(keyword, _real), S_OK) << iKeyword;
    return;
  case Boolean:
    EXPECT_EQ(iDescription.SetBoolean(keyword, _boolean ? 1 : 0), S_OK) << iKeyword;
    return;
  case String:
    EXPECT_EQ(iDescription.SetString(keyword, U(_text)), S_OK) << iKeyword;
    return;
  case Parsed:
    EXPECT_EQ(iDescription.SetValue(keyword, U(_text)), S_OK) << iKeyword << " " << _text;
    return;
  }
}

void CatalogTest::SetUp() {
  KelvoryLoaded::SetUp();
  QAXSession::ResetForTests();
  QAXLifErrorManager::Instance()->Reset();
  // Runs before the document exists because overrides look up identifiers here that their
  // TakeDocument dereferences. The wrapper is needed since a fatal failure inside would otherwise
  // leave just the inner function.
  ASSERT_NO_FATAL_FAILURE(BeforeDocument());
  QAXDocument* doc = nullptr;
  ASSERT_EQ(QAXDocumentServices::New("catalog", doc), S_OK);
  ASSERT_NO_FATAL_FAILURE(TakeDocument(doc));
}

void CatalogTest::TearDown() {
  // References into the document go before the session that holds it is reset.
  DropDocument();
  QAXSession::ResetForTests();
  QAXLifErrorManager::Instance()->Reset();
  KelvoryLoaded::TearDown();
}

void CatalogTest::TakeDocument(QAXDocument* iDocument) {
  // The qualified call skips overrides, so just this class's two references are dropped; a derived
  // fixture replaces its own after this method returns.
  CatalogTest::DropDocument();
  _doc = iDocument;
  _container = CatalogContainerOf(iDocument);
  ASSERT_TRUE(_container);
  _factory = Ask<QAXICatalogChapterFactory>(_container.get(), "IID_QAXICatalogChapterFactory");
  ASSERT_TRUE(_factory);
}

// Gives up the references but leaves _doc set, as SaveAndReopen still has to remove that document
// afterwards.
void CatalogTest::DropDocument() {
  _factory.reset();
  _container.reset();
}

void CatalogTest::SaveAs(const std::string& iFile) {
  _path = _dir.File(iFile);
  ASSERT_EQ(QAXDocumentServices::SaveAs(_doc, U(_path)), S_OK);
}

void CatalogTest::SaveAndReopen(const std::string& iFile) {
  ASSERT_NO_FATAL_FAILURE(SaveAs(iFile));
  // The virtual call also lets derived fixtures drop what they hold, before the document is
  // removed. Chapters and descriptions a test took earlier belong to the removed document and must
  // be fetched again.
  DropDocument();
  ASSERT_EQ(QAXDocumentServices::Remove(_doc), S_OK);
  _doc = nullptr;
  QAXDocument* reopened = nullptr;
  ASSERT_EQ(QAXDocumentServices::Open(U(_path), reopened), S_OK);
  TakeDocument(reopened);
}

// Needs an earlier SaveAs, which sets _path, and saves to that same file.
void CatalogTest::SaveAndReopen() {
  ASSERT_FALSE(_path.empty());
  ASSERT_EQ(QAXDocumentServices::Save(_doc), S_OK);
  DropDocument();
  ASSERT_EQ(QAXDocumentServices::Remove(_doc), S_OK);
  _doc = nullptr;
  QAXDocument* reopened = nullptr;
  ASSERT_EQ(QAXDocumentServices::Open(U(_path), reopened), S_OK);
  TakeDocument(reopened);
}

// The fixture's own document and factory are untouched, so a test can work with two catalogs.
// Without QAXInit, oFactory keeps its former value.
QAXDocument* CatalogTest::NewCatalog(Ref<QAXICatalogChapterFactory>& oFactory) {
  QAXDocument* doc = nullptr;
  EXPECT_EQ(QAXDocumentServices::New("catalog", doc), S_OK);
  QAXInit_var init(static_cast<QAXBaseUnknown*>(doc));
  EXPECT_TRUE(!!init);
  if (!init)
    return doc;
  oFactory = ChapterFactoryOf(doc);
  return doc;
}

Ref<QAXICatalogChapter> CatalogTest::NewChapter(QAXICatalogChapterFactory& iFactory,
                                                const char* iName, bool iEnd) {
  QAXICatalogChapter* chapter = nullptr;
  EXPECT_EQ(iFactory.CreateChapter(U(iName), iEnd ? 1 : 0, chapter), S_OK) << iName;
  return Ref<QAXICatalogChapter>(chapter);
}

// A chapter that is not found fails the test, so checks for absence must ask the factory directly.
Ref<QAXICatalogChapter> CatalogTest::FindChapter(const char* iName) {
  QAXICatalogChapter* found = nullptr;
  EXPECT_EQ(_factory->FindChapter(U(iName), found), S_OK) << iName;
  return Ref<QAXICatalogChapter>(found);
}

// Writes the attribute directly, past the chapter interface, and does nothing, without a failure,
// if the attribute is missing.
void CatalogTest::StoreEndFlag(QAXICatalogChapter* iChapter, bool iEnd) {
  Ref<QAXISpecAttrAccess> access = AccessOf(iChapter);
  Ref<QAXISpecAttrKey> key = access ? KeyOf(*access, "kindIsEndChapter") : nullptr;
  if (key)
    access->SetInteger(key.get(), iEnd ? 1 : 0);
}

Ref<QAXICatalogKeyword> CatalogTest::AddKeyword(QAXICatalogChapter& iChapter, const char* iName,
                                                const char* iType, const char* iUnit) {
  QAXICatalogKeyword* keyword = nullptr;
  EXPECT_EQ(iChapter.AddKeyword(U(iName), U(iType), keyword), S_OK) << iName;
  if (keyword && iUnit) {
    Ref<QAXIFepUnit> unit(QAXGlobalFunctions::GetTypeDictionary()->FindUnit(U(iUnit)));
    // The unit is set on the keyword itself, which must therefore answer QAXIFepParm.
    QAXIFepParm_var parameter(static_cast<QAXBaseUnknown*>(keyword));
    EXPECT_TRUE(unit && !!parameter) << iUnit;
    if (unit && !!parameter) {
      EXPECT_EQ(parameter->SetDisplayUnit(unit.get()), S_OK);
    }
  }
  return Ref<QAXICatalogKeyword>(keyword);
}

Ref<QAXICatalogDescription> CatalogTest::AddDescription(QAXICatalogChapter& iChapter,
                                                        const char* iName,
                                                        QAXBaseUnknown* iTarget) {
  Ref<QAXILinkableObject> linkable = Ask<QAXILinkableObject>(iTarget, IID_QAXILinkableObject);
  QAXICatalogDescription* description = nullptr;
  EXPECT_EQ(iChapter.AddDescription(description, linkable.get()), S_OK) << iName;
  // An empty name leaves the description unnamed; a null one is not allowed, as its first
  // character is read.
  if (description && *iName) {
    EXPECT_EQ(description->SetName(U(iName)), S_OK) << iName;
  }
  return Ref<QAXICatalogDescription>(description);
}

void CatalogTest::AddSubChapter(QAXICatalogChapter& iChapter, QAXICatalogChapter& iSub) {
  Ref<QAXILinkableObject> linkable = Ask<QAXILinkableObject>(&iSub, IID_QAXILinkableObject);
  ASSERT_TRUE(linkable);
  QAXICatalogDescription* description = nullptr;
  EXPECT_EQ(iChapter.AddDescription(description, linkable.get()), S_OK);
  ASSERT_NE(description, nullptr);
  EXPECT_EQ(description->SetName(iSub.GetName()), S_OK);
  description->Release();
}

// Unlike AddSubChapter, leaves the description without a name and checks that it counts as a
// sub-chapter.
void CatalogTest::LinkSubChapter(QAXICatalogChapter& iChapter, QAXICatalogChapter& iSub) {
  Ref<QAXILinkableObject> linkable = Ask<QAXILinkableObject>(&iSub, IID_QAXILinkableObject);
  ASSERT_TRUE(linkable);
  QAXICatalogDescription* description = nullptr;
  EXPECT_EQ(iChapter.AddDescription(description, linkable.get()), S_OK);
  ASSERT_TRUE(description);
  EXPECT_EQ(description->IsObjectASubchapter(), 1);
  description->Release();
}

// Values match keywords by position. With three keywords, a row of two values leaves the third
// keyword unset, and a row of four fails before any value is set, though its description has
// already been added.
void CatalogTest::AddRow(QAXICatalogChapter& iChapter, const std::vector<KeywordColumn>& iKeywords,
                         const DescriptionRow& iRow, Ref<QAXICatalogDescription>* oMade) {
  Ref<QAXICatalogDescription> description = AddDescription(iChapter, iRow.name);
  ASSERT_TRUE(description) << iRow.name;
  ASSERT_LE(iRow.values.size(), iKeywords.size()) << iRow.name;
  for (size_t i = 0; i < iRow.values.size(); ++i)
    iRow.values[i].Set(*description, iKeywords[i].name);
  if (oMade)
    *oMade = std::move(description);
}

void CatalogTest::Fill(QAXICatalogChapter& iChapter, const ChapterTable& iTable,
                       std::vector<Ref<QAXICatalogDescription>>* oMade) {
  // Keywords come first because the cells of a row are set by keyword name.
  for (const KeywordColumn& column : iTable.keywords)
    AddKeyword(iChapter, column.name, column.type, column.unit);
  for (const DescriptionRow& row : iTable.rows) {
    Ref<QAXICatalogDescription> description;
    // A fatal failure in one row ends the filling; oMade, which is appended to and not cleared,
    // then holds the rows before it.
    ASSERT_NO_FATAL_FAILURE(AddRow(iChapter, iTable.keywords, row, &description));
    if (oMade)
      oMade->push_back(std::move(description));
  }
}

} // namespace kelvory::test
