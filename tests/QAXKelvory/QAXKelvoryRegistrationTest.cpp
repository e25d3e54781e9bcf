/*
 * Loads and unloads the library through the platform and checks what it leaves in the process-wide
 * registries: declared interfaces, by-name rows, dictionary rows and exported constants. Two plain
 * tests control the loading themselves and look at the state before and after it. The others use a
 * fixture that keeps the library loaded for one test. The registries are shared by the whole
 * process, so each test has to leave the library unloaded for the next one. Exports are fetched by
 * symbol name, which leaves their types unchecked by the compiler.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>
#include <vector>

#include "QAXByNameIndex.h"
#include "QAXDictionaryContents.h"
#include "QAXLibraryLoader.h"
#include "QAXMetaClass.h"
#include "QAXObject.h"
#include "QAXRegistrationLog.h"
#include "QAXSysAssert.h"
#include "QAXTie.h"
#include "QAXTrace.h"
#include "QAXUnicodeString.h"
#include "RegistrationChecks.h"

namespace {

const char* kLib = "QAXKelvory";

// The library loaded for a test's length, through the platform as the host loads it.
class QAXKelvoryLoaded : public ::testing::Test {
protected:
  // Each test pairs one load with one unload, and both have to succeed. An unload that failed
  // would leave rows behind for the tests that start from an unloaded library.
  void SetUp() override { ASSERT_EQ(QAXLoadLibrary(kLib), S_OK); }
  void TearDown() override { EXPECT_EQ(QAXUnloadLibrary(kLib), S_OK); }

  // The lookup knows the name alone, so the caller has to ask for the type the symbol really has.
  // Null comes back for an unknown name; callers assert on it before reading.
  template <class T> const T* Symbol(const char* iName) {
    return static_cast<const T*>(QAXGetLibrarySymbol(kLib, iName));
  }
};

// An interface as the library declares it, with its identifier in the text form that
// QAXIIDToString produces.
struct DeclaredRow {
  const char* name;
  const char* iid;
};
// The order counts: the rows are compared by index with the order of registration, and the
// unloading test expects the last row to be undone first among the interfaces.
const DeclaredRow kDeclared[] = {
    {"QAXICATALOGWorkshopWorkshopFactory", "{7B07754C-545D-11D2-85E4-006094B997D2}"},
    {"QAXICatalogChapterPrivate", "{9A9900D4-41BD-11D4-8587-0000863342BE}"},
    {"QAXICatalogDescriptionPrivate", "{3FE1F234-5316-11D4-85A1-0000863342BE}"},
    {"QAXICatalogEditorFactory", "{C8159C5E-F7BC-11D2-B793-006094EB7DF5}"},
    {"QAXICatalogKeywordFactory", "{8CB6DAE1-22F7-0000-0280-030BF0000000}"},
    {"QAXICatalogLinkFactory", "{364B9C36-CE88-11D4-8623-0000863342BE}"},
    {"QAXICatalogProduct", "{364B9C34-CE88-11D4-8623-0000863342BE}"},
    {"QAXICatalogVisu", "{8D3DE40F-DA07-0000-0280-030BF0000000}"},
    {"QAXINavigateDescription", "{8E984F92-F058-0000-0280-030B49000000}"},
    {"QAXINavigateKeyword", "{8E984FBA-4279-0000-0280-030B49000000}"},
    {"QAXIReorderDescription", "{8E984F7E-BA34-0000-0280-030B49000000}"},
    {"QAXIReorderKeyword", "{8E984F81-091A-0000-0280-030B49000000}"},
};

std::vector<QAXDeclaredInterfaceInfo> DeclaredByKelvory() {
  std::vector<QAXDeclaredInterfaceInfo> all, mine;
  QAXListDeclaredInterfaces(all);
  // Other libraries may have declared interfaces too. Picking by library keeps the listed order,
  // which the comparison by index needs.
  for (const auto& i : all)
    if (i.library == kLib)
      mine.push_back(i);
  return mine;
}

// Takes the rows of the whole process, without picking by library, so the counts of 1 and 0 below
// also say that nobody else has registered such a row.
std::vector<QAXByNameRowInfo> ByName() {
  std::vector<QAXByNameRowInfo> rows;
  QAXListByNameRows(rows);
  return rows;
}

TEST(QAXKelvoryRegistration, LoadingRegistersTheDeclaredInterfacesAndUnloadingUndoesIt) {
  // The test needs the library to be unloaded at the start, or the load below would add nothing
  // and the event log would tell another story.
  ASSERT_TRUE(DeclaredByKelvory().empty());
  QAXSysCheckLog::Clear();
  ASSERT_EQ(QAXLoadLibrary(kLib), S_OK);
  EXPECT_EQ(QAXSysCheckLog::Count(), 0); // the by-name row matches its index line
  std::vector<QAXDeclaredInterfaceInfo> declared = DeclaredByKelvory();
  // Has to stop the test when it fails: the loop runs to declared.size() and would otherwise read
  // past the end of kDeclared.
  ASSERT_EQ(declared.size(), std::size(kDeclared));
  for (std::size_t i = 0; i < declared.size(); ++i) {
    EXPECT_EQ(declared[i].name, kDeclared[i].name) << i;
    EXPECT_STREQ(QAXIIDToString(declared[i].iid), kDeclared[i].iid) << kDeclared[i].name;
    const QAXMetaClass* meta = nullptr;
    IID iid{};
    // Asks a second way, by name, to show that the interface can be found as a meta object and not
    // just listed.
    ASSERT_EQ(QAXMetaClass::QueryMetaObject(kDeclared[i].name, meta, iid), S_OK);
    EXPECT_STREQ(QAXIIDToString(iid), kDeclared[i].iid);
    EXPECT_EQ(meta->GetKind(), QAXMetaClass::Interface);
    EXPECT_STREQ(meta->GetFWname(), "Kelvory");
  }
  const QAXMetaClass* workshop = fct_FindMetaObject("QAXICATALOGWorkshopWorkshopFactory");
  ASSERT_TRUE(workshop && workshop->GetBase());
  EXPECT_STREQ(workshop->GetBase()->GetClassName(), "QAXIGenericFactory");
  ASSERT_EQ(ByName().size(), 1u);
  EXPECT_EQ(ByName()[0].typeName, "catalog_csv");
  EXPECT_EQ(ByName()[0].interfaceName, "QAXIExportTypeManager");
  EXPECT_EQ(ByName()[0].library, kLib);

  // Marks the end of the log before unloading, so that the loop below sees the events of the
  // unloading and none from earlier.
  std::size_t events = QAXRegistrationLog::Events().size();
  ASSERT_EQ(QAXUnloadLibrary(kLib), S_OK);
  // Static destruction ran through the model module: its by-name row, made before the name
  // constants, was destroyed after them (under the sanitizers a constant left alive would leak).
  // Dictionary rows are left out here: they grow with the classes.
  std::vector<std::string> undone;
  for (std::size_t i = events; i < QAXRegistrationLog::Events().size(); ++i)
    if (!QAXRegistrationLog::Events()[i].added && QAXRegistrationLog::Events()[i].kind != "entry")
      undone.push_back(QAXRegistrationLog::Events()[i].kind + " " +
                       QAXRegistrationLog::Events()[i].name);
  // One by-name row, the 12 interfaces of kDeclared and the library itself: 1 + 12 + 1 = 14.
  ASSERT_EQ(undone.size(), 14u);
  EXPECT_EQ(undone.front(), "byname catalog_csv QAXIExportTypeManager");
  // The last row of kDeclared: the interfaces go in the reverse of the order in which they were
  // registered.
  EXPECT_EQ(undone[1], "interface QAXIReorderKeyword");
  EXPECT_EQ(undone.back(), "library QAXKelvory");
  EXPECT_TRUE(DeclaredByKelvory().empty());
  EXPECT_TRUE(ByName().empty());
  const QAXMetaClass* meta = nullptr;
  IID iid{};
  EXPECT_EQ(QAXMetaClass::QueryMetaObject("QAXICatalogVisu", meta, iid), E_FAIL);
  EXPECT_EQ(QAXGetLibrarySymbol(kLib, "strPevName"), nullptr);
  std::string path = std::string(KELVORY_BUILD_LIB_DIR) + "/libQAXKelvory.so";
  // With RTLD_NOLOAD dlopen loads nothing and gives a handle just when the library is still in the
  // process. Null therefore proves that it was really unmapped.
  EXPECT_EQ(dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr); // its statics are destroyed
}

TEST(QAXKelvoryRegistration, TheByNameIndexKnowsCatalogCsvBeforeTheLibraryLoads) {
  // The index has to answer from its own data. Were the library loaded already, the lookups below
  // could not show that.
  ASSERT_FALSE(QAXIsLibraryLoaded(kLib));
  const char* library = QAXByNameIndex::FindLibrary("catalog_csv", "QAXIExportTypeManager");
  ASSERT_TRUE(library);
  EXPECT_STREQ(library, kLib);
  EXPECT_STREQ(QAXByNameIndex::FindLibrary("QAXCatalogAddLibrary", "QAXIAddLibrary"), kLib);
  // Type name and interface form the key together: a known type with another interface finds
  // nothing.
  EXPECT_EQ(QAXByNameIndex::FindLibrary("catalog_csv", "QAXIDataObject"), nullptr);
  // Asking by name loads the library, whose exporter answers.
  QAXBaseUnknown* exporter = QAXCreateByName("catalog_csv", "QAXIExportTypeManager");
  // Does not stop the test on failure, so that the unload at the end is still reached.
  EXPECT_TRUE(exporter);
  if (exporter)
    exporter->Release();
  EXPECT_TRUE(QAXIsLibraryLoaded(kLib));
  // Gives back the load that the creation by name caused, so the next test finds the library
  // unloaded again.
  EXPECT_EQ(QAXUnloadLibrary(kLib), S_OK);
}

TEST_F(QAXKelvoryLoaded, InterfaceIdentifiersAndAccessorsHoldTheirValues) {
  for (const DeclaredRow& row : kDeclared) {
    // Each interface exports its identifier as a variable named "IID_" followed by the interface's
    // name, here read directly from the library and not from the registry.
    const IID* iid = Symbol<IID>((std::string("IID_") + row.name).c_str());
    ASSERT_TRUE(iid) << row.name;
    EXPECT_STREQ(QAXIIDToString(*iid), row.iid);
  }
  // Static member functions have plain function pointers, so the looked-up address can be cast and
  // called without an object. The mangled name holds no return type, so the one written here must
  // match the library by hand.
  auto classId = reinterpret_cast<const IID& (*)()>(
      QAXGetLibrarySymbol(kLib, "_ZN15QAXICatalogVisu7ClassIdEv"));
  auto className = reinterpret_cast<const char* (*)()>(
      QAXGetLibrarySymbol(kLib, "_ZN15QAXICatalogVisu9ClassNameEv"));
  ASSERT_TRUE(classId && className);
  EXPECT_STREQ(QAXIIDToString(classId()), "{8D3DE40F-DA07-0000-0280-030BF0000000}");
  EXPECT_STREQ(className(), "QAXICatalogVisu");
}

TEST_F(QAXKelvoryLoaded, TheNameConstantsHoldTheirTexts) {
  // Symbol and text are listed separately because one does not follow from the other: strPevQuery
  // holds "PevQuery" but strPevName holds "Name", and strPevSequenceNumber has a blank in its
  // text.
  struct Row {
    const char* symbol;
    const char* text;
  } rows[] = {
      {"strPevCatalogChapter", "QAXCatalogChapter"},
      {"strPevCatalogDescription", "QAXCatalogDescription"},
      {"strPevCatalogLink", "PevCatalogLink"},
      {"strPevCatalogLinkObject", "QAXCatalogLinkObject"},
      {"strPevCatalogPersistentQuery", "QAXCatalogPersistentQuery"},
      {"strPevCatalogProduct", "QAXCatalogProduct"},
      {"strPevCatalogValue", "QAXCatalogValue"},
      {"strPevChapterBrowser", "PevChapterBrowser"},
      {"strPevFepQuery", "FepQuery"},
      {"strPevComponentKind", "ComponentKind"},
      {"strPevComponents", "Components"},
      {"strPevDefaultValues", "DefaultValues"},
      {"strPevDescLink", "PevDescLink"},
      {"strPevDescriptions", "Descriptions"},
      {"strPevDictionaryType", "DictionaryType"},
      {"strPevExternalObject", "ExternalObject"},
      {"strPevIconName", "IconName"},
      {"strPevImgData", "ImgData"},
      {"strPevItIsAChapter", "ItIsAChapter"},
      {"strPevKeywordRef", "KeywordRef"},
      {"strPevKeywords", "Keywords"},
      {"strPevKeywordsValues", "KeywordsValues"},
      {"strPevListDefaultValues", "ListDefaultValues"},
      {"strPevListKeyword", "PevListKeyword"},
      {"strPevLocalStamp", "LocalStamp"},
      {"strPevName", "Name"},
      {"strPevObjectFilter", "ObjectFilter"},
      {"strPevPartName", "PartName"},
      {"strPevPartNumber", "PartNumber"},
      {"strPevPersistentQueries", "PersistentQueryRUV7"},
      {"strPevPreview", "Preview"},
      {"strPevProductLink", "PevProductLink"},
      {"strPevQuery", "PevQuery"},
      {"strPevResolveDescription", "QAXCatalog_ResolveDescription"},
      {"strPevSequenceNumber", "Sequence number"},
      {"strPevSubType", "SubType"},
      {"strPevValueDouble", "ValueDouble"},
      {"strPevValueInteger", "ValueInteger"},
      {"strPevValueString", "ValueString"},
      {"strPevVersion", "Version"},
      {"strPevkindIsEndChapter", "kindIsEndChapter"},
      {"strPevlinkWithDT", "linkWithDT"},
      {"strPevnumberOfDescriptions", "numberOfDescriptions"},
      {"strLinkSupportDocument", "LinkSupportDocument"},
      {"strListOfUUID", "ListOfUUID"},
      {"strPreviewSupportDocument", "PreviewSupportDocuments"},
      {"strResolutionMode", "ResolutionMode"},
      {"strSyncResolvedOnlyOnDT", "SyncResolvedOnlyOnDT"},
      {"strUserInfoComment", "UserInfoComment"},
      {"strUserInfoNameOfURL", "UserInfoNameOfURL"},
      {"strUserInfoURL", "UserInfoURL"},
      {"strVStatus", "V_status"},
  };
  // Fixes the size of the table, so that a row lost in an edit is noticed and does not silently go
  // unchecked.
  ASSERT_EQ(std::size(rows), 52u);
  for (const Row& row : rows) {
    // The export is the string object itself and not a pointer to it, so the symbol's address can
    // be used as it is.
    const QAXUnicodeString* constant = Symbol<QAXUnicodeString>(row.symbol);
    ASSERT_TRUE(constant) << row.symbol;
    EXPECT_STREQ(constant->ConvertToChar(), row.text) << row.symbol;
  }
}

TEST_F(QAXKelvoryLoaded, TheTwoTracesAreBuilt) {
  // The exported symbol and the trace's own name differ, so each row gives both.
  struct Row {
    const char* symbol;
    const char* name;
    const char* description;
  } rows[] = {
      {"QAXCATALOGTrace", "CATALOGTrace", "Traces for document CatalogDocument"},
      {"QAXQAXPevAUTOTrace", "PevAUTOTrace", "Traces for module QAXPevAUTO"},
  };
  for (const Row& row : rows) {
    const QAXTrace* trace = Symbol<QAXTrace>(row.symbol);
    ASSERT_TRUE(trace) << row.symbol;
    EXPECT_STREQ(trace->GetName(), row.name);
    EXPECT_STREQ(trace->GetDescription(), row.description);
    EXPECT_STREQ(trace->GetDestination(), "STDERR");
  }
}

TEST_F(QAXKelvoryLoaded, TheCsvExporterAndTheFamilyAreRegisteredInTheirForms) {
  // One registration: the implementing class, the type it extends, the interface it answers for,
  // and the kind of class.
  struct Row {
    const char* className;
    const char* lateType;
    const char* interfaceName;
    int kind;
  } rows[] = {
      {"QAXCatalogExportToCsv", "catalog_csv", "QAXIExportTypeManager",
       QAXMetaClass::DataExtension},
      {"QAXCatalogFamily", "QAXCatalogDescription", "QAXICatalogFamily",
       QAXMetaClass::DataExtension},
  };
  std::vector<QAXDictionaryRowInfo> dictionary;
  QAXListDictionaryRows(dictionary);
  for (const Row& row : rows)
    ASSERT_NO_FATAL_FAILURE(kelvory::test::ExpectRegistered(dictionary, row.className, row.lateType,
                                                            row.interfaceName, row.kind, kLib));

  // The exporter's adapter is a TIE 6: it dies at its last release while its component lives on,
  // and the next request makes a new one bound to the same exporter.
  QAXObject* csv = new QAXObject("catalog_csv");
  // Taken after the component exists and before the first request, so that the differences below
  // count the adapters made for these requests.
  QAXObjectModelerStats before = QAXGetObjectModelerStats();
  void* first = nullptr;
  ASSERT_EQ(csv->QueryInterface("QAXIExportTypeManager", &first), S_OK);
  auto* adapter = static_cast<QAXBaseUnknown*>(first);
  ASSERT_TRUE(adapter->GetMetaObject());
  EXPECT_EQ(adapter->GetMetaObject()->GetKind(), QAXMetaClass::TIEAdapter6);
  // Kept as an address without a reference of its own. The component still lives at the later
  // comparison, which shows that the exporter outlasts its adapter.
  QAXBaseUnknown* exporter = adapter->GetTiedObject();
  void* again = nullptr;
  ASSERT_EQ(csv->QueryInterface("QAXIExportTypeManager", &again), S_OK);
  EXPECT_EQ(again, first); // alive: the same adapter answers
  // Two requests gave two references to one adapter. This release leaves one, and the next line
  // gives up the last, which destroys the adapter.
  static_cast<QAXBaseUnknown*>(again)->Release();
  adapter->Release();
  QAXObjectModelerStats released = QAXGetObjectModelerStats();
  EXPECT_EQ(released.adaptersMade - before.adaptersMade, 1);
  EXPECT_EQ(released.adaptersDestroyed - before.adaptersDestroyed, 1);
  void* next = nullptr;
  ASSERT_EQ(csv->QueryInterface("QAXIExportTypeManager", &next), S_OK);
  // A new adapter, but the exporter behind it is the one seen through the first.
  EXPECT_EQ(static_cast<QAXBaseUnknown*>(next)->GetTiedObject(), exporter);
  static_cast<QAXBaseUnknown*>(next)->Release();
  // Two adapters for three requests: the second request was answered by the adapter still alive.
  EXPECT_EQ(QAXGetObjectModelerStats().adaptersMade - before.adaptersMade, 2);
  csv->Release();
}

} // namespace
