// The run commands on a real catalog, saved and opened again: deleting with the sharing rule of
// sub-chapters, copying to the clipboard, the commands started with their arguments, the
// valuation of a description from a literal and the publishing dialog.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <optional>

#include "QAXApplicationFrame.h"
#include "QAXDialog.h"
#include "QAXDlgEditor.h"
#include "KelvoryGolden.h"
#include "QAXIFepParm.h"
#include "QAXIFepType.h"
#include "QAXDlgDriver.h"
#include "QAXDocIdServices.h"
#include "QAXDocumentServices.h"
#include "QAXExternalObject.h"
#include "QAXExternalObjectLog.h"
#include "QAXFepGlobalFunctions.h"
#include "QAXFrmObjectEditor.h"
#include "QAXIDocId.h"
#include "QAXIFepParmFactory.h"
#include "QAXModelEventLog.h"
#include "QAXParmDictionary.h"
#include "QAXPathElement.h"
#include "QAXRedrawEventLog.h"
#include "QAXSettingRepository.h"
#include "QAXSpecClipboard.h"
#include "KelvoryCatalogFixture.h"

namespace {

using namespace kelvory::test;
using Handle = QAX_var<QAXICatalogDescription>;
using RunFn = HRESULT(const Handle&);
using OpenFn = HRESULT(const Handle&, int);
using ValuateFn = HRESULT(Handle&, const QAXUnicodeString&, const QAXIFepParm_var&);

// A command of the catalog command library: made, it ends at once (the platform logs the call).
QAXBaseUnknown* MakeNothing(void*) {
  return nullptr;
}

class RunCommandsOnCatalogTest : public CatalogTest {
protected:
  // Saves the old settings path before replacing it, so that TearDown can put it back. The new
  // path lies in the test's own directory, which keeps the publishing tests away from the user's
  // settings. The commands must be registered before a test runs an entry point that starts one.
  void SetUp() override {
    CatalogTest::SetUp();
    if (const char* previous = std::getenv("QAXUserSettingsPath"))
      _previousSettings = previous;
    setenv("QAXUserSettingsPath", _dir.File("settings").c_str(), 1);
    for (const char* command : {"QAXJomEditChapter", "QAXJomChapterKeyword", "QAXJomOnResolveHdr"})
      QAXRegisterExternalClass(command, "QAXJomCommands", &MakeNothing, nullptr);
    // Registered with "int", unlike the three above, because this command starts with a load mode,
    // which the log then reports as intValue.
    QAXRegisterExternalClass("QAXJomDescriptionLoad", "QAXJomCommands", &MakeNothing, "int");
    QAXExternalObjectLog::Clear();
    _delete = Run<RunFn>(kDelete);
  }
  // Undoes SetUp before the base class clears up: the command names are unregistered, and the
  // frame is stopped even for tests that never started it.
  void TearDown() override {
    for (const char* command : {"QAXJomEditChapter", "QAXJomChapterKeyword", "QAXJomOnResolveHdr",
                                "QAXJomDescriptionLoad"})
      QAXUnregisterExternalClass(command);
    QAXApplicationFrame::Stop();
    // The optional keeps "was not set" apart from "was set to an empty text"; in the first case
    // the variable is removed again instead of being set to "".
    if (_previousSettings)
      setenv("QAXUserSettingsPath", _previousSettings->c_str(), 1);
    else
      unsetenv("QAXUserSettingsPath");
    CatalogTest::TearDown();
  }
  // Looks a library function up by its mangled name. The compiler cannot compare F with the
  // symbol, so the alias passed here must match the function's real signature; a wrong one would
  // compile and fail only when called.
  template <class F> F* Run(const char* iSymbol) { return LibraryFunction<F>(iSymbol); }

  // Root (intermediate) points twice to Bolts (the description "Bolts" and an unnamed link) and
  // once to Nuts; Nuts holds M8 and an unnamed link back to Root; Bolts holds M6. Saved and
  // opened again.
  void BuildSharedCatalog() {
    // The order of the calls below fixes the positions that DeleteAt uses. Root gets 1 = Bolts, 2
    // = the unnamed link to Bolts, 3 = Nuts; the Nuts chapter gets 1 = M8, 2 = the link back to
    // Root.
    Ref<QAXICatalogChapter> root = NewChapter("Root", false);
    Ref<QAXICatalogChapter> bolts = NewChapter("Bolts", true);
    Ref<QAXICatalogChapter> nuts = NewChapter("Nuts", true);
    AddKeyword(*bolts, "Count", "Integer");
    AddDescription(*bolts, "M6");
    AddDescription(*nuts, "M8");
    AddSubChapter(*root, *bolts);
    LinkSubChapter(*root, *bolts);
    AddSubChapter(*root, *nuts);
    LinkSubChapter(*nuts, *root);
    SaveAndReopen("shared.catalog");
  }
  // FindChapter hands out a reference of its own; it is released here, since the caller only wants
  // to know whether the chapter is there.
  bool Exists(const char* iChapter) {
    QAXICatalogChapter* found = nullptr;
    const bool exists = SUCCEEDED(_factory->FindChapter(U(iChapter), found)) && found;
    if (found)
      found->Release();
    return exists;
  }
  // A missing chapter gives a marker name, so a comparison with an empty Names list cannot pass
  // just because the chapter is gone.
  Names DescriptionsOf(const char* iChapter) {
    Ref<QAXICatalogChapter> chapter = FindChapter(iChapter);
    if (!chapter)
      return {"<no chapter>"};
    std::unique_ptr<QAXListValQAXICatalogDescription_var> list(chapter->ListDescriptions());
    return NamesOf(list.get());
  }
  // Gives -1 for a missing chapter, which keeps it apart from 0 for an existing but empty one.
  int CountOf(const char* iChapter) {
    Ref<QAXICatalogChapter> chapter = FindChapter(iChapter);
    return chapter ? DescriptionCount(*chapter) : -1;
  }
  // Deletes the description at that position (from 1) of the chapter.
  void DeleteAt(const char* iChapter, int iPosition) {
    // The ASSERT macros return from the function they stand in, which is why this helper returns
    // void. They end only the helper: the calling test goes on after a failed one.
    Ref<QAXICatalogChapter> chapter = FindChapter(iChapter);
    ASSERT_TRUE(chapter) << iChapter;
    std::unique_ptr<QAXListValQAXICatalogDescription_var> list(chapter->ListDescriptions());
    // The size is checked first because the list is indexed from 1 up to and including Size().
    ASSERT_TRUE(list && list->Size() >= iPosition) << iChapter << " " << iPosition;
    EXPECT_EQ(_delete(Handle(static_cast<QAXICatalogDescription*>((*list)[iPosition]))), S_OK);
  }

  std::optional<std::string> _previousSettings;
  RunFn* _delete = nullptr;
  static constexpr const char* kPublish =
      "_ZN12QAXJomRunCmd23RunPublishCatalogObjectERK7QAX_varI22QAXICatalogDescriptionE";
  static constexpr const char* kDelete =
      "_ZN12QAXJomRunCmd20RunDeleteDescriptionERK7QAX_varI22QAXICatalogDescriptionE";
};

TEST_F(RunCommandsOnCatalogTest, DeletingKeepsASubChapterThatIsStillPointedAtOrAbove) {
  BuildSharedCatalog();
  // Positions move up after each deletion. Root starts with Bolts, link, Nuts; without its first
  // entry it holds link, Nuts, so position 2 below is Nuts. After that only the link is left, at
  // position 1. The counts run 3, 2, 1, 0.
  DeleteAt("Root", 1);
  EXPECT_EQ(CountOf("Root"), 2);
  EXPECT_TRUE(Exists("Bolts")) << "the unnamed link still points to Bolts";
  // Nuts holds a link back to Root: Nuts is above Root and stays.
  DeleteAt("Root", 2);
  EXPECT_EQ(CountOf("Root"), 1);
  EXPECT_TRUE(Exists("Nuts"));
  // Root is no longer above Nuts, but it is the container's root chapter: it stays.
  DeleteAt("Nuts", 2);
  EXPECT_TRUE(Exists("Root"));
  EXPECT_EQ(DescriptionsOf("Nuts"), Names{"M8"});
  // The last description pointing to Bolts takes it along.
  DeleteAt("Root", 1);
  EXPECT_EQ(CountOf("Root"), 0);
  EXPECT_FALSE(Exists("Bolts"));
  // Checks the same state after saving and opening again, so that a deletion which changed only
  // the loaded objects would show.
  SaveAndReopen();
  EXPECT_FALSE(Exists("Bolts"));
  EXPECT_TRUE(Exists("Nuts"));
  EXPECT_EQ(CountOf("Root"), 0);
}

TEST_F(RunCommandsOnCatalogTest, DeletingLeavesAChapterOfAnotherCatalogAlone) {
  Ref<QAXICatalogChapterFactory> otherFactory;
  QAXDocument* other = NewCatalog(otherFactory);
  ASSERT_TRUE(other && otherFactory);
  Ref<QAXICatalogChapter> washers = NewChapter(*otherFactory, "Washers", true);
  AddDescription(*washers, "W6");
  ASSERT_EQ(QAXDocumentServices::SaveAs(other, U(_dir.File("washers.catalog"))), S_OK);
  SaveAs("main.catalog");
  Ref<QAXICatalogChapter> root = NewChapter("Root", false);
  // This link is Root's only entry and points to Washers. Within one catalog, deleting the last
  // description that points to a chapter deletes the chapter too, as the test above shows for
  // Bolts; here the other catalog must stop that.
  LinkSubChapter(*root, *washers);
  ASSERT_EQ(CountOf("Root"), 1);
  DeleteAt("Root", 1);
  EXPECT_EQ(CountOf("Root"), 0);
  QAXICatalogChapter* found = nullptr;
  // The lookup goes through the other catalog's own factory. The chapter must still be found
  // there, and the count below shows that its content was not emptied either.
  EXPECT_EQ(otherFactory->FindChapter(U("Washers"), found), S_OK);
  if (found)
    found->Release();
  EXPECT_EQ(DescriptionCount(*washers), 1);
}

TEST_F(RunCommandsOnCatalogTest, DeletingSendsTheDeleteEventsAndRedrawsTheChapter) {
  BuildSharedCatalog();
  // Both references are held over the deletion, because the log is compared with the objects'
  // implementation pointers afterwards.
  Ref<QAXICatalogChapter> bolts = FindChapter("Bolts");
  Ref<QAXICatalogDescription> m6 = DescriptionNamed(*bolts, "M6");
  // Building the catalog may have logged events and redraws as well; after clearing, the entries
  // come from the deletion alone.
  QAXModelEventLog::Clear();
  QAXRedrawEventLog::Clear();
  EXPECT_EQ(_delete(Handle(m6.get())), S_OK);
  std::vector<QAXBaseUnknown*> deleted;
  // Keeps only the QAXDelete entries that an object dispatched about itself. The same notification
  // sent through another dispatcher is left out, so the positions checked below count each
  // object's own events.
  for (const QAXModelEventLog::Entry& entry : QAXModelEventLog::GetEntries())
    if (entry.notification == "QAXDelete" && entry.dispatcherObject == entry.object)
      deleted.push_back(entry.object ? entry.object->GetImpl() : nullptr);
  // Must be an ASSERT, as the next lines index the first two entries. Further events are allowed;
  // what is fixed is the order, the description first and then its chapter.
  ASSERT_GE(deleted.size(), 2u);
  EXPECT_EQ(deleted[0], m6->GetImpl());
  EXPECT_EQ(deleted[1], bolts->GetImpl());
  EXPECT_GE(QAXRedrawEventLog::Count(0, bolts->GetImpl()), 1);
  EXPECT_EQ(DescriptionsOf("Bolts"), Names{});
  // Nothing at all for a null description.
  EXPECT_EQ(_delete(Handle()), S_OK);
}

TEST_F(RunCommandsOnCatalogTest, CopyPutsTheDescriptionOnTheClipboardInItsFormat) {
  BuildSharedCatalog();
  Ref<QAXICatalogChapter> bolts = FindChapter("Bolts");
  Ref<QAXICatalogDescription> m6 = DescriptionNamed(*bolts, "M6");
  auto* copy =
      Run<RunFn>("_ZN12QAXJomRunCmd18RunCopyDescriptionERK7QAX_varI22QAXICatalogDescriptionE");
  EXPECT_EQ(copy(Handle(m6.get())), S_OK);
  QAXString format;
  // The call also fills format, so it has to run before the format is compared.
  Ref<QAXBaseUnknown> content(QAXClipboardContent(format));
  EXPECT_TRUE(content);
  EXPECT_EQ(format.Str(), "QAXDescriptionFormat");
  // The clipboard is closed again: another copy can open it.
  EXPECT_EQ(QAXOpenClipboard(), S_OK);
  // Closes what the line above opened, so the clipboard is not left open for the tests that
  // follow.
  EXPECT_EQ(QAXCloseClipboard(), S_OK);
}

TEST_F(RunCommandsOnCatalogTest, CommandsStartWithTheArgumentOfTheirEntryPoint) {
  BuildSharedCatalog();
  Ref<QAXICatalogChapter> bolts = FindChapter("Bolts");
  Ref<QAXICatalogDescription> m6 = DescriptionNamed(*bolts, "M6");
  const Handle handle(m6.get());
  // One row for each entry point: its symbol, the command class it must start and the exact
  // pointer it must pass. The pointers differ in kind: the implementation of the chapter that
  // holds the description, the description's interface pointer, or the description's
  // implementation.
  struct Row {
    const char* symbol;
    const char* command;
    // Compared as a bare address. An interface pointer and the GetImpl pointer of the same object
    // may differ, so a row must name the very kind that the command receives.
    void* argument;
  };
  const Row rows[] = {
      {"_ZN12QAXJomRunCmd22RunEditChapterKeywordsERK7QAX_varI22QAXICatalogDescriptionE",
       "QAXJomChapterKeyword", bolts->GetImpl()},
      {"_ZN12QAXJomRunCmd21RunEditCurrentChapterERK7QAX_varI22QAXICatalogDescriptionE",
       "QAXJomEditChapter", bolts->GetImpl()},
      {"_ZN12QAXJomRunCmd24RunEditReferencedChapterERK7QAX_varI22QAXICatalogDescriptionE",
       "QAXJomEditChapter", static_cast<QAXICatalogDescription*>(handle)},
      {"_ZN12QAXJomRunCmd21RunResolveDescriptionERK7QAX_varI22QAXICatalogDescriptionE",
       "QAXJomOnResolveHdr", m6->GetImpl()},
  };
  for (const Row& row : rows) {
    // Clears the calls of the previous row, so that exactly one entry is expected and entry 0
    // belongs to this row.
    QAXExternalObjectLog::Clear();
    EXPECT_EQ(Run<RunFn>(row.symbol)(handle), S_OK);
    ASSERT_EQ(QAXExternalObjectLog::Entries().size(), 1u) << row.symbol;
    const QAXExternalObjectCall& call = QAXExternalObjectLog::Entries()[0];
    EXPECT_EQ(call.className, row.command) << row.symbol;
    EXPECT_EQ(call.library, "QAXJomCommands") << row.symbol;
    EXPECT_EQ(call.argument, row.argument) << row.symbol;
    // Cleared again before the call with a null handle: it returns S_OK too, so only an empty log
    // shows that no command was started.
    QAXExternalObjectLog::Clear();
    EXPECT_EQ(Run<RunFn>(row.symbol)(Handle()), S_OK);
    EXPECT_TRUE(QAXExternalObjectLog::Entries().empty()) << row.symbol;
  }
}

TEST_F(RunCommandsOnCatalogTest, TheLoadModeStaysReadableAfterTheCommandStarted) {
  BuildSharedCatalog();
  Ref<QAXICatalogChapter> bolts = FindChapter("Bolts");
  Ref<QAXICatalogDescription> m6 = DescriptionNamed(*bolts, "M6");
  auto* open = Run<OpenFn>(
      "_ZN12QAXJomRunCmd28RunOpenEditorFromDescriptionERK7QAX_varI22QAXICatalogDescriptionEi");
  // The mode changes and then returns to its first value. If the address passed to the command
  // kept the value of the first call, the second round would read 6 instead of 3.
  for (int mode : {6, 3, 6}) {
    QAXExternalObjectLog::Clear();
    EXPECT_EQ(open(Handle(m6.get()), mode), S_OK);
    ASSERT_EQ(QAXExternalObjectLog::Entries().size(), 1u);
    const QAXExternalObjectCall& call = QAXExternalObjectLog::Entries()[0];
    EXPECT_EQ(call.className, "QAXJomDescriptionLoad");
    EXPECT_EQ(call.intValue, mode);
    // Read after the start, as a command that runs later reads it.
    ASSERT_NE(call.argument, nullptr);
    EXPECT_EQ(*static_cast<const int*>(call.argument), mode);
  }
  QAXExternalObjectLog::Clear();
  // Mode 0 still starts the command, but with a null argument instead of a pointer to 0. A command
  // therefore has to test the pointer before reading the mode.
  EXPECT_EQ(open(Handle(m6.get()), 0), S_OK);
  ASSERT_EQ(QAXExternalObjectLog::Entries().size(), 1u);
  EXPECT_EQ(QAXExternalObjectLog::Entries()[0].argument, nullptr);
}

TEST_F(RunCommandsOnCatalogTest, ADescriptionTakesTheValueOfALiteralByItsType) {
  Ref<QAXICatalogChapter> bolts = NewChapter("Bolts", true);
  // Each start value differs from the one set later (1 and 7, false and true, "M6" and "M6x20",
  // 0.01 and 0.02), so a valuation without effect cannot look like a successful one.
  Fill(*bolts,
       {{{"Name", "String"}, {"Count", "Integer"}, {"Stock", "Boolean"}, {"Length", "Length"}},
        {{"M6", {"M6", 1, false, 0.01}}}});
  SaveAndReopen("values.catalog");
  // The catalog was closed and opened again, so chapter and description are looked up anew instead
  // of using the objects from before.
  bolts = FindChapter("Bolts");
  Ref<QAXICatalogDescription> m6 = DescriptionNamed(*bolts, "M6");
  auto* valuate =
      Run<ValuateFn>("_ZN12QAXJomRunCmd29ValuateDescriptionWithLiteralER7QAX_"
                     "varI22QAXICatalogDescriptionERK16QAXUnicodeStringRKS0_I11QAXIFepParmE");
  QAXParmDictionary* dictionary = QAXFepGlobalFunctions::GetParmDictionary();
  QAXBaseUnknown* volatiles = dictionary->GetVolatileFactory();
  QAXIFepParmFactory_var factory(volatiles);
  volatiles->Release();
  // Wraps a new literal so that the handle is its owner: the handle adds a reference and the one
  // from the factory is released. The factory's result must not be null, since Release is called
  // on it unchecked.
  auto literal = [&](QAXIFepParm* iMade) {
    QAXIFepParm_var held(iMade);
    iMade->Release();
    return held;
  };
  Handle handle(m6.get());
  EXPECT_EQ(valuate(handle, "Count", literal(factory->CreateInteger("l", 7))), S_OK);
  EXPECT_EQ(valuate(handle, "Stock", literal(factory->CreateBoolean("l", QAXFep::True))), S_OK);
  // The Name keyword is also the name of the description, which is why it is looked up as "M6x20"
  // after reopening.
  EXPECT_EQ(valuate(handle, "Name", literal(factory->CreateString("l", "M6x20"))), S_OK);
  // A plain real literal is given to a keyword of type Length. Only the result of the call is
  // checked, not the stored text.
  EXPECT_EQ(valuate(handle, "Length", literal(factory->CreateReal("l", 0.02))), S_OK);
  SaveAndReopen();
  bolts = FindChapter("Bolts");
  m6 = DescriptionNamed(*bolts, "M6x20");
  ASSERT_TRUE(m6);
  QAXUnicodeString text;
  EXPECT_EQ(m6->GetValue("Count", text), S_OK);
  EXPECT_EQ(Text(text), "7");
  EXPECT_EQ(m6->GetValue("Stock", text), S_OK);
  EXPECT_EQ(Text(text), "true");
  // An integer the description cannot take reports the setter's failure.
  handle = m6.get();
  EXPECT_TRUE(FAILED(valuate(handle, "NoSuchKeyword", literal(factory->CreateInteger("l", 1)))));
  // A literal without value unsets the keyword; null handles fail.
  QAXIType* type = nullptr;
  dictionary->FindType("IntegerType", type);
  QAXIFepType_var integer(type);
  // The typed handle holds its own reference by now, so the one from FindType can go.
  type->Release();
  EXPECT_EQ(valuate(handle, "Count", literal(factory->CreateLiteral(integer, "l"))), S_OK);
  // Leaves open how an unset keyword reads: GetValue may fail or give some other text, but the 7
  // set before must be gone.
  EXPECT_TRUE(FAILED(m6->GetValue("Count", text)) || Text(text) != "7");
  Handle none;
  EXPECT_EQ(valuate(none, "Count", literal(factory->CreateInteger("l", 1))), E_FAIL);
  EXPECT_EQ(valuate(handle, "Count", QAXIFepParm_var()), E_FAIL);
}

TEST_F(RunCommandsOnCatalogTest, PublishingOpensTheDialogOnThePathAndOKAppendsAPair) {
  Ref<QAXICatalogChapter> root = NewChapter("Root", false);
  Ref<QAXICatalogChapter> bolts = NewChapter("Bolts", true);
  Ref<QAXICatalogDescription> target = AddDescription(*bolts, "Target");
  Ref<QAXICatalogDescription> m6 = AddDescription(*bolts, "M6", target.get());
  SaveAs("publish.catalog");
  ASSERT_EQ(QAXApplicationFrame::Start(1), S_OK);
  QAXFrmEditor* editor = new QAXFrmObjectEditor(_doc);
  editor->Activate();
  // Builds the path container, Root, Bolts from the outside inwards. The order matters, because
  // the third element supplies the middle part of the published text.
  QAXPathElement* path = new QAXPathElement(_container.get());
  path->AddChildElement(root.get());
  path->AddChildElement(bolts.get());
  editor->SetUIActiveObject(path);
  // The path was handed to the editor, so the reference from new is dropped here.
  path->Release();
  QAXIDocId* docId = nullptr;
  ASSERT_EQ(_doc->GetDocId(docId), S_OK);
  QAXUnicodeString identifier;
  // The document identifier is turned into text, because it forms the first part of the text
  // expected below.
  ASSERT_EQ(QAXDocIdServices::StreamDocId(docId, identifier), S_OK);
  docId->Release();

  EXPECT_EQ(
      Run<RunFn>("_ZN12QAXJomRunCmd23RunPublishCatalogObjectERK7QAX_varI22QAXICatalogDescriptionE")(
          Handle(m6.get())),
      S_OK);
  QAXDialog* panel = QAXDlgDriver::Find("MainWindow/PanelPublishingPath");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->GetVisibility(), QAXDlgShow);
  // Three parts joined by "|": the document identifier, the alias of the third path element
  // (Bolts) and the alias of the object that M6 points to (Target). M6's own name does not occur
  // in it.
  const std::string text = Text(identifier) + "|Bolts|Target";
  auto* editorWidget = QAXDlgDriver::Find("MainWindow/PanelPublishingPath/MainFrame/AliasEditor");
  ASSERT_NE(editorWidget, nullptr);
  // Types over the proposed text. The two settings read below must then differ: the path keeps the
  // proposed text, while the alias takes "Bolts M6".
  ASSERT_EQ(
      QAXDlgDriver::TypeText("MainWindow/PanelPublishingPath/MainFrame/AliasEditor", "Bolts M6"),
      S_OK);
  ASSERT_EQ(QAXDlgDriver::PressOK("MainWindow/PanelPublishingPath"), S_OK);
  EXPECT_EQ(QAXDlgDriver::Find("MainWindow/PanelPublishingPath"), nullptr);

  Ref<QAXSettingRepository> repository(
      QAXSettingRepository::GetRepository("SettingsPublishCatalogPath"));
  ASSERT_TRUE(repository);
  int count = 0;
  // A result of 1 means that the setting was found. The counter is the number of the last pair,
  // and that number ends both names: the first pair is stored as PublishingCatalogPath1 and
  // PublishingCatalogAlias1.
  EXPECT_EQ(repository->ReadSetting("NumberOfCatalogPath", &count), 1);
  EXPECT_EQ(count, 1);
  QAXUnicodeString stored;
  EXPECT_EQ(repository->ReadSetting("PublishingCatalogPath1", &stored), 1);
  EXPECT_EQ(Text(stored), text);
  EXPECT_EQ(repository->ReadSetting("PublishingCatalogAlias1", &stored), 1);
  EXPECT_EQ(Text(stored), "Bolts M6");

  // Cancel writes nothing.
  EXPECT_EQ(
      Run<RunFn>("_ZN12QAXJomRunCmd23RunPublishCatalogObjectERK7QAX_varI22QAXICatalogDescriptionE")(
          Handle(m6.get())),
      S_OK);
  ASSERT_EQ(QAXDlgDriver::PressCancel("MainWindow/PanelPublishingPath"), S_OK);
  Ref<QAXSettingRepository> again(
      QAXSettingRepository::GetRepository("SettingsPublishCatalogPath"));
  EXPECT_EQ(again->ReadSetting("NumberOfCatalogPath", &count), 1);
  EXPECT_EQ(count, 1);
}

TEST_F(RunCommandsOnCatalogTest, APartWithoutAliasAddsNothingOfAnother) {
  Ref<QAXICatalogChapter> bolts = NewChapter("Bolts", true);
  Ref<QAXICatalogDescription> lonely = AddDescription(*bolts, "Lonely");
  SaveAs("lonely.catalog");
  ASSERT_EQ(QAXApplicationFrame::Start(1), S_OK);
  QAXFrmEditor* editor = new QAXFrmObjectEditor(_doc);
  editor->Activate();
  // Only two elements, the container and Bolts, so there is no third one to take an alias from.
  QAXPathElement* path = new QAXPathElement(_container.get());
  path->AddChildElement(bolts.get());
  editor->SetUIActiveObject(path);
  path->Release();
  QAXIDocId* docId = nullptr;
  ASSERT_EQ(_doc->GetDocId(docId), S_OK);
  QAXUnicodeString identifier;
  ASSERT_EQ(QAXDocIdServices::StreamDocId(docId, identifier), S_OK);
  docId->Release();
  EXPECT_EQ(Run<RunFn>(kPublish)(Handle(lonely.get())), S_OK);
  QAXDialog* field = QAXDlgDriver::Find("MainWindow/PanelPublishingPath/MainFrame/AliasEditor");
  ASSERT_NE(field, nullptr);
  // No third path element and nothing pointed at: both parts are empty, none repeats another.
  EXPECT_EQ(Text(static_cast<QAXDlgEditor*>(field)->GetText()), Text(identifier) + "||");
  ASSERT_EQ(QAXDlgDriver::PressCancel("MainWindow/PanelPublishingPath"), S_OK);
}

TEST_F(RunCommandsOnCatalogTest, ThePublishingDialogAfterAShortRun) {
  Ref<QAXICatalogChapter> bolts = NewChapter("Bolts", true);
  Ref<QAXICatalogDescription> target = AddDescription(*bolts, "Target");
  Ref<QAXICatalogDescription> m6 = AddDescription(*bolts, "M6", target.get());
  // The frame is started, but no editor is made or activated, unlike in the two tests before.
  ASSERT_EQ(QAXApplicationFrame::Start(1), S_OK);
  // Without a current editor the text is the pointed object's alias alone.
  EXPECT_EQ(Run<RunFn>(kPublish)(Handle(m6.get())), S_OK);
  ExpectGolden(QAXDlgDriver::Snapshot("MainWindow"), "commands/publishing-path.txt");
  // Closing the window is the third way out of the dialog beside OK and Cancel, and it must remove
  // the panel as well.
  ASSERT_EQ(QAXDlgDriver::CloseWindow("MainWindow/PanelPublishingPath"), S_OK);
  EXPECT_EQ(QAXDlgDriver::Find("MainWindow/PanelPublishingPath"), nullptr);
}

// The counter starts at 2147483647, the largest int, so counting one further would overflow. The
// alias with that same number is filled beforehand: an append that stopped at the limit and reused
// the last number would replace "kept". Pressing OK must therefore change neither of the two.
TEST_F(RunCommandsOnCatalogTest, ACounterAtItsLimitAppendsNothingAndOverwritesNothing) {
  {
    // The block ends this reference before the command runs. The values have to be saved inside
    // it, so that the dialog finds them in the repository.
    Ref<QAXSettingRepository> repository(
        QAXSettingRepository::GetRepository("SettingsPublishCatalogPath"));
    ASSERT_TRUE(repository);
    const int last = INT_MAX;
    const QAXUnicodeString kept("kept");
    // WriteSetting reports success with a nonzero value, unlike the HRESULT of SaveRepository,
    // where S_OK is 0.
    ASSERT_NE(repository->WriteSetting("NumberOfCatalogPath", &last), 0);
    ASSERT_NE(repository->WriteSetting("PublishingCatalogAlias2147483647", &kept), 0);
    ASSERT_EQ(repository->SaveRepository(), S_OK);
  }
  Ref<QAXICatalogChapter> bolts = NewChapter("Bolts", true);
  Ref<QAXICatalogDescription> m6 = AddDescription(*bolts, "M6");
  ASSERT_EQ(QAXApplicationFrame::Start(1), S_OK);
  EXPECT_EQ(Run<RunFn>(kPublish)(Handle(m6.get())), S_OK);
  ASSERT_EQ(QAXDlgDriver::PressOK("MainWindow/PanelPublishingPath"), S_OK);
  Ref<QAXSettingRepository> repository(
      QAXSettingRepository::GetRepository("SettingsPublishCatalogPath"));
  int count = 0;
  // Read through a newly fetched repository after OK. The count variable starts at 0, so INT_MAX
  // can only come from the stored setting.
  EXPECT_EQ(repository->ReadSetting("NumberOfCatalogPath", &count), 1);
  EXPECT_EQ(count, INT_MAX);
  QAXUnicodeString alias;
  EXPECT_EQ(repository->ReadSetting("PublishingCatalogAlias2147483647", &alias), 1);
  EXPECT_EQ(Text(alias), "kept");
}

TEST_F(RunCommandsOnCatalogTest, TheQueryResultVisualisationLimitIs500) {
  // The mangled name encodes the empty parameter list but not the return type, so int has to be
  // stated here by hand.
  EXPECT_EQ(LibraryFunction<int()>("_ZN18QAXJomViewServices18GetQryResVisuLimitEv")(), 500);
}

} // namespace
