// A description copied to the clipboard in the description format, as the run command and the
// icons view copy it, and descriptions pasted along with their chapter.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ChapterKeywordsFixture.h"
#include "ImplementationCCP_SPEC.h"
#include "QAXFormat.h"
#include "QAXICutAndPastable.h"
#include "QAXIContainer.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXSpecClipboard.h"

namespace {

using namespace kelvory::test;
using namespace kelvory::test::chapterkw;

class DescriptionClipboardTest : public ChapterKeywordsTest {
protected:
  void TearDown() override {
    // The associations are static and outlive a test. They are emptied before the base class takes
    // its catalog down, so none of them carries over into the next test's Update.
    ImplementationCCP_SPEC::LastAssociations() = QAXBaseUnknown_Associations();
    ChapterKeywordsTest::TearDown();
  }
  static const QAXFormat* Format(const char* iName) {
    // The binding comes before the lookup, which asks for the registered format by the same name.
    SpecBindNativeFormat(iName);
    return QAXFormat::GetRegisteredFormat(iName);
  }
  Ref<QAXICutAndPastable> CCPOf(QAXBaseUnknown* iContainer) {
    return Ask<QAXICutAndPastable>(iContainer, IID_QAXICutAndPastable);
  }
  // Gives -1 when there is no container interface or no list, which keeps that case apart from an
  // empty container, which gives 0. The list returned by ListMembers belongs to the caller, hence
  // the unique_ptr.
  static int Count(QAXBaseUnknown* iContainer, const char* iInterface) {
    Ref<QAXIContainer> container = Ask<QAXIContainer>(iContainer, IID_QAXIContainer);
    std::unique_ptr<QAXListValQAXBaseUnknown_var> members(
        container ? container->ListMembers(iInterface) : nullptr);
    return members ? members->Size() : -1;
  }
  static QAXICatalogDescription*
  FirstOf(QAXICatalogChapter& iChapter,
          std::unique_ptr<QAXListValQAXICatalogDescription_var>& oList) {
    // The caller owns the list because the returned pointer carries no reference of its own: it
    // should be used only while oList is alive. An empty or missing list gives null, and the first
    // element is at index 1.
    oList.reset(iChapter.ListDescriptions());
    return oList && oList->Size() > 0 ? static_cast<QAXICatalogDescription*>((*oList)[1]) : nullptr;
  }
};

TEST_F(DescriptionClipboardTest, ACopiedDescriptionPastesIntoAnotherCatalog) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Bolts");
  ASSERT_TRUE(chapter);
  QAXICatalogDescription* made = nullptr;
  ASSERT_EQ(chapter->AddDescription(made, nullptr), S_OK);
  Ref<QAXICatalogDescription> description(made);
  const QAXFormat* format = Format("QAXDescriptionFormat");

  // Boundary extraction, extraction, then the clipboard.
  Ref<QAXICutAndPastable> ccp = CCPOf(_container.get());
  ASSERT_TRUE(ccp);
  QAXListValQAXBaseUnknown_var boundary;
  // The boundary names the one description. BoundaryExtract fills objects from it, and that
  // result, not the boundary, is what Extract takes.
  boundary.Append(description.get());
  QAXListValQAXBaseUnknown_var objects;
  ASSERT_EQ(ccp->BoundaryExtract(objects, &boundary, format), 1);
  QAXBaseUnknown* snapshot = ccp->Extract(objects, format);
  ASSERT_NE(snapshot, nullptr);
  // The clipboard has to be open while it is set. The checks on opening and on the snapshot are
  // ASSERTs because the following calls depend on them.
  ASSERT_EQ(QAXOpenClipboard(), S_OK);
  EXPECT_EQ(QAXSetClipboard(snapshot, format), S_OK);
  EXPECT_EQ(QAXCloseClipboard(), S_OK);
  // The test's reference goes before the clipboard is read back, so the content found below is
  // held by the clipboard itself. The string filled by that call is the name of the format it was
  // stored under.
  snapshot->Release();
  QAXString carried;
  Ref<QAXBaseUnknown> held(QAXClipboardContent(carried));
  EXPECT_TRUE(held);
  EXPECT_EQ(carried.Str(), "QAXDescriptionFormat");

  // Another catalog takes the copy through the feature modeler's paste.
  QAXDocument* other = nullptr;
  ASSERT_EQ(QAXDocumentServices::New("catalog", other), S_OK);
  QAXInit_var init(static_cast<QAXBaseUnknown*>(other));
  ASSERT_TRUE(!!init);
  Ref<QAXBaseUnknown> otherContainer(init->GetRootContainer("QAXIContainer"));
  ASSERT_TRUE(otherContainer);
  // The new catalog may already contain spec objects, so the test compares the counts before and
  // after rather than expecting a fixed number.
  const int before = Count(otherContainer.get(), "QAXISpecObject");
  Ref<QAXICutAndPastable> target = CCPOf(otherContainer.get());
  ASSERT_TRUE(target);
  QAXListValQAXBaseUnknown_var clip;
  QAXBaseUnknown* content = QAXGetClipboard(format);
  ASSERT_NE(content, nullptr);
  clip.Append(content);
  // The list holds the content from here on, so the reference that came from QAXGetClipboard can
  // be given back.
  content->Release();
  // An empty target list: the paste names no object to go under, unlike the chapter paste in the
  // next test, which names its target chapter.
  QAXListValQAXBaseUnknown_var none;
  QAXListValQAXBaseUnknown_var pasted = target->Paste(clip, &none, format);
  EXPECT_EQ(pasted.Size(), 1);
  EXPECT_GT(Count(otherContainer.get(), "QAXISpecObject"), before);
}

TEST_F(DescriptionClipboardTest, DescriptionsPasteWithTheirChapterAndTheUpdateHolds) {
  Ref<QAXICatalogChapter> source = MakeChapter("Screws");
  Ref<QAXICatalogChapter> target = MakeChapter("Fasteners");
  ASSERT_TRUE(source && target);
  // Both kinds are set before the paste, since the source chapter is to land under the target
  // chapter.
  SetInteger(source.get(), "kindIsEndChapter", 7);
  SetInteger(target.get(), "kindIsEndChapter", 2);
  QAXICatalogDescription* made = nullptr;
  ASSERT_EQ(source->AddDescription(made, nullptr), S_OK);
  Ref<QAXICatalogDescription> description(made);
  const QAXFormat* format = Format("QAXCtlgChapterFormat");

  Ref<QAXICutAndPastable> ccp = CCPOf(_container.get());
  QAXListValQAXBaseUnknown_var objects;
  // The source chapter itself goes to Paste, without extraction or clipboard. Its description is
  // not listed, so it can reach the copy only by coming along with the chapter.
  objects.Append(source.get());
  QAXListValQAXBaseUnknown_var targets;
  targets.Append(target.get());
  QAXListValQAXBaseUnknown_var pasted = ccp->Paste(objects, &targets, format);
  ASSERT_EQ(pasted.Size(), 1);
  // Update works from the associations that the last Paste left behind, so it has to follow that
  // Paste with no other in between.
  EXPECT_EQ(ccp->Update(ImplementationCCP_SPEC::LastAssociations(), format, &pasted), 1);

  Ref<QAXICatalogChapter> copy = Chapter(pasted[1]);
  ASSERT_TRUE(copy);
  // Both lists are declared here so that they outlive the raw description pointers that FirstOf
  // takes from them.
  std::unique_ptr<QAXListValQAXICatalogDescription_var> copied;
  std::unique_ptr<QAXListValQAXICatalogDescription_var> originals;
  QAXICatalogDescription* pastedDescription = FirstOf(*copy, copied);
  QAXICatalogDescription* sourceDescription = FirstOf(*source, originals);
  ASSERT_TRUE(pastedDescription && sourceDescription);
  // Identity is judged on the implementation objects, as pointers obtained through interfaces need
  // not be equal for the same object. Different features with the same start-up mean that the
  // description was copied while the type it is made from stayed shared.
  Ref<QAXISpecObject> pastedFeature = Ask<QAXISpecObject>(pastedDescription, IID_QAXISpecObject);
  Ref<QAXISpecObject> sourceFeature = Ask<QAXISpecObject>(sourceDescription, IID_QAXISpecObject);
  ASSERT_TRUE(pastedFeature && sourceFeature);
  // The copy has its own description; one that reads from the type alone keeps reading from it.
  EXPECT_NE(pastedFeature->GetImpl(), sourceFeature->GetImpl());
  Ref<QAXISpecObject> pastedReference(pastedFeature->GetStartUp());
  Ref<QAXISpecObject> sourceReference(sourceFeature->GetStartUp());
  ASSERT_TRUE(pastedReference && sourceReference);
  EXPECT_EQ(pastedReference->GetImpl(), sourceReference->GetImpl());
}

} // namespace
