// The chapter's private side beside family building: the intermediate flag, the supporting
// document, the preview, the search for a sub-chapter, and the listing, resolution and update of
// families inside the locked scope.
#include <vector>

#include "FamiliesFixture.h"
#include "QAXFepSheet.h"
#include "QAXFrmEditor.h"
#include "QAXFrmObjectEditor.h"
#include "QAXIDocId.h"
#include "QAXILinkableObject.h"
#include "QAXJPEGPixelImage.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXOmbDocIdFinder.h"
#include "QAXPixelImage.h"

namespace kelvory::test::families {
namespace {

// Exercises what a chapter does through the private interface that PrivateOf returns. Point builds
// a graph of chapters by adding descriptions linked to documents, features or other chapters, and
// Find searches it and reduces the outcome to a result code and a name. The preview and
// supporting-document tests pass files as the document ids made by FileId. Many checks look at
// what a failed call leaves behind: the out parameter, the stored value or the lock.
class ChapterPrivateTest : public FamiliesTest {
protected:
  // A description of iChapter pointing to iTarget.
  void Point(QAXICatalogChapter& iChapter, QAXBaseUnknown* iTarget) {
    Ref<QAXILinkableObject> linkable = Ask<QAXILinkableObject>(iTarget, IID_QAXILinkableObject);
    QAXICatalogDescription* made = nullptr;
    ASSERT_EQ(iChapter.AddDescription(made, linkable.get()), S_OK);
    // The out pointer carries a reference of its own, which is dropped here; the description lives
    // on in the chapter.
    made->Release();
  }

  // FindSubChapter from iChapter; the chapter found (or left) by name, "" for none.
  std::pair<HRESULT, std::string> Find(QAXICatalogChapter& iChapter, const char* iName,
                                       QAXICatalogChapter* iGiven = nullptr) {
    // FindSubChapter may put another chapter in this variable. The given one therefore gets an
    // extra reference, and whichever chapter comes back is released once its name has been read.
    QAXICatalogChapter* chapter = iGiven;
    if (chapter)
      chapter->AddRef();
    const HRESULT hr = PrivateOf(&iChapter)->FindSubChapter(chapter, iName);
    std::string name = chapter ? Text(chapter->GetName()) : "";
    if (chapter)
      chapter->Release();
    return {hr, name};
  }

  static Ref<QAXIDocId> FileId(const std::string& iPath) {
    QAXIDocId* id = nullptr;
    EXPECT_EQ(QAXOmbDocIdFinder::RecoverDocId("File", QAXUnicodeString(iPath.c_str()), "", id),
              S_OK);
    // The Ref takes over the reference handed out by RecoverDocId without adding another.
    return Ref<QAXIDocId>(id);
  }
};

TEST_F(ChapterPrivateTest, TheIntermediateFlag) {
  Ref<QAXICatalogChapter> chapter = NewChapter("Folder", 0);
  Ref<QAXICatalogChapterPrivate> side = PrivateOf(chapter.get());
  Ref<QAXICatalogChapter> end = NewChapter("End");
  EXPECT_TRUE(FAILED(PrivateOf(end.get())->IsIntermediateChapter()));
  EXPECT_EQ(side->SetIntermediateChapter(), S_OK);
  // The answer is the result code itself, S_OK for yes; there is no out parameter to read.
  EXPECT_EQ(side->IsIntermediateChapter(), S_OK);
}

TEST_F(ChapterPrivateTest, FindSubChapterDepthFirstInDescriptionOrder) {
  Ref<QAXICatalogChapter> top = NewChapter("Top", 0);
  Ref<QAXICatalogChapter> first = NewChapter("First", 0);
  Ref<QAXICatalogChapter> second = NewChapter("Second", 0);
  Ref<QAXICatalogChapter> grandchild = NewChapter("Grandchild");
  // The third description is the first to point at a sub-chapter.
  Point(*top, OtherPart("other.QAXPart"));
  Point(*top, Table("Feature", "PartNumber\nF-1\n"));
  Point(*top, first.get());
  Point(*top, second.get());
  Point(*first, grandchild.get());
  struct Case {
    const char* name;
    HRESULT result;
    const char* found;
  };
  // NONE stands for no particular name and takes the first sub-chapter. The search for Absent goes
  // through First, Grandchild and Second in that order, so Second is what remains in the variable.
  const Case cases[] = {{"NONE", S_OK, "First"},
                        {"Second", S_OK, "Second"},
                        {"Grandchild", S_OK, "Grandchild"},
                        {"Absent", E_FAIL, "Second"}};
  for (const Case& c : cases) {
    auto [hr, name] = Find(*top, c.name);
    EXPECT_EQ(hr, c.result) << c.name;
    EXPECT_EQ(name, c.found) << c.name << ": the last sub-chapter looked at on failure";
  }
  // Without sub-chapters the given chapter is left as it was.
  auto [hr, name] = Find(*grandchild, "NONE", top.get());
  // Grandchild has no descriptions, so nothing ever replaces Top.
  EXPECT_EQ(hr, E_FAIL);
  EXPECT_EQ(name, "Top");
}

// Chapters that point at each other end the search.
TEST_F(ChapterPrivateTest, FindSubChapterEndsOnACycle) {
  Ref<QAXICatalogChapter> a = NewChapter("A", 0);
  Ref<QAXICatalogChapter> b = NewChapter("B", 0);
  Point(*a, b.get());
  Point(*b, a.get());
  // B points back at A and also at itself, so the search for Absent can end only if chapters
  // already visited are not entered again.
  Point(*b, b.get());
  EXPECT_EQ(Find(*a, "Absent").first, E_FAIL);
  EXPECT_EQ(Find(*b, "A"), (std::pair<HRESULT, std::string>{S_OK, "A"}));
}

TEST_F(ChapterPrivateTest, ListFamiliesAnswersANewListOfTheFamiliesOnly) {
  Ref<QAXICatalogChapter> chapter = NewChapter("Bolts");
  Ref<QAXICatalogChapterPrivate> side = PrivateOf(chapter.get());
  // The list starts with a chapter in it to show that old contents do not survive the call.
  // Afterwards the pointer may be null or lead to an empty list, and delete accepts both.
  QAXListValQAXBaseUnknown_var* families = new QAXListValQAXBaseUnknown_var;
  families->Append(QAXBaseUnknown_var(chapter.get()));
  EXPECT_EQ(side->ListFamilies(families), E_FAIL) << "no families yet";
  EXPECT_TRUE(!families || families->Size() == 0);
  delete families;

  QAXUnicodeString message;
  ASSERT_EQ(side->CreateFamilyFromDesignTable(Table("Bolts", "PartNumber\nB-1\n"), message, nullptr,
                                              ResolutionDefault, 0),
            S_OK);
  // Starting from null proves that the list seen below was made by ListFamilies; the test owns it
  // and deletes it.
  families = nullptr;
  const HRESULT listed = side->ListFamilies(families);
  ASSERT_NE(families, nullptr);
  // A family counts once it answers the family interface.
  EXPECT_EQ(SUCCEEDED(listed), families->Size() > 0);
  delete families;
}

TEST_F(ChapterPrivateTest, ResolvingOrUpdatingWithoutFamiliesFailsAndUnlocks) {
  QAXFrmEditor* editor = new QAXFrmObjectEditor(_doc); // kept by this test: no frame
  // The editor is made active first, so that a lock left behind by one of the failing calls would
  // show on its engine.
  editor->Activate();
  Ref<QAXICatalogChapter> chapter = NewChapter("None");
  Ref<QAXICatalogChapterPrivate> side = PrivateOf(chapter.get());
  EXPECT_EQ(side->ResolveFamilies(), E_FAIL);
  EXPECT_EQ(side->UpdateFamilies(nullptr), E_FAIL);
  QAXListValQAXBaseUnknown_var given;
  given.Append(QAXBaseUnknown_var(chapter.get()));
  EXPECT_EQ(side->UpdateFamilies(&given), E_FAIL) << "not a family";
  // Both settings of the locked scope have to be back at 0 although no call got as far as a
  // family.
  EXPECT_EQ(editor->GetNoEngine()->IsLocked(), 0);
  EXPECT_EQ(QAXFepSheet::GetForceMemoryCleanAtRemove(), 0);
  // Cleared before the editor goes away, so that the current editor does not point to a released
  // object.
  QAXFrmEditor::SetCurrentEditor(nullptr);
  editor->Shut();
  editor->Release();
}

TEST_F(ChapterPrivateTest, ThePreviewIsTheImageOfTheFile) {
  QAXPixelImage* picture = QAXPixelImage::Create(4, 3, 2);
  ASSERT_NE(picture, nullptr);
  // The bytes vary instead of giving one flat colour: i * 19 is cut to 8 bits, so 266 would be
  // stored as 10.
  for (int i = 0; i < picture->GetPixelsLength(); ++i)
    picture->GetPixels()[i] = static_cast<unsigned char>(i * 19);
  unsigned char* jpeg = nullptr;
  int length = 0;
  ASSERT_EQ(WriteToMemoryJPEGPixelImage(picture, jpeg, length, 90, 0), S_OK);
  picture->Release();
  const std::string path = _dir.File("preview.jpg");
  // The length is passed explicitly because JPEG data can contain zero bytes, which would end a C
  // string early.
  WriteFile(path, std::string(reinterpret_cast<char*>(jpeg), length));
  delete[] jpeg;

  Ref<QAXICatalogChapter> chapter = NewChapter("Shown");
  Ref<QAXICatalogChapterPrivate> side = PrivateOf(chapter.get());
  EXPECT_EQ(side->GetPreview(nullptr), E_INVALIDARG);
  // The pointer starts as a non-null dummy, so the null expected after the failure must have been
  // written by GetPreview.
  QAXPixelImage* image = reinterpret_cast<QAXPixelImage*>(&image);
  EXPECT_EQ(side->GetPreview(&image), E_FAIL);
  EXPECT_EQ(image, nullptr);

  Ref<QAXIDocId> id = FileId(path);
  QAXIDocId* given = id.get();
  ASSERT_EQ(side->SetPreview(given), S_OK);
  ASSERT_EQ(side->GetPreview(&image), S_OK);
  ASSERT_NE(image, nullptr);
  // JPEG does not keep pixels exactly, so the preview is compared with the file decoded again and
  // not with the picture drawn above.
  QAXPixelImage* file = QAXPixelImage::CreateFromFile(path.c_str(), 1);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(image->GetFormat(), file->GetFormat());
  EXPECT_EQ(
      std::vector<unsigned char>(image->GetPixels(), image->GetPixels() + image->GetPixelsLength()),
      std::vector<unsigned char>(file->GetPixels(), file->GetPixels() + file->GetPixelsLength()));
  image->Release();
  file->Release();

  // The id is made from the path alone, before the file exists; its contents only have to be there
  // when SetPreview runs.
  Ref<QAXIDocId> text = FileId(_dir.File("notes.txt"));
  WriteFile(_dir.File("notes.txt"), "not a picture");
  given = text.get();
  EXPECT_EQ(side->SetPreview(given), E_FAIL);
  EXPECT_EQ(side->GetPreview(&image), S_OK) << "a file that is no image changes nothing";
  image->Release();

  given = nullptr;
  // A null id returns E_FAIL but still clears the preview, unlike the text file above, which left
  // it in place.
  EXPECT_EQ(side->SetPreview(given), E_FAIL);
  EXPECT_EQ(side->GetPreview(&image), E_FAIL);
}

TEST_F(ChapterPrivateTest, TheSupportingDocumentOfAPlainFile) {
  const std::string path = _dir.File("manual.txt");
  WriteFile(path, "how to fit the bolts");
  Ref<QAXICatalogChapter> chapter = NewChapter("Documented");
  Ref<QAXICatalogChapterPrivate> side = PrivateOf(chapter.get());
  QAXIDocId* out = nullptr;
  EXPECT_EQ(side->GetSupportDocument(out), E_FAIL);
  Ref<QAXIDocId> id = FileId(path);
  QAXIDocId* given = id.get();
  ASSERT_EQ(side->SetSupportDocument(given), S_OK);
  ASSERT_EQ(side->GetSupportDocument(out), S_OK);
  ASSERT_NE(out, nullptr);
  // The ids are compared by path, since the one handed back need not be the same object.
  EXPECT_EQ(Text(out->GetPath()), Text(id->GetPath()));
  out->Release();
  out = nullptr;
  given = nullptr;
  // As with the preview, null reports a failure and yet removes the stored document.
  EXPECT_EQ(side->SetSupportDocument(given), E_FAIL);
  EXPECT_EQ(side->GetSupportDocument(out), E_FAIL);
}

} // namespace
} // namespace kelvory::test::families
