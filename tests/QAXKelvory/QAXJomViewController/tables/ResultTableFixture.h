// The query-result table reached as the catalog window reaches it: made and called through the
// library's exported symbols inside a shown test window, driven by the toolkit's driver, on the
// query results of a real catalog. The user's settings go to the test's own directory.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "KelvoryCatalogFixture.h"
#include "KelvoryDialogRecorder.h"
#include "QAXCSO.h"
#include "QAXDlgDialog.h"
#include "QAXDlgDriver.h"
#include "QAXDlgMultiList.h"
#include "QAXHSO.h"
#include "QAXICatalogQuery.h"
#include "QAXICatalogQueryResult.h"
#include "QAXMessageBoxLog.h"
#include "QAXPSO.h"
#include "TableSets.h"

namespace kelvory::test::table {

// The frame's exported members, by symbol; the frame is held untyped (its type lives in the
// library, which the tests load rather than link).
struct TableCalls {
  using New = void(void*, QAXDialog*, const QAXString&, int, unsigned long long);
  using SetResult = void(void*, const QAXICatalogQueryResult*, unsigned char);
  using Mode = void(void*, unsigned char);
  using CleanUp = void(void*, int);
  using Selected = QAXICatalogDescription_var(void*);
  using Select = void(void*, const QAXICatalogDescription_var&, int);
  using Member = void(void*);
  using Notification = QAXNotification*(void*);

  SetResult* setResult =
      LibraryFunction<SetResult>("_ZN27QAXJomQueryResultTableFrame14SetQueryResultEPK22QAXICatal"
                                 "ogQueryResulth");
  Mode* update = LibraryFunction<Mode>("_ZN27QAXJomQueryResultTableFrame6UpdateEh");
  CleanUp* cleanUp = LibraryFunction<CleanUp>("_ZN27QAXJomQueryResultTableFrame7CleanUpEi");
  Selected* selected =
      LibraryFunction<Selected>("_ZN27QAXJomQueryResultTableFrame22GetSelectedDescriptionEv");
  Select* select = LibraryFunction<Select>("_ZN27QAXJomQueryResultTableFrame22SetSelectedDescript"
                                           "ionERK7QAX_varI22QAXICatalogDescriptionEi");
  Member* resetColumnScroll =
      LibraryFunction<Member>("_ZN27QAXJomQueryResultTableFrame17ResetColumnScrollEv");
  Notification* selectNotification = LibraryFunction<Notification>(
      "_ZN27QAXJomQueryResultTableFrame25GetSelectDescNotificationEv");
  Notification* activateNotification = LibraryFunction<Notification>(
      "_ZN27QAXJomQueryResultTableFrame27GetActivateDescNotificationEv");
};

inline const char* const kList = "Window/Table/keywords";
inline const char* const kMenu = "Window/Table/keywords/CtxMenu";

class ResultTableTest : public CatalogTest, protected TableSets {
protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(CatalogTest::SetUp());
    if (const char* previous = std::getenv("QAXUserSettingsPath"))
      _previousSettings = previous;
    setenv("QAXUserSettingsPath", _dir.File("settings").c_str(), 1);
    _log.emplace(_dir.File("errors.txt"));
    _calls.emplace();
    _window = new QAXDlgDialog(nullptr, "Window", 0);
    _window->SetVisibility(QAXDlgShow);
    _recorder = new DialogRecorder;
  }
  void TearDown() override {
    if (_frame)
      _calls->cleanUp(_frame, 1);
    _recorder->Release();
    _window->Release();
    QAXDlgDriver::Flush();
    QAXMessageBoxLog::Clear();
    ReleaseSets();
    _results.clear();
    _log.reset();
    if (_previousSettings)
      setenv("QAXUserSettingsPath", _previousSettings->c_str(), 1);
    else
      unsetenv("QAXUserSettingsPath");
    CatalogTest::TearDown();
  }

  // The table "Table" of the window, with the editor's sets attached as the window does.
  void NewTable(int iEdit) {
    _frame =
        NewExported<TableCalls::New>("QAXJomQueryResultTableFrame",
                                     "_ZN27QAXJomQueryResultTableFrameC1EP9QAXDialogRK9QAXStringiy",
                                     _window, QAXString("Table"), iEdit, 0x80000ull);
    ASSERT_TRUE(_frame);
    AttachSets("27QAXJomQueryResultTableFrame", _frame);
  }

  // The chapter's descriptions (the empty query, mode 0), kept until the end of the test.
  QAXICatalogQueryResult* Query(QAXICatalogChapter& iChapter, int iMode = 0) {
    Ref<QAXICatalogQuery> query = Ask<QAXICatalogQuery>(&iChapter, "IID_QAXICatalogQuery");
    EXPECT_TRUE(query);
    if (!query)
      return nullptr;
    _results.emplace_back(query->RunQuery("", iMode));
    EXPECT_TRUE(_results.back());
    return _results.back().get();
  }
  // Shows the chapter's descriptions as the window does on a refresh.
  QAXICatalogQueryResult* Show(QAXICatalogChapter& iChapter, unsigned char iMode = 0) {
    QAXICatalogQueryResult* result = Query(iChapter, iMode);
    _calls->setResult(_frame, result, iMode);
    return result;
  }

  static QAXDlgMultiList* List() {
    return dynamic_cast<QAXDlgMultiList*>(QAXDlgDriver::Find(kList));
  }
  static int ColumnOf(const char* iTitle) {
    QAXDlgMultiList* list = List();
    for (int c = 0; list && c < list->GetColumnCount(); ++c)
      if (list->GetColumnTitle(c).ToUTF8() == iTitle)
        return c;
    ADD_FAILURE() << "no column " << iTitle;
    return -1;
  }
  static Names Column(int iColumn) {
    Names cells;
    QAXDlgMultiList* list = List();
    for (int l = 0; list && l < list->GetLineCount(); ++l)
      cells.push_back(list->GetCell(l, iColumn).ToUTF8());
    return cells;
  }
  static Names Column(const char* iTitle) { return Column(ColumnOf(iTitle)); }
  static Names Titles() {
    Names titles;
    QAXDlgMultiList* list = List();
    for (int c = 0; list && c < list->GetColumnCount(); ++c)
      titles.push_back(list->GetColumnTitle(c).ToUTF8());
    return titles;
  }
  // The identifiers of the items of the open menu, in order ("-" for a separator).
  static Names MenuItems() {
    Names items;
    QAXDialog* menu = QAXDlgDriver::Find(kMenu);
    for (QAXDialog* item : menu ? menu->GetChildren() : std::vector<QAXDialog*>())
      items.push_back(item->IsAKindOf("QAXDlgSeparatorItem") ? "-"
                                                             : item->GetName().CastToCharPtr());
    return items;
  }
  std::string Selected() {
    QAXICatalogDescription_var description = _calls->selected(_frame);
    return !description ? "<none>" : NameOf(*static_cast<QAXICatalogDescription*>(description));
  }

  // The catalog's error log, in the test's directory.
  std::string Log() const {
    const std::string path = _dir.File("QAXCatalogErrorLog.error");
    return std::filesystem::exists(path) ? ReadFile(path) : std::string();
  }

  std::optional<std::string> _previousSettings;
  std::optional<ErrorLogIn> _log;
  std::optional<TableCalls> _calls;
  QAXDlgDialog* _window = nullptr;
  DialogRecorder* _recorder = nullptr;
  void* _frame = nullptr;
  std::vector<Ref<QAXICatalogQueryResult>> _results;
};

} // namespace kelvory::test::table
