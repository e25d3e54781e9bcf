/*
 * Builds the library's query frames and keyword rows inside a shown test window, calling
 * constructors and members through pointers looked up by symbol. SetUp resolves those pointers
 * first and then makes the window that the new frames and rows hang on. A frame or row starts as
 * raw storage, gets its constructor run on it by address, and is ready only after a separate build
 * call. TearDown releases the recorder and the window and flushes the driver before the catalog
 * fixture goes down.
 */
#include "ViewFramesFixture.h"

#include "QAXDlgFrame.h"
#include "QAXJomFrameKeywordValue.h"
#include "QAXJomFrameQuery.h"
#include "QAXDlgDelivery.h"
#include "QAXMessageBoxLog.h"

namespace kelvory::test::view {

void FrameCalls::Load() {
  // Each string is an Itanium-mangled symbol, and the type given must match its parameters by
  // hand, since the compiler cannot check a looked-up address. Here "EjP9QAXDialogRK9QAXStringy"
  // reads unsigned int, QAXDialog*, const QAXString&, unsigned long long. The object itself comes
  // first, and the return type is not part of the symbol.
  newQuery = LibraryFunction<NewQuery>("_ZN16QAXJomFrameQueryC1EjP9QAXDialogRK9QAXStringy");
  buildQuery = LibraryFunction<Member>("_ZN16QAXJomFrameQuery10BuildQueryEv");
  queryChanged =
      LibraryFunction<Notification>("_ZN16QAXJomFrameQuery27GetQueryChangedNotificationEv");
  setChapter = LibraryFunction<SetChapter>(
      "_ZN16QAXJomFrameQuery17SetCurrentChapterEPK18QAXICatalogChapter");
  setKeywords = LibraryFunction<SetKeywords>(
      "_ZN16QAXJomFrameQuery14SetKeywordListEPK32QAXListValQAXICatalogKeyword_var");
  newRow = LibraryFunction<NewRow>("_ZN23QAXJomFrameKeywordValueC1EP9QAXDialogiRK9QAXStringy");
  buildRow = LibraryFunction<Member>("_ZN23QAXJomFrameKeywordValue5BuildEv");
  setParameter = LibraryFunction<SetParameter>(
      "_ZN23QAXJomFrameKeywordValue12SetParameterERK7QAX_varI11QAXIFepParmE");
  addExpression = LibraryFunction<AddExpression>(
      "_ZN23QAXJomFrameKeywordValue13AddExpressionER16QAXUnicodeString");
  addQuick = LibraryFunction<AddQuick>(
      "_ZN23QAXJomFrameKeywordValue18AddQuickExpressionERK16QAXUnicodeStringRS0_");
  panelFilter = LibraryFunction<Text>("_ZN16QAXJomPanelQuery9GetFilterEv");
  panelQuickFill =
      LibraryFunction<QuickFill>("_ZN16QAXJomPanelQuery9QuickFillERK16QAXUnicodeString");
  query = LibraryFunction<Text>("_ZNK16QAXJomFrameQuery8GetQueryEv");
  label = LibraryFunction<Label>("_ZNK16QAXJomFrameQuery11GetDlgLabelEv");
  panel = LibraryFunction<Object>("_ZNK16QAXJomFrameQuery8GetPanelEv");
  checkMulti = LibraryFunction<Check>("_ZNK16QAXJomFrameQuery13GetCheckMultiEv");
  rowOperator = LibraryFunction<Combo>("_ZNK23QAXJomFrameKeywordValue16GetOperatorComboEv");
  rowValueFrame = LibraryFunction<Frame>("_ZNK23QAXJomFrameKeywordValue13GetValueFrameEv");
  rowLabel = LibraryFunction<Label>("_ZNK23QAXJomFrameKeywordValue11GetDlgLabelEv");
}

void ViewFramesTest::SetUp() {
  CatalogTest::SetUp();
  _calls.Load();
  _window = new QAXDlgDialog(nullptr, "Window", 0);
  _window->SetVisibility(QAXDlgShow);
  _recorder = new DialogRecorder;
}

void ViewFramesTest::TearDown() {
  _recorder->Release();
  _window->Release();
  QAXDlgDriver::Flush();
  QAXMessageBoxLog::Clear();
  CatalogTest::TearDown();
}

void* ViewFramesTest::NewQueryFrame(unsigned int iOptions) {
  void* frame = QAXBaseUnknown::operator new(sizeof(QAXJomFrameQuery));
  _calls.newQuery(frame, iOptions, _window, QAXString("Filter"), 0x80000);
  _calls.buildQuery(frame);
  return frame;
}

void* ViewFramesTest::NewRow(const QAXIFepParm_var& iParameter, int iMode) {
  // The rows of one test share a single frame: the first call makes it and later calls find it by
  // its path.
  QAXDialog* rows = QAXDlgDriver::Find("Window/Rows");
  if (!rows)
    rows = new QAXDlgFrame(_window, "Rows", 0x80001);
  void* row = QAXBaseUnknown::operator new(sizeof(QAXJomFrameKeywordValue));
  _calls.newRow(row, rows, iMode, QAXString("Keyword00000"), 0x80000);
  // The parameter goes in between construction and build, so the row already has it when Build
  // runs.
  _calls.setParameter(row, iParameter);
  _calls.buildRow(row);
  return row;
}

void ViewFramesTest::Destroy(const char* iPath) {
  if (QAXDialog* dialog = QAXDlgDriver::Find(iPath)) {
    // Detaching takes the dialog out of the window, but its destruction is only requested; the
    // flush below lets it happen before returning. A path that finds nothing just flushes.
    dialog->Detach();
    dialog->RequestDelayedDestruction();
  }
  QAXDlgDriver::Flush();
}

QAXIFepParm_var ViewFramesTest::Parameter(const char* iType, const char* iName) {
  QAXParmDictionary* dictionary = QAXFepGlobalFunctions::GetParmDictionary();
  QAXIType* type = nullptr;
  EXPECT_EQ(dictionary->FindType(iType, type), S_OK) << iType;
  QAXIFepType_var fepType(type);
  // An unknown type fails the EXPECT without stopping the test, so the pointer can still be null
  // here.
  if (type)
    type->Release();
  QAXBaseUnknown* volatiles = dictionary->GetVolatileFactory();
  QAXIFepParmFactory_var factory(volatiles);
  volatiles->Release();
  QAXIFepParm_var parameter = factory->CreateLiteral(fepType, iName);
  if (parameter)
    parameter->Release();
  return parameter;
}

} // namespace kelvory::test::view
