// A chapter as the knowledge tools see it: a publisher of its keywords.
#include <string>
#include <vector>

#include "IntegrationFixture.h"
#include "QAXICatalogKeyword.h"
#include "QAXIFepParm.h"
#include "QAXIParmPublisher.h"
#include "QAXIParmValuator.h"
#include "QAXListValQAXISpecObject_var.h"

namespace kelvory::test::integration {
namespace {

// Reads a chapter through its publisher interface and compares the children by keyword name, in
// list order.
class ChapterParmPublisherTest : public IntegrationTest {
protected:
  Ref<QAXIParmPublisher> PublisherOf(QAXBaseUnknown* iChapter) {
    return Ask<QAXIParmPublisher>(iChapter, IID_QAXIParmPublisher);
  }
  // The keyword names of the listed children, "?" for a child that is no keyword.
  std::vector<std::string> Names(const QAXListValQAXISpecObject_var& iChildren) {
    // The names keep the order of the list, so comparing the vectors checks the order of
    // publication as well as the content.
    std::vector<std::string> names;
    for (int i = 1; i <= iChildren.Size(); ++i) {
      Ref<QAXICatalogKeyword> keyword =
          Ask<QAXICatalogKeyword>(iChildren[i], "IID_QAXICatalogKeyword");
      names.push_back(keyword ? keyword->GetName().ToUTF8() : "?");
    }
    return names;
  }
};

// The interface name works as a filter on the children, not on the chapter: QAXICatalogChapter
// gives an empty list although the publisher itself is a chapter. An unknown name and a null name
// also give an empty list.
TEST_F(ChapterParmPublisherTest, DirectChildrenAreTheKeywordsThatAnswerTheNamedInterface) {
  const std::vector<std::string> all{"Size", "Material", "Weight"};
  struct Case {
    const char* interfaceName;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"QAXIFepParm", all},
      {"QAXICatalogKeyword", all},
      {"QAXICatalogChapter", {}},
      {"NoSuchInterface", {}},
      {nullptr, {}},
  };
  Ref<QAXIParmPublisher> publisher = PublisherOf(_screws.get());
  ASSERT_TRUE(publisher);
  for (const Case& c : cases) {
    // The list is new for each case because the publisher appends. With a shared list the second
    // case would find six names instead of three.
    QAXListValQAXISpecObject_var children;
    publisher->GetDirectChildren(c.interfaceName, children);
    EXPECT_EQ(Names(children), c.expected) << (c.interfaceName ? c.interfaceName : "(null)");
  }
}

// The first call adds four names and the second adds the same four behind them, giving eight. The
// two calls agree here because this chapter's keywords have no published children of their own.
TEST_F(ChapterParmPublisherTest, ChildrenAreAppendedAfterWhatTheListHolds) {
  Ref<QAXIParmPublisher> publisher = PublisherOf(_selection.get());
  ASSERT_TRUE(publisher);
  QAXListValQAXISpecObject_var children;
  publisher->GetDirectChildren("QAXIFepParm", children);
  publisher->GetAllChildren("QAXIFepParm", children);
  const std::vector<std::string> once{"Size", "Material", "Weight", "Finish"};
  std::vector<std::string> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(Names(children), twice);
}

// The publisher is obtained before Length is added, so the result shows that children are read at
// the time of the call and not when the interface is asked for.
TEST_F(ChapterParmPublisherTest, KeywordsAddedLaterArePublishedInKeywordOrder) {
  Ref<QAXIParmPublisher> publisher = PublisherOf(_screws.get());
  ASSERT_TRUE(publisher);
  AddKeyword(*_screws, "Length", "Real");
  QAXListValQAXISpecObject_var children;
  publisher->GetAllChildren("QAXIFepParm", children);
  EXPECT_EQ(Names(children), (std::vector<std::string>{"Size", "Material", "Weight", "Length"}));
}

// Runs on a chapter with descriptions and on one without, since the answers must not depend on
// them. The adapter defaults refuse changes: user append is 0, and both Append and
// AllowLinkRemoval fail when given a null object.
TEST_F(ChapterParmPublisherTest, EveryChapterShowsItselfAsChapterAndKeepsTheAdapterDefaults) {
  for (QAXICatalogChapter* chapter : {_screws.get(), _selection.get()}) {
    Ref<QAXIParmValuator> valuator = Ask<QAXIParmValuator>(chapter, IID_QAXIParmValuator);
    ASSERT_TRUE(valuator);
    EXPECT_EQ(valuator->Show().ToUTF8(), "Chapter");
    EXPECT_EQ(valuator->AllowLinkRemoval(QAXIFepParm_var()), E_FAIL);
    Ref<QAXIParmPublisher> publisher = PublisherOf(chapter);
    ASSERT_TRUE(publisher);
    EXPECT_EQ(publisher->AllowUserAppend(), 0);
    EXPECT_EQ(publisher->Append(QAXISpecObject_var()), E_FAIL);
  }
}

} // namespace
} // namespace kelvory::test::integration
