// The sub-chapter walk of the protected services over chapters made by the chapter factory.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../../../../QAXKelvory/QAXPevContainer/src/visitors/QAXPevPntdChapterVisitor.h"
#include "KelvoryCatalogFixture.h"
#include "QAXICatalogServices.h"
#include "QAXListValQAXICatalogChapter_var.h"

namespace kelvory::test::families {
namespace {

using WalkFn = HRESULT(QAXICatalogChapter&, QAXPevPntdChapterVisitor&);

// Records the names of the sub-chapters offered; answers iAnswer for every one, or E_FAIL for
// the one named iFailOn.
class Recorder : public QAXPevPntdChapterVisitor {
public:
  Recorder(HRESULT iAnswer, std::string iFailOn) : _answer(iAnswer), _failOn(std::move(iFailOn)) {}
  bool AcceptsMore() const override { return true; }
  HRESULT Submit(QAXICatalogChapter&, QAXICatalogDescription&,
                 QAXICatalogChapter& iSubChapter) override {
    const std::string name = iSubChapter.GetName().ToUTF8();
    offered.push_back(name);
    return name == _failOn ? E_FAIL : _answer;
  }
  std::vector<std::string> offered;

private:
  HRESULT _answer;
  std::string _failOn;
};

class QAXCatalogChapterWalkTest : public CatalogTest {
protected:
  void SetUp() override {
    CatalogTest::SetUp();
    _walk = LibraryFunction<WalkFn>("_ZN27QAXCatalogProtectedServices20GetRecListOfChaptersER18"
                                    "QAXICatalogChapterR24QAXPevPntdChapterVisitor");
  }
  WalkFn* _walk = nullptr;
};

// Root -> A, B; A -> B, C; B -> Root (a cycle); C -> D. B is reached twice, Root once more.
TEST_F(QAXCatalogChapterWalkTest, OffersEachReachableSubChapterOnceLevelByLevel) {
  ASSERT_TRUE(_walk);
  Ref<QAXICatalogChapter> root = NewChapter("Root", 0);
  Ref<QAXICatalogChapter> a = NewChapter("A", 0);
  Ref<QAXICatalogChapter> b = NewChapter("B", 0);
  Ref<QAXICatalogChapter> c = NewChapter("C", 0);
  Ref<QAXICatalogChapter> d = NewChapter("D", 1);
  ASSERT_TRUE(root && a && b && c && d);
  LinkSubChapter(*root, *a);
  LinkSubChapter(*root, *b);
  LinkSubChapter(*a, *b);
  LinkSubChapter(*a, *c);
  LinkSubChapter(*b, *root);
  LinkSubChapter(*c, *d);

  struct Case {
    HRESULT answer;
    const char* failOn;
    HRESULT result;
    std::vector<std::string> offered;
  };
  const Case cases[] = {
      {S_OK, "", S_OK, {"A", "B", "C", "D"}},
      // Refused sub-chapters are not walked: the first level only, and B once.
      {S_FALSE, "", S_OK, {"A", "B"}},
      // A failure ends the walk with it.
      {S_OK, "C", E_FAIL, {"A", "B", "C"}},
  };
  for (const Case& test : cases) {
    Recorder recorder(test.answer, test.failOn);
    EXPECT_EQ(_walk(*root, recorder), test.result) << test.failOn;
    EXPECT_EQ(recorder.offered, test.offered) << test.answer << " " << test.failOn;
  }
}

TEST_F(QAXCatalogChapterWalkTest, ChapterWithoutSubChaptersOffersNothing) {
  ASSERT_TRUE(_walk);
  Ref<QAXICatalogChapter> end = NewChapter("End", 1);
  ASSERT_TRUE(end);
  AddDescription(*end, "plain");
  Recorder recorder(S_OK, "");
  EXPECT_EQ(_walk(*end, recorder), S_OK);
  EXPECT_TRUE(recorder.offered.empty());
}

// The catalog document's services list what the walk reaches, each chapter once.
TEST_F(QAXCatalogChapterWalkTest, TheCatalogServicesListEveryChapterReachedOnce) {
  Ref<QAXICatalogChapter> root = NewChapter("Root", 0);
  Ref<QAXICatalogChapter> a = NewChapter("A", 0);
  Ref<QAXICatalogChapter> b = NewChapter("B", 1);
  LinkSubChapter(*root, *a);
  LinkSubChapter(*a, *b);
  LinkSubChapter(*b, *root);
  LinkSubChapter(*root, *b);
  HRESULT hr = E_FAIL;
  QAXICatalogServices* services =
      QueryByName<QAXICatalogServices>(_doc, "QAXICatalogServices", &hr);
  ASSERT_NE(services, nullptr);
  QAXListValQAXICatalogChapter_var chapters;
  EXPECT_EQ(services->GetRecListOfChapters(*root, chapters), S_OK);
  services->Release();
  std::vector<std::string> names;
  for (int i = 1; i <= chapters.Size(); ++i) {
    QAXICatalogChapter* chapter = chapters[i];
    names.push_back(chapter->GetName().ToUTF8());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"A", "B"}));
}

} // namespace
} // namespace kelvory::test::families
