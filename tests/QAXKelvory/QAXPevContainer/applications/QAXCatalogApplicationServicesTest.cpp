// Applications that customise catalogs, by the chapter's dictionary type: the standard catalog
// "None", applications registered under their name as a late type, and names nothing answers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CatalogInterfaceDoubles.h"
#include "KelvoryLibraryCalls.h"
#include "QAXILoxApplicationCatalog.h"
#include "QAXILoxApplicationDictionary.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXTestComponent.h"

namespace {

using namespace kelvory::test;

// The tests look only at whether such an object is handed out and at its reference count, so the
// operations do nothing.
class PipingCatalog : public QAXILoxApplicationCatalog {
public:
  HRESULT FamilyCreated(QAXBaseUnknown*, QAXDocument*, QAXBaseUnknown*) override { return S_OK; }
  HRESULT DescriptionUpdated(QAXBaseUnknown*, QAXBaseUnknown*, int) override { return S_OK; }
  HRESULT NameResolvedDocument(QAXBaseUnknown*, QAXDocument*) override { return S_OK; }
};

// A chapter whose dictionary type is fixed (null: it has none).
class TypedChapter : public ChapterDouble {
public:
  explicit TypedChapter(const char* iType) : ChapterDouble("Typed"), _type(iType) {}
  // An empty type and no type both give an empty string; only the result tells them apart: S_OK
  // for "", E_FAIL for null.
  HRESULT GetDictionaryType(QAXUnicodeString& oType) override {
    oType = QAXUnicodeString(_type ? _type : "");
    return _type ? S_OK : E_FAIL;
  }

private:
  const char* _type;
};

// Holds its chapter without a reference of its own, so the chapter must outlive it. This keeps the
// chapter's count free for checking what the library releases.
class ChapteredDescription : public DescriptionDouble {
public:
  explicit ChapteredDescription(QAXICatalogChapter* iChapter)
      : DescriptionDouble("member"), _chapter(iChapter) {}
  HRESULT GetChapter(QAXICatalogChapter*& oChapter) override {
    oChapter = _chapter;
    if (!oChapter)
      return E_FAIL;
    // The caller receives a reference of its own and has to release it.
    oChapter->AddRef();
    return S_OK;
  }

private:
  QAXICatalogChapter* _chapter;
};

// Calls the library's static functions through their mangled symbols. If a symbol is not found,
// the helpers return E_NOTIMPL or an empty list, so a test fails on its expectation instead of
// calling null.
class QAXCatalogApplicationServicesTest : public KelvoryLoaded {
protected:
  // The strings go in with the caller's text and come back as the call left them. Starting with
  // "kept" thus shows whether a failing call wrote to them.
  HRESULT Info(const char* iName, std::string& ioDisplay, std::string& ioIcon) {
    using Fn = HRESULT(const QAXUnicodeString&, QAXUnicodeString&, QAXUnicodeString&);
    auto* fn = LibraryFunction<Fn>(
        "_ZN29QAXCatalogApplicationServices18GetApplicationInfoERK16QAXUnicodeStringRS0_S3_");
    QAXUnicodeString display(ioDisplay.c_str());
    QAXUnicodeString icon(ioIcon.c_str());
    const HRESULT hr = fn ? fn(QAXUnicodeString(iName), display, icon) : E_NOTIMPL;
    ioDisplay = display.ToUTF8();
    ioIcon = icon.ToUTF8();
    return hr;
  }
  std::vector<std::string> List() {
    auto* fn = LibraryFunction<QAXListValQAXUnicodeString*()>(
        "_ZN29QAXCatalogApplicationServices18GetApplicationListEv");
    // The list is the caller's to delete, and its elements count from 1.
    std::unique_ptr<QAXListValQAXUnicodeString> list(fn ? fn() : nullptr);
    std::vector<std::string> names;
    for (int i = 1; list && i <= list->Size(); ++i)
      names.push_back((*list)[i].ToUTF8());
    return names;
  }
  HRESULT ObjectOfChapter(QAXICatalogChapter* iChapter, QAXILoxApplicationCatalog*& oApp) {
    auto* fn = LibraryFunction<HRESULT(QAXICatalogChapter*, QAXILoxApplicationCatalog*&)>(
        "_ZN29QAXCatalogApplicationServices20GetApplicationObjectEP18QAXICatalogChapterRP25QAXILo"
        "xApplicationCatalog");
    return fn ? fn(iChapter, oApp) : E_NOTIMPL;
  }
  // Same function name as for the chapter; only the parameter type encoded in the symbol selects
  // this overload.
  HRESULT ObjectOfDescription(QAXICatalogDescription* iDescription,
                              QAXILoxApplicationCatalog*& oApp) {
    auto* fn = LibraryFunction<HRESULT(QAXICatalogDescription*, QAXILoxApplicationCatalog*&)>(
        "_ZN29QAXCatalogApplicationServices20GetApplicationObjectEP22QAXICatalogDescriptionRP25QA"
        "XILoxApplicationCatalog");
    return fn ? fn(iDescription, oApp) : E_NOTIMPL;
  }
  // Registers two components under one name: the dictionary gives display name and icon, the
  // catalog is the application object. The fixture holds both handles, so they last until the test
  // ends.
  void RegisterPiping() {
    _dictionary = QAXTestRegisterComponent(
        "Piping", IID_QAXILoxApplicationDictionary,
        [](QAXBaseUnknown*) -> QAXBaseUnknown* { return new PipingDictionary; });
    _catalog = QAXTestRegisterComponent(
        "Piping", IID_QAXILoxApplicationCatalog,
        [](QAXBaseUnknown*) -> QAXBaseUnknown* { return new PipingCatalog; });
  }

  std::unique_ptr<QAXTestComponent> _dictionary;
  std::unique_ptr<QAXTestComponent> _catalog;
};

TEST_F(QAXCatalogApplicationServicesTest, TheStandardCatalogHasItsOwnNameAndIcon) {
  std::string display = "kept", icon = "kept";
  EXPECT_EQ(Info("None", display, icon), S_OK);
  EXPECT_EQ(display, "Standard");
  EXPECT_EQ(icon, "I_Catalog");
  // Only the exact word: "none" is a late type like any other, and nothing answers it.
  display = icon = "kept";
  EXPECT_TRUE(FAILED(Info("none", display, icon)));
  EXPECT_EQ(display, "kept");
  EXPECT_EQ(icon, "kept");
}

TEST_F(QAXCatalogApplicationServicesTest, ARegisteredApplicationGivesItsNamesAndIsListed) {
  EXPECT_EQ(List(), std::vector<std::string>{"None"});
  std::string display = "kept", icon = "kept";
  // Asked before registration on purpose: the failed lookup must not be remembered, since the same
  // name has to succeed right after RegisterPiping.
  EXPECT_TRUE(FAILED(Info("Piping", display, icon)));
  EXPECT_EQ(display, "kept");
  RegisterPiping();
  EXPECT_EQ(Info("Piping", display, icon), S_OK);
  EXPECT_EQ(display, "Piping");
  EXPECT_EQ(icon, "I_Piping");
  EXPECT_EQ(List(), (std::vector<std::string>{"None", "Piping"}));
}

struct ObjectCase {
  const char* what;
  const char* dictionaryType; // null: the chapter has none
  bool registered;
  // True if the call must succeed and also hand out an object.
  bool found;
};

class ApplicationObjectTest : public QAXCatalogApplicationServicesTest,
                              public ::testing::WithParamInterface<ObjectCase> {};

TEST_P(ApplicationObjectTest, TheChaptersDictionaryTypeNamesTheApplication) {
  const ObjectCase& row = GetParam();
  if (row.registered)
    RegisterPiping();
  QAXICatalogChapter* chapter = new TypedChapter(row.dictionaryType);
  QAXICatalogDescription* description = new ChapteredDescription(chapter);
  // Form 0 asks with the chapter, form 1 with a description that leads to it; both must give the
  // same outcome.
  for (int form = 0; form < 2; ++form) {
    // Starts as a non-null marker, so a failing call passes the null check below only if it clears
    // the pointer itself.
    QAXILoxApplicationCatalog* app = reinterpret_cast<QAXILoxApplicationCatalog*>(0x1);
    const HRESULT hr =
        form == 0 ? ObjectOfChapter(chapter, app) : ObjectOfDescription(description, app);
    EXPECT_EQ(SUCCEEDED(hr), row.found) << row.what << " form " << form;
    EXPECT_EQ(app != nullptr, row.found) << row.what << " form " << form;
    // A missing or empty type must give exactly E_FAIL; for the other failing rows any failure
    // code will do. The null test comes first because the second one reads the string.
    if (!row.dictionaryType || !*row.dictionaryType) {
      EXPECT_EQ(hr, E_FAIL) << row.what;
    }
    if (app) {
      // A count of 1 means the caller holds the only reference, so the Release below ends the
      // object.
      EXPECT_EQ(RefCount(app), 1u);
      app->Release();
    }
  }
  // The description goes first, as it still points to the chapter. A chapter count of 1 then shows
  // that the library released each reference it got from GetChapter.
  description->Release();
  EXPECT_EQ(RefCount(chapter), 1u);
  chapter->Release();
}

// "None" fails here even though it has a name and an icon: the standard catalog has no application
// object. Registering "Piping" in the last three rows shows that it is not used in place of
// another type.
INSTANTIATE_TEST_SUITE_P(Types, ApplicationObjectTest,
                         ::testing::Values(ObjectCase{"registered", "Piping", true, true},
                                           ObjectCase{"not registered", "Piping", false, false},
                                           ObjectCase{"standard, no object", "None", true, false},
                                           ObjectCase{"empty type", "", true, false},
                                           ObjectCase{"no type", nullptr, true, false}));

TEST_F(QAXCatalogApplicationServicesTest, NullArgumentsAndADescriptionWithoutChapterFail) {
  QAXILoxApplicationCatalog* app = nullptr;
  EXPECT_EQ(ObjectOfChapter(nullptr, app), E_FAIL);
  EXPECT_EQ(ObjectOfDescription(nullptr, app), E_FAIL);
  // A description whose GetChapter fails must give the same E_FAIL as a null argument.
  QAXICatalogDescription* orphan = new ChapteredDescription(nullptr);
  EXPECT_EQ(ObjectOfDescription(orphan, app), E_FAIL);
  EXPECT_EQ(app, nullptr);
  orphan->Release();
}

} // namespace
