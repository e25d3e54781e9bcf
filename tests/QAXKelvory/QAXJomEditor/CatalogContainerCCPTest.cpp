// Copy and paste of chapters through the catalog container: a copied chapter takes along the
// chapters it leads to, each once; a chapter pastes only into an intermediate chapter without a
// chapter of its name, and its copy gets a description there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChapterKeywordsFixture.h"
#include "ImplementationCCP_SPEC.h"
#include "QAXError.h"
#include "QAXFormat.h"
#include "QAXICutAndPastable.h"
#include "QAXIContainer.h"
#include "QAXILinkableObject.h"
#include "QAXListValQAXICatalogDescription_var.h"

namespace {

using namespace kelvory::test;
using namespace kelvory::test::chapterkw;

// The helpers make chapters of two kinds, link them through descriptions and read results back as
// names, counts or refusal keys. The makers may return null, so the tests assert on the chapters
// before using them.
class CatalogContainerCCPTest : public ChapterKeywordsTest {
protected:
  // The platform keeps the last paste's associations; they hold the library's objects.
  void TearDown() override {
    ImplementationCCP_SPEC::LastAssociations() = QAXBaseUnknown_Associations();
    ChapterKeywordsTest::TearDown();
  }
  Ref<QAXICutAndPastable> CCP() {
    return Ask<QAXICutAndPastable>(_container.get(), IID_QAXICutAndPastable);
  }
  static const QAXFormat* ChapterFormat() {
    // The bind comes before the lookup, so the format can be found by name even when nothing has
    // bound it yet.
    SpecBindNativeFormat("QAXCtlgChapterFormat");
    return QAXFormat::GetRegisteredFormat("QAXCtlgChapterFormat");
  }
  // Differs from End just in the value stored in kindIsEndChapter. The paste tests rely on a
  // chapter made here accepting a sub-chapter and on one made by End refusing it.
  Ref<QAXICatalogChapter> Intermediate(const std::string& iName) {
    Ref<QAXICatalogChapter> chapter = MakeChapter(iName);
    if (chapter)
      SetInteger(chapter.get(), "kindIsEndChapter", 2);
    return chapter;
  }
  Ref<QAXICatalogChapter> End(const std::string& iName) {
    Ref<QAXICatalogChapter> chapter = MakeChapter(iName);
    if (chapter)
      SetInteger(chapter.get(), "kindIsEndChapter", 7);
    return chapter;
  }
  // A description of iFrom leading to iTo.
  static void Lead(QAXICatalogChapter& iFrom, QAXICatalogChapter& iTo) {
    Ref<QAXILinkableObject> link = Ask<QAXILinkableObject>(&iTo, IID_QAXILinkableObject);
    // A failed ASSERT leaves this helper but not the calling test, which then goes on without the
    // link. Such assertions also require the function to return void.
    ASSERT_TRUE(link);
    QAXICatalogDescription* description = iFrom.AddDescription(link.get());
    ASSERT_NE(description, nullptr);
    EXPECT_TRUE(description->IsObjectASubchapter());
    description->Release();
  }
  static std::vector<std::string> Names(const QAXListValQAXBaseUnknown_var& iObjects) {
    std::vector<std::string> names;
    // Platform lists count from 1. An entry that is not a feature still adds a placeholder, so the
    // result keeps the list's length and order.
    for (int i = 1; i <= iObjects.Size(); ++i) {
      Ref<QAXISpecObject> feature = Ask<QAXISpecObject>(iObjects[i], IID_QAXISpecObject);
      names.push_back(feature ? feature->GetName().ToUTF8() : "<not a feature>");
    }
    return names;
  }
  int MemberCount() {
    Ref<QAXIContainer> container = Ask<QAXIContainer>(_container.get(), IID_QAXIContainer);
    std::unique_ptr<QAXListValQAXBaseUnknown_var> members(
        container ? container->ListMembers("QAXISpecObject") : nullptr);
    // Gives -1 when the members cannot be listed, so that case differs from an empty container.
    return members ? members->Size() : -1;
  }
  static std::string NameOf(QAXICatalogChapter* iChapter) {
    Ref<QAXISpecObject> feature = Ask<QAXISpecObject>(iChapter, IID_QAXISpecObject);
    return feature ? feature->GetName().ToUTF8() : "<none>";
  }
  // The refusal key thrown by a chapter paste, "" when nothing was thrown.
  std::string PasteRefusal(QAXICatalogChapter* iPasted, QAXICatalogChapter* iTarget) {
    Ref<QAXICutAndPastable> ccp = CCP();
    QAXListValQAXBaseUnknown_var objects;
    objects.Append(iPasted);
    QAXListValQAXBaseUnknown_var targets;
    targets.Append(iTarget);
    try {
      ccp->Paste(objects, &targets, ChapterFormat());
    } catch (const QAXErrorException& e) {
      // The placeholder keeps an exception without an error object apart from the empty string,
      // which means that nothing was thrown. Exceptions of other types are not caught and fail the
      // test.
      return e.GetError() ? e.GetError()->GetMsgId().Str() : "<no error>";
    }
    return "";
  }
};

TEST_F(CatalogContainerCCPTest, TheFormatsAreTheCatalogs) {
  Ref<QAXICutAndPastable> ccp = CCP();
  ASSERT_TRUE(ccp);
  // The lambda takes over the list and deletes it. A null list gives no names, so the last two
  // checks accept null as well as an empty list.
  auto names = [](QAXListPtrQAXFormat* iFormats) {
    std::vector<std::string> found;
    for (int i = 1; iFormats && i <= iFormats->Size(); ++i)
      found.push_back((*iFormats)[i]->GetName());
    delete iFormats;
    return found;
  };
  EXPECT_EQ(names(ccp->ListExtractFormats()),
            (std::vector<std::string>{"QAXDescriptionFormat", "QAXCtlgChapterFormat"}));
  EXPECT_EQ(names(ccp->ListPasteFormats()), std::vector<std::string>{"QAXCtlgChapterFormat"});
  EXPECT_TRUE(names(ccp->ListLinkFormats()).empty());
  EXPECT_TRUE(names(ccp->ListRemoveFormats()).empty());
}

TEST_F(CatalogContainerCCPTest, ACopiedChapterTakesItsSubChaptersDepthFirstEachOnce) {
  Ref<QAXICatalogChapter> top = Intermediate("Fasteners");
  Ref<QAXICatalogChapter> first = Intermediate("Screws");
  Ref<QAXICatalogChapter> third = End("Wood");
  Ref<QAXICatalogChapter> second = End("Nuts");
  ASSERT_TRUE(top && first && second && third);
  Lead(*top, *first);
  Lead(*first, *third);
  Lead(*top, *second);
  Lead(*second, *third); // shared
  // The extraction has to remember the chapters it has visited: without that, this link would send
  // it round from the top again without end.
  Lead(*third, *top);    // a cycle back to the copied chapter

  Ref<QAXICutAndPastable> ccp = CCP();
  QAXListValQAXBaseUnknown_var boundary;
  boundary.Append(top.get());
  QAXListValQAXBaseUnknown_var objects;
  // The result is 1 although four objects are extracted, so it signals success and is not a count.
  EXPECT_EQ(ccp->BoundaryExtract(objects, &boundary, ChapterFormat()), 1);
  // The top leads to first and second, and first leads to third, so going depth first gives top,
  // first, third, second. Going level by level would put third last. Third is reached again
  // through second but is not repeated.
  EXPECT_EQ(Names(objects), (std::vector<std::string>{NameOf(top.get()), NameOf(first.get()),
                                                      NameOf(third.get()), NameOf(second.get())}));

  QAXListValQAXBaseUnknown_var described;
  // With the description format the sub-chapters are not followed, so the same boundary yields a
  // single object.
  EXPECT_EQ(ccp->BoundaryExtract(described, &boundary,
                                 QAXFormat::GetRegisteredFormat("QAXDescriptionFormat")),
            1);
  EXPECT_EQ(described.Size(), 1);
  QAXListValQAXBaseUnknown_var none;
  // A null format reports 0 and leaves the output list empty.
  EXPECT_EQ(ccp->BoundaryExtract(none, &boundary, nullptr), 0);
  EXPECT_EQ(none.Size(), 0);
}

TEST_F(CatalogContainerCCPTest, RefusedChapterPastesCopyNothing) {
  Ref<QAXICatalogChapter> pasted = Intermediate("Screws");
  Ref<QAXICatalogChapter> end = End("Bolts");
  Ref<QAXICatalogChapter> sameName = FindChapter("Screws");
  Ref<QAXICatalogChapter> holder = Intermediate("Fasteners");
  Ref<QAXICatalogChapter> sub = Intermediate("Other");
  ASSERT_TRUE(pasted && end && sameName && holder && sub);
  // The holder has a different name from the pasted chapter but already leads to it, so its
  // refusal shows that the name check covers the chapters under the target.
  Lead(*holder, *pasted);
  // Counted after Lead, because the description it adds may itself be a member and would upset the
  // comparison.
  const int before = MemberCount();

  // Key 0001 is expected for a target of the wrong kind, and 0002 for a name clash, whether with
  // the target itself or with a chapter under it.
  EXPECT_EQ(PasteRefusal(pasted.get(), end.get()), "NotAllowedPasteERR_0001");
  EXPECT_EQ(PasteRefusal(pasted.get(), sameName.get()), "NotAllowedPasteERR_0002");
  EXPECT_EQ(PasteRefusal(pasted.get(), holder.get()), "NotAllowedPasteERR_0002");
  EXPECT_EQ(MemberCount(), before);
}

TEST_F(CatalogContainerCCPTest, APastedChapterGetsADescriptionInItsTarget) {
  Ref<QAXICatalogChapter> source = Intermediate("Screws");
  Ref<QAXICatalogChapter> target = Intermediate("Fasteners");
  ASSERT_TRUE(source && target);
  Ref<QAXICutAndPastable> ccp = CCP();
  QAXListValQAXBaseUnknown_var objects;
  objects.Append(source.get());
  QAXListValQAXBaseUnknown_var targets;
  targets.Append(target.get());
  QAXListValQAXBaseUnknown_var pasted = ccp->Paste(objects, &targets, ChapterFormat());
  ASSERT_EQ(pasted.Size(), 1);
  Ref<QAXICatalogChapter> copy = Chapter(pasted[1]);
  ASSERT_TRUE(copy);
  // The paste must give a new chapter, not the source linked into a second place.
  EXPECT_NE(copy.get(), source.get());

  std::unique_ptr<QAXListValQAXICatalogDescription_var> descriptions(target->ListDescriptions());
  ASSERT_TRUE(descriptions);
  ASSERT_EQ(descriptions->Size(), 1);
  QAXICatalogDescription* description = (*descriptions)[1];
  ASSERT_NE(description, nullptr);
  // GetSubChapter hands out a reference, which is released once the pointer has been compared with
  // the copy.
  QAXICatalogChapter* led = nullptr;
  EXPECT_EQ(description->GetSubChapter(led), S_OK);
  EXPECT_EQ(led, copy.get());
  if (led)
    led->Release();
  QAXUnicodeString name;
  description->GetName(name);
  // The description is compared with the copy's own name rather than a literal, so the check holds
  // even if the paste renames the copy.
  EXPECT_EQ(name.ToUTF8(), copy->GetName().ToUTF8());

  // Onto nothing that is a chapter: nothing.
  QAXListValQAXBaseUnknown_var noChapter;
  // The container is not a chapter, so the paste gives an empty list. Unlike the refusals tested
  // above, it must not throw, since an exception here would fail the test.
  noChapter.Append(_container.get());
  EXPECT_EQ(ccp->Paste(objects, &noChapter, ChapterFormat()).Size(), 0);
  // The target already holds the pasted copy by now, yet a null format must end in an empty list
  // and not in a name refusal.
  EXPECT_EQ(ccp->Paste(objects, &targets, nullptr).Size(), 0);
}

} // namespace
