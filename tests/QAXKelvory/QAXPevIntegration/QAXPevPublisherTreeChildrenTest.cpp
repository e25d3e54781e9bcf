// A chapter's publisher sees the chapter's tree children: the sub-chapters its descriptions lead
// to, after its own keywords, and the walk over all children descends into them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KelvoryCatalogFixture.h"
#include "QAXIParmPublisher.h"
#include "QAXListValQAXISpecObject_var.h"

namespace {

using namespace kelvory::test;

class PublisherTreeChildrenTest : public CatalogTest {
protected:
  // Keywords by name, chapters as "<name>/".
  Names Listed(QAXICatalogChapter& iChapter, const char* iInterface, bool iAll) {
    Ref<QAXIParmPublisher> publisher = Ask<QAXIParmPublisher>(&iChapter, IID_QAXIParmPublisher);
    EXPECT_TRUE(publisher);
    QAXListValQAXISpecObject_var children;
    if (publisher) {
      if (iAll)
        publisher->GetAllChildren(iInterface, children);
      else
        publisher->GetDirectChildren(iInterface, children);
    }
    Names names;
    for (int i = 1; i <= children.Size(); ++i) {
      Ref<QAXICatalogKeyword> keyword =
          Ask<QAXICatalogKeyword>(children[i], "IID_QAXICatalogKeyword");
      Ref<QAXICatalogChapter> chapter =
          Ask<QAXICatalogChapter>(children[i], "IID_QAXICatalogChapter");
      names.push_back(keyword   ? Text(keyword->GetName())
                      : chapter ? Text(chapter->GetName()) + "/"
                                : "?");
    }
    return names;
  }
};

TEST_F(PublisherTreeChildrenTest, TreeChildrenFollowTheKeywordsAndAreWalkedDepthFirst) {
  auto root = NewChapter("Root", false);
  auto bolts = NewChapter("Bolts");
  auto nuts = NewChapter("Nuts");
  AddKeyword(*root, "Family", "String");
  AddKeyword(*bolts, "Size", "Integer");
  AddKeyword(*nuts, "Thread", "String");
  AddSubChapter(*root, *bolts);
  AddSubChapter(*root, *nuts);

  EXPECT_EQ(Listed(*root, "QAXISpecObject", false), (Names{"Family", "Bolts/", "Nuts/"}));
  // Asked for parameters, the sub-chapters answer nothing and are not walked.
  EXPECT_EQ(Listed(*root, "QAXIFepParm", true), (Names{"Family"}));
  EXPECT_EQ(Listed(*root, "QAXISpecObject", true),
            (Names{"Family", "Bolts/", "Size", "Nuts/", "Thread"}));
}

TEST_F(PublisherTreeChildrenTest, ACycleOfSubChaptersEndsTheWalk) {
  auto a = NewChapter("A", false);
  auto b = NewChapter("B", false);
  AddKeyword(*a, "KA", "String");
  AddKeyword(*b, "KB", "String");
  AddSubChapter(*a, *b);
  AddSubChapter(*b, *a);
  EXPECT_EQ(Listed(*a, "QAXISpecObject", true), (Names{"KA", "B/", "KB", "A/"}));
}

} // namespace
