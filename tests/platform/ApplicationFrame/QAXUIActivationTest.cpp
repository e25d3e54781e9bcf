// UI activation: the first object of the editor's new UI-active path, from the leaf up, that
// answers QAXIUIActivate names the frame's workshop and default command, its in-place site hears
// OnUIActivate, and the editor announces the change only after that. The adapters' own answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QAXApplicationFrame.h"
#include "QAXDictionaryMacros.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXEventSubscriber.h"
#include "QAXExtIUIActivate.h"
#include "QAXExtInPlaceSite.h"
#include "QAXFrmEditor.h"
#include "QAXFrmLayout.h"
#include "QAXFrmObjectEditor.h"
#include "QAXObject.h"
#include "QAXPathElement.h"
#include "QAXSession.h"
#include "QAXUIActivation.h"
#include "TIE_QAXIUIActivate.h"
#include "TIE_QAXInPlaceSite.h"

namespace {

// What happened, in order, across the stand-ins and the listener.
std::vector<std::string>& Events() {
  // The function-local static is built on first use, and the site, the listener and the tests all
  // share it. One list for both writers is what lets a test check the order between them. SetUp
  // empties it, so no entry passes from one test to the next.
  static std::vector<std::string> events;
  return events;
}

} // namespace

// Names a workshop and a command: late type "UIActTestFolder".
class UIActTestFolderActivate : public QAXExtIUIActivate {
  QAXDeclareClass;

public:
  // Fills fields inherited from the adapter instead of overriding its getters. The inherited
  // GetWorkshop and GetDefaultCommand then answer these names.
  UIActTestFolderActivate() {
    _workshop = "FolderWorkshop";
    _defaultCommand = "FolderCommand";
  }
};
// The late type given here must match the string a test hands to Make. An object of a type with no
// such extension, like "UIActTestNothing", is passed over in the search.
QAXImplementClass(UIActTestFolderActivate, QAXMetaClass::DataExtension, QAXExtIUIActivate,
                  "UIActTestFolder", "ApplicationFrameTests");
QAXImplementTIE(QAXIUIActivate, UIActTestFolderActivate, 7);
QAXDictionaryRow(UIActTestFolderActivate, QAXIUIActivate, TIE, nullptr);

class UIActTestFolderSite : public QAXExtInPlaceSite {
  QAXDeclareClass;

public:
  // Reads the current workshop at the moment of the call, so the entry proves that the workshop
  // was set first. Were the site told too early, the text would be "OnUIActivate " with the former
  // name, or with none.
  HRESULT OnUIActivate() override {
    Events().push_back(
        "OnUIActivate " +
        std::string(QAXApplicationFrame::GetFrame()->GetCurrentWorkshop().CastToCharPtr()));
    return S_OK;
  }
};
QAXImplementClass(UIActTestFolderSite, QAXMetaClass::DataExtension, QAXExtInPlaceSite,
                  "UIActTestFolder", "ApplicationFrameTests");
QAXImplementTIE(QAXInPlaceSite, UIActTestFolderSite, 7);
QAXDictionaryRow(UIActTestFolderSite, QAXInPlaceSite, TIE, nullptr);

// Names a command but no workshop, and has no in-place site: late type "UIActTestNote".
class UIActTestNoteActivate : public QAXExtIUIActivate {
  QAXDeclareClass;

public:
  // _workshop is left as the base class sets it, which is empty. The object therefore answers the
  // interface and ends the search, yet changes no workshop.
  UIActTestNoteActivate() { _defaultCommand = "NoteCommand"; }
};
QAXImplementClass(UIActTestNoteActivate, QAXMetaClass::DataExtension, QAXExtIUIActivate,
                  "UIActTestNote", "ApplicationFrameTests");
QAXImplementTIE(QAXIUIActivate, UIActTestNoteActivate, 7);
QAXDictionaryRow(UIActTestNoteActivate, QAXIUIActivate, TIE, nullptr);

// The adapters as they are: late type "UIActTestPlain".
class UIActTestPlainActivate : public QAXExtIUIActivate {
  QAXDeclareClass;
};
QAXImplementClass(UIActTestPlainActivate, QAXMetaClass::DataExtension, QAXExtIUIActivate,
                  "UIActTestPlain", "ApplicationFrameTests");
QAXImplementTIE(QAXIUIActivate, UIActTestPlainActivate, 7);
QAXDictionaryRow(UIActTestPlainActivate, QAXIUIActivate, TIE, nullptr);

class UIActTestPlainSite : public QAXExtInPlaceSite {
  QAXDeclareClass;
};
QAXImplementClass(UIActTestPlainSite, QAXMetaClass::DataExtension, QAXExtInPlaceSite,
                  "UIActTestPlain", "ApplicationFrameTests");
QAXImplementTIE(QAXInPlaceSite, UIActTestPlainSite, 7);
QAXDictionaryRow(UIActTestPlainSite, QAXInPlaceSite, TIE, nullptr);

namespace {

class ChangeListener : public QAXEventSubscriber {
public:
  // Subscribes at the current layout and not at one editor, so changes in background editors are
  // heard too. It must run after the frame has started, as SetUp does.
  void Listen() {
    AddCallback(QAXFrmLayout::GetCurrentLayout()->GetCallbackManager(),
                QAXFrmEditor::UIACTIVEOBJECT_CHANGED,
                static_cast<QAXSubscriberMethod>(&ChangeListener::OnChange));
  }

protected:
  // A protected destructor keeps tests from deleting the listener or putting it on the stack; it
  // is let go with Release.
  ~ChangeListener() override = default;

private:
  void OnChange(QAXEventPublisher*, QAXNotification*, void*, QAXCallbackId) {
    Events().push_back(
        "changed " +
        std::string(QAXApplicationFrame::GetFrame()->GetCurrentWorkshop().CastToCharPtr()));
  }
};

// The caller owns the reference it gets and must release it. The cast goes through void*, so the
// compiler cannot check that T is the interface iIID names; the two must be passed as a pair.
// Starting from null makes a query that writes nothing come back as null.
template <class T> T* Ask(QAXBaseUnknown* iObject, const IID& iIID) {
  void* found = nullptr;
  iObject->QueryInterface(iIID, &found);
  return static_cast<T*>(found);
}

class QAXUIActivationTest : public ::testing::Test {
protected:
  // The listener is attached last, so anything announced while the first editor is made and
  // activated stays out of Events().
  void SetUp() override {
    Events().clear();
    QAXSession::ResetForTests();
    ASSERT_EQ(QAXApplicationFrame::Start(0), S_OK);
    _editor = NewEditor();
    _editor->Activate();
    _listener = new ChangeListener;
    _listener->Listen();
  }
  // The listener and the objects are released while the frame still runs. Stop is reached a second
  // time after the test that stops the frame itself, so it has to bear repeated calls.
  void TearDown() override {
    _listener->Release();
    for (QAXBaseUnknown* object : _objects)
      object->Release();
    QAXApplicationFrame::Stop();
    QAXSession::ResetForTests();
  }

  QAXFrmEditor* NewEditor() {
    QAXDocument* document = nullptr;
    // An ASSERT macro returns without a value and cannot be used in a function that returns a
    // pointer. A failure is therefore only noted here, and the editor is still built.
    EXPECT_EQ(QAXDocumentServices::New("Part", document), S_OK);
    return new QAXFrmObjectEditor(document); // the frame owns it
  }
  // The fixture keeps the creation reference and releases it in TearDown, so tests must not
  // release what they get from here.
  QAXBaseUnknown* Make(const char* iLateType) {
    _objects.push_back(new QAXObject(iLateType));
    return _objects.back();
  }
  // A path of new objects of these late types, top first, set UI-active on the editor.
  void Activate(QAXFrmEditor* iEditor, const std::vector<const char*>& iLateTypes) {
    QAXPathElement path;
    // Children are appended in order, so the last name becomes the leaf: {"UIActTestFolder",
    // "UIActTestNote"} puts the note nearest to the leaf and the folder at the top.
    for (const char* lateType : iLateTypes)
      path.AddChildElement(Make(lateType));
    iEditor->SetUIActiveObject(&path);
  }
  std::string Workshop() const {
    return QAXApplicationFrame::GetFrame()->GetCurrentWorkshop().CastToCharPtr();
  }
  std::string Command() const { return QAXUIActivation::GetDefaultCommand().CastToCharPtr(); }

  QAXFrmEditor* _editor = nullptr;
  ChangeListener* _listener = nullptr;
  std::vector<QAXBaseUnknown*> _objects;
};

TEST_F(QAXUIActivationTest, TheLeafNamesTheWorkshopWhichIsCurrentBeforeTheChangeIsAnnounced) {
  // Both objects answer the interface. Had the top been asked first, the plain one would have
  // named nothing and the workshop would be empty.
  Activate(_editor, {"UIActTestPlain", "UIActTestFolder"});
  EXPECT_EQ(Workshop(), "FolderWorkshop");
  EXPECT_EQ(Command(), "FolderCommand");
  EXPECT_EQ(Events(),
            (std::vector<std::string>{"OnUIActivate FolderWorkshop", "changed FolderWorkshop"}));
}

TEST_F(QAXUIActivationTest, TheFirstAnsweringObjectFromTheLeafUpIsAsked) {
  struct Case {
    std::vector<const char*> path;
    const char* workshop;
    const char* command;
  };
  const Case cases[] = {
      // Objects without the interface are passed over.
      {{"UIActTestFolder", "UIActTestNothing", "UIActTestNothing"},
       "FolderWorkshop",
       "FolderCommand"},
      // The nearest to the leaf wins, even when it names no workshop.
      {{"UIActTestFolder", "UIActTestNote"}, "", "NoteCommand"},
      // The adapter's own answers name nothing.
      {{"UIActTestPlain"}, "", ""},
      {{"UIActTestNothing"}, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.back());
    // Workshop and command both outlive an activation, so each row starts from empty ones. Without
    // this, the rows that expect "" would find "FolderWorkshop" or "NoteCommand" left by an
    // earlier row.
    QAXApplicationFrame::GetFrame()->SetCurrentWorkshop("");
    QAXUIActivation::Reset();
    Activate(_editor, c.path);
    EXPECT_EQ(Workshop(), c.workshop);
    EXPECT_EQ(Command(), c.command);
  }
}

TEST_F(QAXUIActivationTest, AnEmptyWorkshopNameKeepsTheCurrentWorkshop) {
  Activate(_editor, {"UIActTestFolder"});
  // The two answers are treated differently: the note's empty workshop is ignored, while its
  // command replaces "FolderCommand".
  Activate(_editor, {"UIActTestNote"});
  EXPECT_EQ(Workshop(), "FolderWorkshop");
  EXPECT_EQ(Command(), "NoteCommand");
}

TEST_F(QAXUIActivationTest, OnlyAChangedPathOfTheCurrentEditorActivates) {
  QAXBaseUnknown* folder = Make("UIActTestFolder");
  QAXPathElement path(folder);
  _editor->SetUIActiveObject(&path);
  Events().clear();
  // "Other" serves as a marker: if the second call activated the folder again, it would turn back
  // into "FolderWorkshop".
  QAXApplicationFrame::GetFrame()->SetCurrentWorkshop("Other");
  _editor->SetUIActiveObject(&path); // the same objects: nothing happens
  EXPECT_EQ(Workshop(), "Other");
  EXPECT_TRUE(Events().empty());

  // This editor is never activated, so _editor stays the current one. Its change is still
  // announced, but the folder's site is not told and the workshop stays, which leaves the single
  // entry "changed Other".
  QAXFrmEditor* background = NewEditor();
  Activate(background, {"UIActTestFolder"});
  EXPECT_EQ(Workshop(), "Other");
  EXPECT_EQ(Events(), std::vector<std::string>{"changed Other"});

  // Emptying the path activates nothing.
  _editor->SetUIActiveObject(nullptr);
  EXPECT_EQ(Workshop(), "Other");
}

TEST_F(QAXUIActivationTest, TheAdaptersAnswerEveryOperationWithTheirStandardAnswers) {
  QAXBaseUnknown* plain = Make("UIActTestPlain");
  QAXIUIActivate* activation = Ask<QAXIUIActivate>(plain, IID_QAXIUIActivate);
  ASSERT_NE(activation, nullptr);
  QAXPathElement path(plain);
  EXPECT_EQ(activation->UIActivate(&path), S_OK);
  EXPECT_EQ(activation->UIDeactivate(&path), S_OK);
  EXPECT_EQ(activation->GetWorkshop(), "");
  EXPECT_EQ(activation->GetDefaultCommand(), "");
  EXPECT_EQ(activation->GetContextualMenu(), nullptr);
  EXPECT_EQ(activation->GetGlobalUndo(), nullptr);
  EXPECT_EQ(activation->SetDocument(nullptr), S_OK);
  EXPECT_EQ(activation->GetDocument(), nullptr);
  // S_OK from a setter does not mean that the adapter hands the value back: the getter that
  // follows is expected to answer null.
  EXPECT_EQ(activation->SetDropSource(_editor->GetDropSource()), S_OK);
  EXPECT_EQ(activation->GetDropSource(), nullptr);
  EXPECT_EQ(activation->SetDropTarget(_editor->GetDropTarget()), S_OK);
  EXPECT_EQ(activation->GetDropTarget(), nullptr);
  EXPECT_EQ(activation->ChangePathToActivate(path), S_OK);
  // The call could alter the path it is given, so its content is checked afterwards. Indexing
  // starts at 1: with a size of 1, path[1] is the only element.
  ASSERT_EQ(path.GetSize(), 1);
  EXPECT_EQ(path[1], plain);
  EXPECT_EQ(activation->ObjectEdition(), S_OK);
  activation->Release();

  QAXInPlaceSite* site = Ask<QAXInPlaceSite>(plain, IID_QAXInPlaceSite);
  ASSERT_NE(site, nullptr);
  // This answer is a yes or no, where 1 means yes, unlike the HRESULTs below, where success is
  // S_OK.
  EXPECT_EQ(site->CanInPlaceActivate(), 1);
  EXPECT_EQ(site->OnInPlaceActivate(), S_OK);
  EXPECT_EQ(site->OnUIActivate(), S_OK);
  EXPECT_EQ(site->OnInPlaceDeactivate(), S_OK);
  EXPECT_EQ(site->OnUIDeactivate(), S_OK);
  site->Release();
}

TEST_F(QAXUIActivationTest, StoppingTheFrameForgetsTheDefaultCommand) {
  Activate(_editor, {"UIActTestFolder"});
  EXPECT_EQ(Command(), "FolderCommand");
  // Command() asks QAXUIActivation and not the frame object, so it can still be called once the
  // frame has stopped.
  QAXApplicationFrame::Stop();
  EXPECT_EQ(Command(), "");
}

} // namespace
