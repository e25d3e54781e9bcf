// Opening a catalog document for editing, as the host does: the document's editor and window,
// the root chapter a new catalog gets, the path the window activates, and the catalogs that
// cannot be shown.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../CatalogDocumentTest.h"
#include "QAXApplicationFrame.h"
#include "QAXDlgDriver.h"
#include "QAXFrmEditor.h"
#include "QAXFrmLayout.h"
#include "QAXFrmWindow.h"
#include "QAXIAlias.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXICatalogKeyword.h"
#include "QAXIDocumentEdit.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXMessageBoxLog.h"
#include "QAXPathElement.h"
#include "QAXRecord.h"

namespace {

using kelvory::test::CatalogDocumentTest;
using kelvory::test::QueryByName;

class CatalogDocumentEditTest : public CatalogDocumentTest {
protected:
  void SetUp() override {
    CatalogDocumentTest::SetUp();
    // The frame must be running before a document can be opened for editing. The message box log
    // is shared between tests, so it is emptied to make the entry counts below cover this test
    // alone.
    ASSERT_EQ(QAXApplicationFrame::Start(1), S_OK);
    QAXMessageBoxLog::Clear();
  }
  void TearDown() override {
    // The frame stops first, while the documents its editors and windows refer to still exist; the
    // base class takes those down last.
    QAXApplicationFrame::Stop();
    QAXDlgDriver::Flush();
    CatalogDocumentTest::TearDown();
  }

  static QAXFrmWindow* OpenForEditing(QAXDocument* iDocument) {
    // A new catalog counts as changed from its initialisation, and an editor refuses to close on a
    // changed document. Tests that want unsaved changes must set the flag after this call.
    iDocument->SetDirty(0);
    return QAXApplicationFrame::GetFrame()->OpenForEditing(iDocument);
  }
  // The names of the path's objects from the top, their late types for the unnamed.
  static std::string Describe(const QAXPathElement& iPath) {
    std::string text;
    for (int i = 1; i <= iPath.GetSize(); ++i) {
      QAXBaseUnknown* element = iPath[i];
      // Only a chapter contributes its name; anything else contributes its type. A path of the
      // container and its root chapter therefore reads "catalogContainer / Chapter.1", and an
      // empty path gives an empty string.
      QAXICatalogChapter* chapter = QueryByName<QAXICatalogChapter>(element, "QAXICatalogChapter");
      text += i > 1 ? " / " : "";
      if (chapter) {
        text += chapter->GetName().ToUTF8();
        chapter->Release();
      } else {
        text += element->GetImpl()->IsA();
      }
    }
    return text;
  }
  // A saved catalog whose file declares a catalog container that cannot be made, opened again.
  QAXDocument* CatalogWithoutContainer() {
    const std::string path = SavedCatalog("unmade.catalog");
    // Only the type is altered. The container keeps its name in the file, so the document still
    // declares a catalog container but no object can be made for it.
    QAXSpecDocImage image = ImageOf(path);
    for (QAXSpecDocImage::Container& c : image.containers)
      if (c.name == "catalogContainer")
        c.type = "QAXNoSuchContainerType";
    WriteImage(path, image);
    return Open(path);
  }
  static QAXPathElement ActivePathOf(QAXDocument* iDocument) {
    QAXIDocumentEdit* edit = QueryByName<QAXIDocumentEdit>(iDocument, "QAXIDocumentEdit");
    EXPECT_TRUE(edit);
    if (!edit)
      return QAXPathElement();
    // The path is taken by value, so it stays usable after the interface is released. Without the
    // interface an empty path comes back, and Describe turns it into "".
    QAXPathElement path = edit->GetActivePath();
    edit->Release();
    return path;
  }
  static int KindOf(QAXICatalogChapter* iChapter) {
    QAXISpecAttrAccess* access = QueryByName<QAXISpecAttrAccess>(iChapter, "QAXISpecAttrAccess");
    // Gives -1 if the chapter has no attribute access or no such attribute, so a comparison with a
    // real kind fails cleanly. A check that the kind is not some value would accept -1 as well.
    QAXISpecAttrKey* key = access ? access->GetAttrKey("kindIsEndChapter") : nullptr;
    const int kind = key ? access->GetInteger(key) : -1;
    if (key)
      key->Release();
    if (access)
      access->Release();
    return kind;
  }
  static QAXICatalogChapter* RootChapterOf(QAXDocument* iDocument) {
    QAXBaseUnknown* container = RootContainerOf(iDocument);
    QAXICatalogChapterFactory* factory =
        container ? QueryByName<QAXICatalogChapterFactory>(container, "QAXICatalogChapterFactory")
                  : nullptr;
    // Stays null when there is no factory or the factory has no root chapter; the replay test
    // relies on that. A chapter that is returned belongs to the caller, who must release it.
    QAXICatalogChapter* root = nullptr;
    if (factory) {
      factory->GetRootChapter(root);
      factory->Release();
    }
    if (container)
      container->Release();
    return root;
  }
};

TEST_F(CatalogDocumentEditTest, ANewCatalogOpensOnANewRootChapterWithAKeywordName) {
  QAXDocument* doc = NewCatalog();
  QAXFrmWindow* window = OpenForEditing(doc);
  ASSERT_TRUE(window);
  EXPECT_STREQ(window->IsA(), "QAXCatalogWindow");
  EXPECT_EQ(window->GetName(), "catalogWindow");
  EXPECT_EQ(QAXFrmLayout::GetCurrentLayout()->GetCurrentWindow(), window);
  QAXFrmEditor* editor = window->GetEditor();
  ASSERT_TRUE(editor);
  EXPECT_EQ(QAXFrmEditor::GetCurrentEditor(), editor);
  EXPECT_EQ(editor->GetDocument(), doc);

  // The chapter comes from opening the document: the replay test below opens a catalog made the
  // same way and finds no root.
  QAXICatalogChapter* root = RootChapterOf(doc);
  ASSERT_TRUE(root);
  EXPECT_EQ(root->GetName().ToUTF8(), "Chapter.1");
  QAXICatalogKeyword* name = nullptr;
  EXPECT_EQ(root->FindKeyword("Name", name), S_OK);
  ASSERT_TRUE(name);
  name->Release();
  // Intermediate at the current user-interface level.
  EXPECT_EQ(KindOf(root), 2);
  root->Release();

  EXPECT_EQ(Describe(ActivePathOf(doc)), "catalogContainer / Chapter.1");
  // The editor must report the same path as the document's edit interface. Here the path comes as
  // a counted object that the caller releases, not as a copy.
  QAXPathElement* active = editor->GetUIActiveObject();
  ASSERT_TRUE(active);
  EXPECT_EQ(Describe(*active), "catalogContainer / Chapter.1");
  active->Release();
  EXPECT_TRUE(QAXMessageBoxLog::GetEntries().empty());
}

TEST_F(CatalogDocumentEditTest, BelowLevelSevenTheNewRootChapterStaysAsMade) {
  // The level is read from the environment, so it has to be set before the document is opened. It
  // is removed again before the first ASSERT, as an early return would otherwise leave level 6 to
  // the following tests.
  setenv("CATALOG_UI_LEVEL", "6", 1);
  QAXDocument* doc = NewCatalog();
  QAXFrmWindow* window = OpenForEditing(doc);
  unsetenv("CATALOG_UI_LEVEL");
  ASSERT_TRUE(window);
  QAXICatalogChapter* root = RootChapterOf(doc);
  ASSERT_TRUE(root);
  EXPECT_NE(KindOf(root), 2);
  root->Release();
}

TEST_F(CatalogDocumentEditTest, EachWindowActivatesTheContainerAndTheRootChapterOnce) {
  QAXDocument* doc = NewCatalog();
  ASSERT_TRUE(OpenForEditing(doc));
  QAXIDocumentEdit* edit = QueryByName<QAXIDocumentEdit>(doc, "QAXIDocumentEdit");
  ASSERT_TRUE(edit);
  QAXFrmEditor* editor = QAXFrmEditor::GetCurrentEditor();
  // The second window is made directly on the same editor, without opening the document again. If
  // each window added to the path, the container and chapter would show up twice; the expected
  // text has them once although the layout has two windows.
  QAXFrmWindow* second = edit->CreateDefaultWindow(editor);
  ASSERT_TRUE(second);
  EXPECT_EQ(Describe(edit->GetActivePath()), "catalogContainer / Chapter.1");
  EXPECT_EQ(QAXFrmLayout::GetCurrentLayout()->GetWindows().size(), 2u);
  EXPECT_EQ(edit->GetEditContext(), nullptr);
  edit->Release();
}

TEST_F(CatalogDocumentEditTest, WhileAScriptReplaysTheWindowOpensOnTheContainerAlone) {
  QAXDocument* doc = NewCatalog();
  // The flag sits on the main record, which outlives the test. It is switched on only around the
  // opening and cleared before the ASSERT, so a failure can't leave replay on.
  QAXRecord::GetMain()->SetReplaying(1);
  QAXFrmWindow* window = OpenForEditing(doc);
  QAXRecord::GetMain()->SetReplaying(0);
  ASSERT_TRUE(window);
  EXPECT_EQ(Describe(ActivePathOf(doc)), "catalogContainer");
  QAXICatalogChapter* root = RootChapterOf(doc);
  // EXPECT rather than ASSERT, so that a root found against expectation is still released.
  EXPECT_EQ(root, nullptr);
  if (root)
    root->Release();
}

TEST_F(CatalogDocumentEditTest, TheWindowIsTitledWithTheContainersAlias) {
  QAXDocument* doc = NewCatalog();
  QAXBaseUnknown* container = RootContainerOf(doc);
  ASSERT_TRUE(container);
  QAXIAlias* alias = QueryByName<QAXIAlias>(container, "QAXIAlias");
  container->Release();
  // The title is compared with the alias read from the container, so without an alias there is
  // nothing to compare and the test is skipped rather than failed.
  if (!alias)
    GTEST_SKIP() << "the catalog container has no alias";
  const QAXUnicodeString expected = alias->GetAlias();
  alias->Release();
  QAXFrmWindow* window = OpenForEditing(doc);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->GetBaseName().ToUTF8(), expected.ToUTF8());
}

TEST_F(CatalogDocumentEditTest, WithTheDocumentWindowHiddenNothingOpensAndNothingIsSaid) {
  // The document window is hidden before the opening is attempted. The catalog is the same
  // unusable one as in the next test, so the missing message box comes from the visibility alone.
  QAXApplicationFrame::GetFrame()->GetDocumentWindow()->SetVisibility(4);
  QAXDocument* doc = CatalogWithoutContainer();
  ASSERT_TRUE(doc);
  EXPECT_EQ(OpenForEditing(doc), nullptr);
  EXPECT_TRUE(QAXFrmLayout::GetCurrentLayout()->GetWindows().empty());
  EXPECT_TRUE(QAXMessageBoxLog::GetEntries().empty());
}

TEST_F(CatalogDocumentEditTest, ACatalogWithoutItsContainerIsRefusedWithAMessageBox) {
  QAXDocument* doc = CatalogWithoutContainer();
  ASSERT_TRUE(doc);
  EXPECT_EQ(OpenForEditing(doc), nullptr);
  EXPECT_TRUE(QAXFrmLayout::GetCurrentLayout()->GetWindows().empty());
  // The size is asserted first because the next check reads entry 0.
  ASSERT_EQ(QAXMessageBoxLog::GetEntries().size(), 1u);
  EXPECT_EQ(QAXMessageBoxLog::GetEntries()[0].text.ToUTF8(),
            "The catalog document has no catalog container: it cannot be loaded.");
}

TEST_F(CatalogDocumentEditTest, ClosingWithUnsavedChangesLosesNothing) {
  QAXDocument* doc = NewCatalog();
  QAXFrmWindow* window = OpenForEditing(doc);
  ASSERT_TRUE(window);
  QAXFrmEditor* editor = window->GetEditor();
  // Set after the opening, since OpenForEditing clears the flag. The refused Close must then leave
  // the document open, its window current and its root chapter readable.
  doc->SetDirty(1);
  EXPECT_EQ(editor->Close(), E_FAIL);
  EXPECT_EQ(doc->IsOpen(), 1);
  EXPECT_EQ(QAXFrmLayout::GetCurrentLayout()->GetCurrentWindow(), window);
  QAXICatalogChapter* root = RootChapterOf(doc);
  ASSERT_TRUE(root);
  EXPECT_EQ(root->GetName().ToUTF8(), "Chapter.1");
  root->Release();
  // Closing the window alone leaves the document, its changes and its editor.
  QAXFrmLayout::GetCurrentLayout()->CloseWindow(window);
  EXPECT_TRUE(QAXFrmLayout::GetCurrentLayout()->GetWindows().empty());
  EXPECT_EQ(doc->IsOpen(), 1);
  EXPECT_EQ(doc->IsDirty(), 1);
  root = RootChapterOf(doc);
  ASSERT_TRUE(root);
  root->Release();
  // With no window left the refusal still stands, so it depends on the document's changes and not
  // on its windows. Clearing the flag is all it takes for the same editor to close.
  EXPECT_EQ(editor->Close(), E_FAIL);
  doc->SetDirty(0);
  EXPECT_EQ(editor->Close(), S_OK);
}

} // namespace
