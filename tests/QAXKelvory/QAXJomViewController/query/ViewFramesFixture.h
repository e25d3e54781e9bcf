// The catalog's query frames reached as the window reaches them: made and called through the
// library's exported symbols, inside a shown test window, driven by the toolkit's driver.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "KelvoryCatalogFixture.h"
#include "KelvoryDialogRecorder.h"
#include "QAXDlgDialog.h"
#include "QAXDlgDriver.h"
#include "QAXFepGlobalFunctions.h"
#include "QAXIFepParm.h"
#include "QAXIFepParmFactory.h"
#include "QAXDlgCheckButton.h"
#include "QAXDlgCombo.h"
#include "QAXDlgFrame.h"
#include "QAXDlgLabel.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogKeyword.h"
#include "QAXListValQAXICatalogKeyword_var.h"
#include "QAXParmDictionary.h"

namespace kelvory::test::view {

// The exported members the tests call, by symbol. The frames are held as untyped pointers: the
// library's classes are reached only through its symbols (their type information lives in the
// library, which the tests load rather than link), and as the toolkit's widgets.
struct FrameCalls {
  using NewQuery = void(void*, unsigned int, QAXDialog*, const QAXString&, unsigned long long);
  using NewRow = void(void*, QAXDialog*, int, const QAXString&, unsigned long long);
  using Member = void(void*);
  using Notification = QAXNotification*(void*);
  using SetChapter = void(void*, const QAXICatalogChapter*);
  using SetKeywords = void(void*, const QAXListValQAXICatalogKeyword_var*);
  using SetParameter = void(void*, const QAXIFepParm_var&);
  using AddExpression = void(void*, QAXUnicodeString&);
  using AddQuick = void(void*, const QAXUnicodeString&, QAXUnicodeString&);
  using Text = QAXUnicodeString(void*);
  using QuickFill = QAXUnicodeString(void*, const QAXUnicodeString&);
  using Label = QAXDlgLabel*(void*);
  using Object = void*(void*);
  using Check = QAXDlgCheckButton*(void*);
  using Combo = QAXDlgCombo*(void*);
  using Frame = QAXDlgFrame*(void*);

  // Once the library is loaded.
  void Load();

  NewQuery* newQuery = nullptr;
  Member* buildQuery = nullptr;
  Notification* queryChanged = nullptr;
  SetChapter* setChapter = nullptr;
  SetKeywords* setKeywords = nullptr;
  NewRow* newRow = nullptr;
  Member* buildRow = nullptr;
  SetParameter* setParameter = nullptr;
  AddExpression* addExpression = nullptr;
  AddQuick* addQuick = nullptr;
  Text* panelFilter = nullptr;
  QuickFill* panelQuickFill = nullptr;
  Text* query = nullptr;
  Label* label = nullptr;
  Object* panel = nullptr;
  Check* checkMulti = nullptr;
  Combo* rowOperator = nullptr;
  Frame* rowValueFrame = nullptr;
  Label* rowLabel = nullptr;
};

class ViewFramesTest : public CatalogTest {
protected:
  void SetUp() override;
  void TearDown() override;

  // A query frame "Filter" in the window, built, with the window's option word unless given.
  void* NewQueryFrame(unsigned int iOptions = 0x60000000u);
  // A query row (mode 2) "Keyword00000" in the frame "Rows" of the window, editing iParameter.
  void* NewRow(const QAXIFepParm_var& iParameter, int iMode = 2);
  // Takes the dialog at iPath out of the window and destroys it (with its children).
  static void Destroy(const char* iPath);
  // The panel of the frame, as a dialog box; null while it is down.
  QAXDlgDialog* PanelOf(void* iFrame) { return static_cast<QAXDlgDialog*>(_calls.panel(iFrame)); }
  // A volatile parameter of the type named, unset.
  QAXIFepParm_var Parameter(const char* iType, const char* iName);

  FrameCalls _calls;
  QAXDlgDialog* _window = nullptr;
  DialogRecorder* _recorder = nullptr;
};

} // namespace kelvory::test::view
