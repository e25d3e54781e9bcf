// A catalog opened for editing as the host opens it: the frame started, the document's editor and
// window made through the frame, chapters activated by making them the editor's UI-active object,
// the window driven through the toolkit's driver and read through its exported members.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include "KelvoryCatalogFixture.h"
#include "QAXApplicationFrame.h"
#include "QAXDlgDriver.h"
#include "QAXFrmEditor.h"
#include "QAXFrmLayout.h"
#include "QAXFrmWindow.h"
#include "QAXICatalogQuery.h"
#include "QAXIDocumentEdit.h"
#include "QAXICatalogQueryResult.h"
#include "QAXPathElement.h"

namespace kelvory::test::window {

inline const char* const kFilter = "catalogWindow/GlobalFrame/splitter/RightFrame/SearchFrame/"
                                   "Filter/QueryCombo";
inline const char* const kTabs =
    "catalogWindow/GlobalFrame/splitter/RightFrame/ResultFrame/ResultTabContainer";
inline const char* const kTableList = "catalogWindow/GlobalFrame/splitter/RightFrame/ResultFrame/"
                                      "ResultTabContainer/TableResultTabPage/TableResultMultiList/"
                                      "keywords";
inline const char* const kReferenceList =
    "catalogWindow/GlobalFrame/splitter/RightFrame/ResultFrame/ResultTabContainer/"
    "ReferenceResultTabPage/ReferenceResultMultiList/References";
inline const char* const kIconsViewer = "catalogWindow/GlobalFrame/splitter/RightFrame/"
                                        "ResultFrame/ResultTabContainer/IconsResultTabPage/viewer";

// The window's members, by their symbols.
struct WindowCalls {
  using Result = QAXICatalogQueryResult*(const void*);
  using Text = QAXUnicodeString(const void*);
  using Activate = void(void*, const QAXICatalogQueryResult*, int);
  using Duplicate = QAXFrmWindow*(void*);
  Result* current = LibraryFunction<Result>("_ZNK16QAXCatalogWindow16GetCurrentResultEv");
  Result* filtered = LibraryFunction<Result>("_ZNK16QAXCatalogWindow17GetFilteredResultEv");
  Text* lastQuery = LibraryFunction<Text>("_ZNK16QAXCatalogWindow12GetLastQueryEv");
  Activate* activate = LibraryFunction<Activate>(
      "_ZN16QAXCatalogWindow19OnChapterActivationEPK22QAXICatalogQueryResulti");
  Duplicate* duplicate = LibraryFunction<Duplicate>("_ZN16QAXCatalogWindow15DuplicateWindowEv");
};

// An environment variable set for the object's life, the previous value back after.
class EnvironmentVariable {
public:
  EnvironmentVariable(const char* iName, const char* iValue) : _name(iName) {
    if (const char* old = std::getenv(iName))
      _previous = old;
    if (iValue)
      setenv(iName, iValue, 1);
    else
      unsetenv(iName);
  }
  ~EnvironmentVariable() {
    if (_previous)
      setenv(_name.c_str(), _previous->c_str(), 1);
    else
      unsetenv(_name.c_str());
  }
  EnvironmentVariable(const EnvironmentVariable&) = delete;
  EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
  std::string _name;
  std::optional<std::string> _previous;
};

// Another window of the document, made as the frame makes the first one.
class QAXIDocumentEditOpener {
public:
  explicit QAXIDocumentEditOpener(QAXDocument* iDocument)
      : _edit(Ask<QAXIDocumentEdit>(iDocument, IID_QAXIDocumentEdit)) {}
  QAXFrmWindow* Window(QAXFrmEditor* iEditor) {
    return _edit ? _edit->CreateDefaultWindow(iEditor) : nullptr;
  }

private:
  Ref<QAXIDocumentEdit> _edit;
};

class CatalogWindowTest : public CatalogTest {
protected:
  void BeforeDocument() override { ASSERT_EQ(QAXApplicationFrame::Start(1), S_OK); }
  void TearDown() override {
    QAXApplicationFrame::Stop();
    QAXDlgDriver::Flush();
    _calls.reset();
    CatalogTest::TearDown();
  }

  // The catalog opened for editing; the window, without a reference.
  QAXFrmWindow* Open() {
    _calls = std::make_unique<WindowCalls>();
    // A new document's containers count as changes; the tests close its editor.
    _doc->SetDirty(0);
    _window = QAXApplicationFrame::GetFrame()->OpenForEditing(_doc);
    _editor = _window ? _window->GetEditor() : nullptr;
    return _window;
  }

  // The editor's UI-active object becomes the container and then iObject, as a double click in
  // the tree makes it.
  void Activate(QAXBaseUnknown* iObject) {
    QAXPathElement path(_container.get());
    if (iObject)
      path.AddChildElement(iObject);
    _editor->SetUIActiveObject(&path);
  }

  QAXICatalogQueryResult* Current(QAXFrmWindow* iWindow = nullptr) {
    return _calls->current(iWindow ? iWindow : _window);
  }
  QAXICatalogQueryResult* Filtered() { return _calls->filtered(_window); }
  std::string LastQuery() { return Text(_calls->lastQuery(_window)); }
  // The number of descriptions the window shows (the filtered result while there is one); -1
  // when it shows nothing.
  int Shown() {
    QAXICatalogQueryResult* shown = Filtered() ? Filtered() : Current();
    return shown ? shown->Size() : -1;
  }
  // The icons shown: one "QAXNavigation2DViewer" child line per picture of the viewer.
  static int IconCount() {
    const std::string snapshot = QAXDlgDriver::Snapshot(kIconsViewer);
    int count = 0;
    for (std::size_t at = snapshot.find("image="); at != std::string::npos;
         at = snapshot.find("image=", at + 1))
      ++count;
    return count;
  }

  // The rows of a list, from its snapshot.
  static int RowCount(const char* iList) {
    const std::string snapshot = QAXDlgDriver::Snapshot(iList);
    int rows = 0;
    for (std::size_t at = snapshot.find("\n  | "); at != std::string::npos;
         at = snapshot.find("\n  | ", at + 1))
      ++rows;
    return rows;
  }
  // The selected lines of a list, as its snapshot writes them ("selected=[...]").
  static std::string Selected(const char* iList) {
    const std::string snapshot = QAXDlgDriver::Snapshot(iList);
    const std::size_t at = snapshot.find("selected=[");
    return at == std::string::npos ? "<none>"
                                   : snapshot.substr(at + 9, snapshot.find(']', at) - at - 8);
  }

  Ref<QAXICatalogQueryResult> Run(QAXICatalogChapter* iChapter, const char* iQuery) {
    Ref<QAXICatalogQuery> query = Ask<QAXICatalogQuery>(iChapter, "IID_QAXICatalogQuery");
    return Ref<QAXICatalogQueryResult>(query ? query->RunQuery(U(iQuery), 0) : nullptr);
  }

  // An end chapter "Screws" with an integer keyword "Size" and one description per size.
  Ref<QAXICatalogChapter> Screws(std::initializer_list<int> iSizes) {
    Ref<QAXICatalogChapter> chapter = NewChapter("Screws");
    ChapterTable table{{{"Size", "Integer"}}, {}};
    std::vector<std::string> names;
    for (int size : iSizes)
      names.push_back("M" + std::to_string(size));
    int i = 0;
    for (int size : iSizes)
      table.rows.push_back({names[i++].c_str(), {Cell(size)}});
    Fill(*chapter, table);
    return chapter;
  }

  std::unique_ptr<WindowCalls> _calls;
  QAXFrmWindow* _window = nullptr;
  QAXFrmEditor* _editor = nullptr;
};

} // namespace kelvory::test::window
