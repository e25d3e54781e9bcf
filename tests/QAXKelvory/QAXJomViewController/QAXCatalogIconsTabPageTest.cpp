// The icons page: a chapter's result shown as icons in its viewer (snapshot and written picture),
// the contextual menu of a right-clicked icon, copy to the clipboard and the clean-up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "DescriptionsFixture.h"
#include "KelvoryLibraryCalls.h"
#include "QAXCSO.h"
#include "QAXDlgDialog.h"
#include "QAXDlgDriver.h"
#include "QAXHSO.h"
#include "QAXICatalogQuery.h"
#include "QAXICatalogQueryResult.h"
#include "QAXJPEGPixelImage.h"
#include "QAXNavigation2DViewer.h"
#include "QAXPSO.h"
#include "QAXPathElement.h"
#include "QAXPixelImage.h"
#include "QAXSpecClipboard.h"

namespace {

using namespace kelvory::test;
using namespace kelvory::test::desc;

// Drives the icons page from outside the library: its functions are found by their exported names,
// and its viewer is clicked and read through QAXDlgDriver. Each test adds descriptions to an end
// chapter, runs a query and gives the result to the page. Fill does this and attaches the three
// sets as well; tests that need a page without sets, or their own order of calls, do it by hand.
// What is checked are the snapshot and the written pixels, the contextual menu with its copy, and
// the reference counts before and after.
struct PageCalls {
  using New = void(void*, QAXDialog*, const QAXString&, QAXBaseUnknown*, const char*, QAXDialog*);
  using SetResult = void(void*, QAXBaseUnknown*);
  using Member = void(void*);
  using Set = void(void*, QAXBaseUnknown*);
  // A member function takes its object as a hidden first argument in this platform's calling
  // convention, so a plain function type with a leading void* can call it. The mangled names
  // encode the parameter types: if a signature changes in the library, the name here has to change
  // with it.
  SetResult* setResult =
      LibraryFunction<SetResult>("_ZN22QAXCatalogIconsTabPage14SetQueryResultEP14QAXBaseUnknown");
  Member* cleanUp = LibraryFunction<Member>("_ZN22QAXCatalogIconsTabPage7CleanUpEv");
  Set* attachCSO = LibraryFunction<Set>("_ZN22QAXCatalogIconsTabPage11AttachToCSOEP6QAXCSO");
  Set* attachPSO = LibraryFunction<Set>("_ZN22QAXCatalogIconsTabPage11AttachToPSOEP6QAXPSO");
  Set* attachHSO = LibraryFunction<Set>("_ZN22QAXCatalogIconsTabPage11AttachToHSOEP6QAXHSO");
};

Ref<QAXPixelImage> Solid(int iWidth, int iHeight, unsigned char iR, unsigned char iG,
                         unsigned char iB) {
  // Three bytes per pixel, rows without padding. The cast makes the whole product a size_t, so it
  // cannot overflow int.
  std::vector<unsigned char> pixels((std::size_t)iWidth * iHeight * 3);
  for (std::size_t i = 0; i < pixels.size(); i += 3) {
    pixels[i] = iR;
    pixels[i + 1] = iG;
    pixels[i + 2] = iB;
  }
  return Ref<QAXPixelImage>(
      QAXPixelImage::Create(iWidth, iHeight, QAXPixelImage::RGB, pixels.data()));
}

bool Near(const unsigned char* iPixel, int iR, int iG, int iB) {
  // The tolerance of 10 per channel leaves room for JPEG, which does not give back the exact
  // colours that were written.
  return std::abs(iPixel[0] - iR) <= 10 && std::abs(iPixel[1] - iG) <= 10 &&
         std::abs(iPixel[2] - iB) <= 10;
}

// The path is made of the names of the window, the page and the viewer; the contextual menu
// appears below it as CtxMenu.
const char* const kViewer = "Window/Icons/viewer";

class IconsPageTest : public DescriptionsTest {
protected:
  void SetUp() override {
    DescriptionsTest::SetUp();
    _chapter = MakeChapter("Springs");
    ASSERT_TRUE(_chapter);
    SetInteger(_chapter.get(), "kindIsEndChapter", 1);
    _window = new QAXDlgDialog(nullptr, "Window", 0);
    _window->SetVisibility(QAXDlgShow);
    _calls = std::make_unique<PageCalls>();
    // The page is built through its exported constructor, with the window as parent and the name
    // "Icons" that kViewer relies on.
    _page = NewExported<PageCalls::New>(
        "QAXCatalogIconsTabPage",
        "_ZN22QAXCatalogIconsTabPageC1EP9QAXDialogRK9QAXStringP14QAXBaseUnknownPKcS1_", _window,
        QAXString("Icons"), nullptr, "QAXIVisu", _window);
    ASSERT_TRUE(_page);
  }
  void TearDown() override {
    // The page is cleaned up while its window and the sets still exist. After a test that has
    // called this itself, it is a repeated call, which the page has to accept.
    _calls->cleanUp(_page);
    _window->Release();
    QAXDlgDriver::Flush();
    // The fixture created the sets and gives up its references only after the page's clean-up. The
    // casts to the common base let one list hold all three types.
    for (QAXBaseUnknown* set :
         {(QAXBaseUnknown*)_cso, (QAXBaseUnknown*)_pso, (QAXBaseUnknown*)_hso})
      set->Release();
    _chapter.reset();
    DescriptionsTest::TearDown();
  }

  // The chapter's descriptions shown, with the editor's sets attached as the window does.
  Ref<QAXICatalogQueryResult> Fill() {
    Ref<QAXICatalogQuery> query = Ask<QAXICatalogQuery>(_chapter.get(), "IID_QAXICatalogQuery");
    Ref<QAXICatalogQueryResult> result(query->RunQuery("", 0));
    // The result is set before the sets are attached, and it is returned so that the test holds a
    // reference of its own.
    _calls->setResult(_page, result.get());
    _calls->attachCSO(_page, _cso);
    _calls->attachPSO(_page, _pso);
    _calls->attachHSO(_page, _hso);
    return result;
  }

  std::string JpegFile(const std::string& iName, Ref<QAXPixelImage> iImage) {
    unsigned char* buffer = nullptr;
    int length = 0;
    EXPECT_EQ(WriteToMemoryJPEGPixelImage(iImage.get(), buffer, length, 95, 0), S_OK);
    // Frees the encoder's buffer on return, once its bytes have been copied into the file's
    // contents.
    std::unique_ptr<unsigned char[]> owned(buffer);
    const std::string path = _dir.File(iName);
    WriteFile(path, std::string(reinterpret_cast<char*>(buffer), length));
    return path;
  }

  std::vector<std::string> MenuItems() {
    std::vector<std::string> items;
    const std::string menu = QAXDlgDriver::Snapshot((std::string(kViewer) + "/CtxMenu").c_str());
    // Each entry runs from the word item to the end of its line, so it includes the name and the
    // state. A separator has no such text and is not counted.
    for (std::size_t at = menu.find("item \""); at != std::string::npos;
         at = menu.find("item \"", at + 1)) {
      const std::size_t end = menu.find('\n', at);
      items.push_back(menu.substr(at, end - at));
    }
    return items;
  }

  Ref<QAXICatalogChapter> _chapter;
  QAXDlgDialog* _window = nullptr;
  QAXBaseUnknown* _page = nullptr;
  std::unique_ptr<PageCalls> _calls;
  QAXCSO* _cso = new QAXCSO;
  QAXPSO* _pso = new QAXPSO;
  QAXHSO* _hso = new QAXHSO;
};

TEST_F(IconsPageTest, EachDescriptionShowsItsPictureInTheSnapshotAndTheWrittenImage) {
  Ref<QAXICatalogDescription> stored = AddDescription(*_chapter, "Stored");
  // 65 x 55 is exactly half of the 130 x 110 box, so the picture fills its cell after scaling by
  // 2.
  ASSERT_EQ(S_OK, stored->SetPreview(Solid(65, 55, 200, 20, 20).get()));
  Ref<QAXICatalogDescription> file = AddDescription(*_chapter, "FromFile");
  // The second picture comes from a file and the third description has none, so the three sources
  // are seen side by side in one viewer.
  ASSERT_EQ(S_OK, file->SetPreviewName(U(JpegFile("green.jpg", Solid(130, 110, 20, 180, 20)))));
  Ref<QAXICatalogDescription> bare = AddDescription(*_chapter, "Bare");
  Ref<QAXICatalogQueryResult> result = Fill();

  const std::string snapshot = QAXDlgDriver::Snapshot(kViewer);
  EXPECT_NE(snapshot.find("window=(0,600,-400,0)"), std::string::npos) << snapshot;
  EXPECT_NE(snapshot.find("image=65x55 tag=\"\""), std::string::npos) << snapshot;
  EXPECT_NE(snapshot.find("image=130x110 tag=\"" + _dir.File("green.jpg") + "\""),
            std::string::npos)
      << snapshot;
  EXPECT_NE(snapshot.find("image=130x110 tag=\"icon:I_CatalogDescription\""), std::string::npos)
      << snapshot;
  for (const char* label : {"Stored", "FromFile", "Bare"})
    EXPECT_NE(snapshot.find(std::string("text=\"") + label + "\""), std::string::npos) << label;

  const std::string png = _dir.File("icons.png");
  // The snapshot describes what should be drawn; the written file shows what was drawn. It is read
  // back to compare single pixels.
  ASSERT_EQ(S_OK, QAXDlgDriver::SaveViewerImage(kViewer, png.c_str()));
  Ref<QAXPixelImage> picture(QAXPixelImage::CreateFromFile(U(png), 1));
  ASSERT_TRUE(picture);
  int w = 0, h = 0;
  picture->GetSize(w, h);
  ASSERT_EQ(600, w);
  ASSERT_EQ(400, h);
  // Gives the address of a pixel's first channel, counting rows from the top with three bytes per
  // pixel and no padding.
  auto at = [&](int iColumn, int iRow) {
    return picture->GetPixels() + ((std::size_t)iRow * w + iColumn) * 3;
  };
  // Cells of 130 x 110 from x 30, 210, 390 at the top; the stored preview scaled by 2.
  EXPECT_TRUE(Near(at(95, 55), 200, 20, 20));
  EXPECT_TRUE(Near(at(275, 55), 20, 180, 20));
  EXPECT_TRUE(Near(at(455, 55), 60, 120, 220)); // the description icon's sheet
  // Column 15 lies in the margin left of the first cell, and row 300 lies below the only row of
  // cells, so both must show the background.
  EXPECT_TRUE(Near(at(15, 55), 255, 255, 255));
  EXPECT_TRUE(Near(at(300, 300), 255, 255, 255));
}

TEST_F(IconsPageTest, ARightClickSelectsTheIconAndOffersItsMenuWhoseCopyWorks) {
  Ref<QAXICatalogDescription> first = AddDescription(*_chapter, "First");
  Ref<QAXICatalogDescription> second = AddDescription(*_chapter, "Second");
  Ref<QAXICatalogQueryResult> result = Fill();
  ASSERT_EQ(S_OK, QAXDlgDriver::ContextClick(kViewer, second.get()));
  // The right-click alone has to select the icon, since nothing was selected before.
  ASSERT_EQ(1, _cso->GetSize());
  QAXPathElement* picked = _cso->GetElements()[0];
  ASSERT_EQ(2, picked->GetSize());
  // The path holds the result at 1 and the description at 2. The implementations are compared
  // because two pointers to one object may be different interfaces of it.
  EXPECT_EQ(second->GetImpl(), (*picked)[2]->GetImpl());
  const std::vector<std::string> items = MenuItems();
  ASSERT_EQ(6u, items.size()) << "and a separator";
  const char* names[] = {"cutItem",          "copyItem",   "pasteItem",
                         "pasteSpecialItem", "deleteItem", "resolveItem"};
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_NE(items[i].find(std::string("\"") + names[i] + "\""), std::string::npos) << items[i];
    // Index 1 is copyItem. It has to be the one sensitive item, so the equality fails both when it
    // is greyed and when another item is not.
    EXPECT_EQ(i == 1, items[i].find("insensitive") == std::string::npos) << items[i];
  }
  // No frame runs here, so no command header "Cut": the page's own texts.
  QAXDialog* cut = QAXDlgDriver::Find((std::string(kViewer) + "/CtxMenu/cutItem").c_str());
  ASSERT_TRUE(cut);
  EXPECT_EQ("Cut", cut->GetTitle().ToUTF8());
  EXPECT_EQ("Removes the selection and places it on the clipboard", cut->GetHelp().ToUTF8());
  // The cut item is insensitive and choosing it has to fail, while copy just below succeeds.
  EXPECT_EQ(E_FAIL, QAXDlgDriver::ChooseMenuItem(kViewer, "cutItem"));
  ASSERT_EQ(S_OK, QAXDlgDriver::ChooseMenuItem(kViewer, "copyItem"));
  QAXString format;
  // The format is handed back through the argument and tells that a description was copied.
  Ref<QAXBaseUnknown> content(QAXClipboardContent(format));
  EXPECT_TRUE(content);
  EXPECT_EQ(format.Str(), "QAXDescriptionFormat");
}

// A right-click before the page was ever given a selection set selects nothing and opens an
// empty menu; on the background it empties the selection.
TEST_F(IconsPageTest, ClicksWithoutSetOrWithoutIconAddNoItem) {
  AddDescription(*_chapter, "Only");
  // The query is run by hand because Fill would attach the sets, and the first half of this test
  // needs a page without them.
  Ref<QAXICatalogQuery> query = Ask<QAXICatalogQuery>(_chapter.get(), "IID_QAXICatalogQuery");
  Ref<QAXICatalogQueryResult> result(query->RunQuery("", 0));
  _calls->setResult(_page, result.get());
  Ref<QAXICatalogDescription> only = DescriptionAt(*_chapter, 1);
  // The click itself succeeds even without a set; only the selection and the menu items are
  // missing.
  EXPECT_EQ(S_OK, QAXDlgDriver::ContextClick(kViewer, only.get()));
  EXPECT_TRUE(MenuItems().empty());
  ASSERT_EQ(S_OK, QAXDlgDriver::DismissMenu(kViewer));

  // From here the page has a set. It is given one element first, so that emptying it can be
  // noticed.
  _calls->attachCSO(_page, _cso);
  _cso->AddElement(new QAXPathElement(), 1); // held by the set only
  _cso->GetElements()[0]->Release();
  // A null object stands for a click on the background.
  EXPECT_EQ(S_OK, QAXDlgDriver::ContextClick(kViewer, nullptr));
  EXPECT_EQ(1, _cso->IsEmpty());
  EXPECT_TRUE(MenuItems().empty());
}

// The picked path goes with the menu's items: dismissing the menu again and again keeps nothing.
TEST_F(IconsPageTest, DismissedMenusKeepNoPath) {
  Ref<QAXICatalogDescription> description = AddDescription(*_chapter, "Held");
  Ref<QAXICatalogQueryResult> result = Fill();
  // The count is taken after Fill, so the references held by the display are already in it.
  const ULONG before = RefCount(description.get());
  // Ten rounds make a reference lost in each one add up to a clear difference.
  for (int i = 0; i < 10; ++i) {
    ASSERT_EQ(S_OK, QAXDlgDriver::ContextClick(kViewer, description.get()));
    ASSERT_EQ(S_OK, QAXDlgDriver::DismissMenu(kViewer));
  }
  // The last click leaves its path in the selection, and that path refers to the description, so
  // it has to go before the counts are compared.
  _cso->Empty(1);
  EXPECT_EQ(before, RefCount(description.get()));
}

TEST_F(IconsPageTest, ChangingTheResultReattachesAndCleanUpUndoesEverything) {
  AddDescription(*_chapter, "One");
  Ref<QAXICatalogQuery> query = Ask<QAXICatalogQuery>(_chapter.get(), "IID_QAXICatalogQuery");
  Ref<QAXICatalogQueryResult> result(query->RunQuery("", 0));
  // The number of references before the page knows the result. It is the value to return to after
  // a null result and after the clean-up.
  const ULONG alone = RefCount(result.get());
  _calls->setResult(_page, result.get());
  const std::string shown = QAXDlgDriver::Snapshot(kViewer);
  _calls->setResult(_page, result.get()); // the same: nothing changes
  EXPECT_EQ(shown, QAXDlgDriver::Snapshot(kViewer));
  _calls->setResult(_page, nullptr);
  // Setting null makes the page give back what it held, and the line below checks that the bags
  // have left the viewer.
  EXPECT_EQ(alone, RefCount(result.get()));
  EXPECT_EQ(std::string::npos, QAXDlgDriver::Snapshot(kViewer).find("QAX2DBagRep"));

  // The result is set again so that the clean-up has something to undo.
  _calls->setResult(_page, result.get());
  auto* viewer = dynamic_cast<QAXNavigation2DViewer*>(QAXDlgDriver::Find(kViewer));
  ASSERT_TRUE(viewer);
  // The indicator must exist before the clean-up, otherwise finding it null afterwards would prove
  // nothing.
  ASSERT_TRUE(viewer->GetIndicator());
  _calls->cleanUp(_page);
  EXPECT_EQ(nullptr, viewer->GetIndicator());
  EXPECT_EQ(alone, RefCount(result.get()));
  // After the clean-up a right-click in the viewer is refused, where the tests above got S_OK even
  // for the background.
  EXPECT_EQ(E_FAIL, QAXDlgDriver::ContextClick(kViewer, nullptr));
  _calls->cleanUp(_page); // a second one does nothing
}

} // namespace
