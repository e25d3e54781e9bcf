/*
 * Checks loading and unloading of a library at run time: what it registers, that unloading takes
 * it all back, when unloading is refused, and which errors a failed load leaves. There is no
 * fixture, so each test that loads the library must also unload it; some begin by asserting that
 * it is not loaded. Registrations are compared through text snapshots of the dictionary, the
 * interfaces and the by-name rows, and errors through LastError.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <string>

#include "KelvoryTestSupport.h"
#include "ObjectModelerTestSupport.h"
#include "QAXByNameIndex.h"
#include "QAXDictionaryContents.h"
#include "QAXError.h"
#include "QAXExternalObject.h"
#include "QAXExternalObjectLog.h"
#include "QAXMetaClass.h"
#include "QAXObject.h"
#include "QAXRegistrationLog.h"
#include "QAXSysAssert.h"
#include "../testlib/QAXITestCounter.h"
#include "../testlib/QAXITestGreeter.h"

using kelvory::test::Query;

namespace {

const char* kLib = "QAXTestExtensions";

// The lists are compared in order, so equality also demands that the remaining entries kept their
// places.
struct Snapshot {
  std::vector<std::string> rows, interfaces, byName;
  bool operator==(const Snapshot&) const = default;
};

Snapshot Take() {
  Snapshot s;
  std::vector<QAXDictionaryRowInfo> rows;
  QAXListDictionaryRows(rows);
  for (const auto& r : rows)
    s.rows.push_back(r.lateType + " " + r.interfaceName + " " + r.className + " " + r.library);
  std::vector<QAXDeclaredInterfaceInfo> itfs;
  QAXListDeclaredInterfaces(itfs);
  for (const auto& i : itfs)
    s.interfaces.push_back(i.name + " " + i.library);
  std::vector<QAXByNameRowInfo> byName;
  QAXListByNameRows(byName);
  for (const auto& b : byName)
    s.byName.push_back(b.typeName + " " + b.interfaceName + " " + b.library);
  return s;
}

// The last error's key and first parameter.
std::pair<std::string, std::string> LastError() {
  // The error comes with a reference, released below once its texts are copied. Without an error
  // the result is a pair of empty strings.
  QAXError* e = QAXError::QAXGetLastError();
  if (!e)
    return {};
  std::pair<std::string, std::string> r{e->GetMsgId().Str(), e->GetNLSParameter(1).ToUTF8()};
  e->Release();
  return r;
}

std::string LibraryFile() {
  return std::string(KELVORY_BUILD_LIB_DIR) + "/lib" + kLib + ".so";
}

TEST(QAXLibraryLoader, LoadingRegistersAndUnloadingUndoesIt) {
  ASSERT_FALSE(QAXIsLibraryLoaded(kLib));
  Snapshot before = Take();
  std::size_t events = QAXRegistrationLog::Events().size();
  ASSERT_EQ(QAXLoadLibrary(kLib), S_OK);
  Snapshot loaded = Take();
  // These counts mirror what the test library registers and must change together with it.
  EXPECT_EQ(loaded.rows.size() - before.rows.size(), 10u);
  EXPECT_EQ(loaded.interfaces.size() - before.interfaces.size(), 5u);
  EXPECT_EQ(loaded.byName.size() - before.byName.size(), 1u);
  EXPECT_EQ(loaded.byName.back(), "QAXTestComponent QAXITestCounter QAXTestExtensions");
  // New rows follow the existing ones, so the library's first row stands at the old size.
  EXPECT_EQ(loaded.rows[before.rows.size()],
            "QAXTestConditional QAXITestGreeter QAXTestPickyGreeter QAXTestExtensions");
  const QAXMetaClass* meta = nullptr;
  IID iid{};
  EXPECT_EQ(QAXMetaClass::QueryMetaObject("QAXITestRefused", meta, iid), S_OK);
  EXPECT_NE(QAXGetLibrarySymbol(kLib, "_Z14QAXTestMakeOwnv"), nullptr);

  ASSERT_EQ(QAXUnloadLibrary(kLib), S_OK);
  EXPECT_EQ(Take(), before);
  EXPECT_FALSE(QAXIsLibraryLoaded(kLib));
  EXPECT_EQ(QAXMetaClass::QueryMetaObject("QAXITestRefused", meta, iid), E_FAIL);
  EXPECT_EQ(QAXGetLibrarySymbol(kLib, "_Z14QAXTestMakeOwnv"), nullptr);
  // RTLD_NOLOAD maps nothing and answers a handle only for a library already in the process, so
  // null shows that it has left memory.
  EXPECT_EQ(dlopen(LibraryFile().c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr); // unmapped

  // The library's static destruction undid its registrations in reverse order.
  std::vector<QAXRegistrationEvent> added, removed;
  const auto& log = QAXRegistrationLog::Events();
  // Starts at the log size noted before loading, which leaves out events of earlier tests. Events
  // of kind "library" are skipped, so only the registrations themselves are paired.
  for (std::size_t i = events; i < log.size(); ++i)
    if (log[i].library == kLib && log[i].kind != "library")
      (log[i].added ? added : removed).push_back(log[i]);
  ASSERT_EQ(added.size(), removed.size());
  ASSERT_FALSE(added.empty());
  // Pairs the first added with the last removed: with 16 events each way, added[0] is matched with
  // removed[15].
  for (std::size_t i = 0; i < added.size(); ++i) {
    EXPECT_EQ(removed[removed.size() - 1 - i].kind, added[i].kind);
    EXPECT_EQ(removed[removed.size() - 1 - i].name, added[i].name);
  }
}

// Loads are not counted. After S_OK and S_FALSE a single unload is enough, as the next load shows
// by answering S_OK again.
TEST(QAXLibraryLoader, ALoadedLibraryAnswersSFalseAndCanBeLoadedAgain) {
  ASSERT_EQ(QAXLoadLibrary(kLib), S_OK);
  EXPECT_EQ(QAXLoadLibrary(kLib), S_FALSE);
  ASSERT_EQ(QAXUnloadLibrary(kLib), S_OK);
  // Loaded anew, its classes work again (metaclasses found again by name).
  ASSERT_EQ(QAXLoadLibrary(kLib), S_OK);
  QAXBaseUnknown* obj = new QAXObject("QAXTestComponent");
  QAXITestGreeter* g = Query<QAXITestGreeter>(obj);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->Greet(), 1);
  g->Release();
  obj->Release();
  EXPECT_EQ(QAXUnloadLibrary(kLib), S_OK);
}

// Unmapping a library while its objects live would leave them without code, so the unload fails
// with LibraryInUse and changes nothing. The component itself is not counted, since its class is
// not the library's.
TEST(QAXLibraryLoader, UnloadIsRefusedWhileObjectsOfItsClassesLive) {
  ASSERT_EQ(QAXLoadLibrary(kLib), S_OK);
  QAXBaseUnknown* obj = new QAXObject("QAXTestComponent");
  QAXITestGreeter* g = Query<QAXITestGreeter>(obj);
  EXPECT_EQ(QAXCountLiveObjectsOf(kLib), 2); // the extension object and its adapter
  QAXError::ClearLastError();
  EXPECT_EQ(QAXUnloadLibrary(kLib), E_FAIL);
  EXPECT_EQ(LastError(), std::make_pair(std::string("LibraryInUse"), std::string(kLib)));
  EXPECT_TRUE(QAXIsLibraryLoaded(kLib));
  g->Release();
  // The kept adapter and the extension object live as long as their component.
  EXPECT_EQ(QAXUnloadLibrary(kLib), E_FAIL);
  obj->Release();
  EXPECT_EQ(QAXCountLiveObjectsOf(kLib), 0);
  EXPECT_EQ(QAXUnloadLibrary(kLib), S_OK);
}

// A file that is missing and a file that is no library give different keys. A name containing a
// path is not followed, even if such a file might exist.
TEST(QAXLibraryLoader, AFailedLoadGivesAnErrorNamingTheLibrary) {
  kelvory::test::TempDir dir;
  kelvory::test::WriteFile(dir.File("libQAXTestBroken.so"), "not a library");
  // Copied into a string because setenv may invalidate the pointer getenv returned.
  std::string old = std::getenv("QAXLibraryPath") ? std::getenv("QAXLibraryPath") : "";
  setenv("QAXLibraryPath", (dir.Path().string() + ":" + old).c_str(), 1);
  struct Row {
    const char* name;
    const char* key;
  } rows[] = {
      {"QAXTestNoSuchLibrary", "LibraryNotFound"},
      {"QAXTestBroken", "LibraryLoadFailed"},
      {"../lib/QAXTestExtensions", "LibraryNotFound"}, // a plain name only
      {"", "LibraryNotFound"},
  };
  for (const Row& row : rows) {
    QAXError::ClearLastError();
    EXPECT_EQ(QAXLoadLibrary(row.name), E_FAIL) << row.name;
    EXPECT_EQ(LastError(), std::make_pair(std::string(row.key), std::string(row.name)));
    // LastError released only its own reference, so the recorded error can be fetched again for
    // its message.
    QAXError* e = QAXError::QAXGetLastError(E_FAIL);
    ASSERT_TRUE(e);
    EXPECT_NE(e->GetNLSMessage().ToUTF8().find(row.name), std::string::npos) << row.name;
    e->Release();
    EXPECT_FALSE(QAXIsLibraryLoaded(row.name));
  }
  EXPECT_EQ(QAXLoadLibrary(nullptr), E_FAIL);
  // The environment belongs to the whole process, so the former path is put back for the code that
  // follows.
  setenv("QAXLibraryPath", old.c_str(), 1);

  QAXError::ClearLastError();
  EXPECT_EQ(QAXUnloadLibrary("QAXTestNoSuchLibrary"), E_FAIL);
  EXPECT_EQ(LastError().first, "LibraryNotLoaded");
}

// A by-name registration that the index does not list is reported by one soft check, but the load
// still succeeds and the registration works. What is lost is loading on demand, so creation by
// name fails once the library is unloaded.
TEST(QAXLibraryLoader, ByNameRegistrationWithoutIndexLineIsSoftChecked) {
  EXPECT_EQ(QAXByNameIndex::FindLibrary("QAXTestComponent", "QAXITestCounter"), nullptr);
  QAXSysCheckLog::Clear();
  ASSERT_EQ(QAXLoadLibrary(kLib), S_OK);
  EXPECT_TRUE(QAXSysCheckLog::Contains("ExpressionCheck:by-name registration matches"));
  EXPECT_EQ(QAXSysCheckLog::Count(), 1);
  // Served while its library is loaded.
  QAXBaseUnknown* counter = QAXCreateByName("QAXTestComponent", "QAXITestCounter");
  ASSERT_TRUE(counter);
  EXPECT_EQ(static_cast<QAXITestCounter*>(counter)->Next(), 1);
  // The created object belongs to a class of the library and would make the unload below fail.
  counter->Release();
  ASSERT_EQ(QAXUnloadLibrary(kLib), S_OK);
  // Without an index line nothing says which library to load.
  EXPECT_EQ(QAXCreateByName("QAXTestComponent", "QAXITestCounter"), nullptr);
  EXPECT_FALSE(QAXIsLibraryLoaded(kLib));
}

// The platform keeps its own hold on an external object until QAXEndExternalObject, and the
// library cannot be unloaded before that. Ending the same object twice is answered with S_FALSE.
TEST(QAXLibraryLoader, ExternalObjectsLoadTheirLibraryAndHoldItUntilTheyEnd) {
  QAXExternalObjectLog::Clear();
  ASSERT_FALSE(QAXIsLibraryLoaded(kLib));
  int value = 42;
  QAXBaseUnknown* cmd = QAXCreateExternalObject("QAXTestCommand", nullptr, kLib, &value);
  ASSERT_TRUE(cmd);
  EXPECT_TRUE(QAXIsLibraryLoaded(kLib));
  value = 0; // the caller frees its argument at once: the log kept a copy
  ASSERT_EQ(QAXExternalObjectLog::Entries().size(), 1u);
  // Refers to the entry inside the log, so it is read before further requests add entries.
  const QAXExternalObjectCall& call = QAXExternalObjectLog::Entries()[0];
  EXPECT_EQ(call.className, "QAXTestCommand");
  EXPECT_EQ(call.library, kLib);
  EXPECT_EQ(call.argument, &value);
  EXPECT_TRUE(call.hasIntValue);
  // The log took the number at the time of the call: it still says 42 although value is now 0,
  // while argument keeps only the address.
  EXPECT_EQ(call.intValue, 42);
  EXPECT_EQ(QAXCountExternalObjects(), 1);
  EXPECT_EQ(QAXUnloadLibrary(kLib), E_FAIL); // the platform holds the command
  EXPECT_EQ(QAXEndExternalObject(cmd), S_OK);
  EXPECT_EQ(QAXEndExternalObject(cmd), S_FALSE);
  EXPECT_EQ(QAXUnloadLibrary(kLib), S_OK);

  // Unloaded, the class is gone; without a library nothing is loaded.
  EXPECT_EQ(QAXCreateExternalObject("QAXTestCommand", nullptr, "", &value), nullptr);
  EXPECT_EQ(
      QAXCreateExternalObject("QAXTestNoSuchCommand", nullptr, "QAXTestNoSuchLibrary", nullptr),
      nullptr);
  // Failed requests are logged too: one command made and two refused give three entries, and the
  // entry at index 1 is the request without a library.
  ASSERT_EQ(QAXExternalObjectLog::Entries().size(), 3u);
  EXPECT_FALSE(QAXExternalObjectLog::Entries()[1].made);
}

} // namespace
