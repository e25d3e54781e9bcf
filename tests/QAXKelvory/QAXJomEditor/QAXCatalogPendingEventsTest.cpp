// What a batch's end tells when its pending changes are kept in their compact forms: logged
// changes whose times lie far past their segment's first, and entries met with identifiers out
// of the order they were made in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DocumentEventsFixture.h"
#include "QAXISpecAttrAccess.h"
#include "QAXSpecChangeBatch.h"

namespace {

using namespace kelvory::test::events;
using kelvory::test::Ask;
using kelvory::test::Ref;
using Texts = std::vector<std::string>;

// The labels in the order of their last appearance, each once.
Texts LastOnes(const Texts& iAll) {
  Texts last;
  for (auto at = iAll.rbegin(); at != iAll.rend(); ++at)
    if (std::find(last.begin(), last.end(), *at) == last.end())
      last.push_back(*at);
  std::reverse(last.begin(), last.end());
  return last;
}

class CatalogPendingEventsTest : public DocumentEventsTest {
protected:
  void SetUp() override {
    DocumentEventsTest::SetUp();
    _chapter = MakeChapter("Bolts");
    ASSERT_TRUE(_chapter);
    Name(_chapter.get(), "chapter");
  }
  void TearDown() override {
    _chapter.reset();
    DocumentEventsTest::TearDown();
  }

  // A change the feature makes itself (with its identifier and start-up).
  static void Touch(QAXBaseUnknown* iObject) {
    Ref<QAXISpecAttrAccess> access = Ask<QAXISpecAttrAccess>(iObject, IID_QAXISpecAttrAccess);
    ASSERT_TRUE(access);
    EXPECT_EQ(access->Touch(0, 0), S_OK);
  }
  // iCount changes of the object, published by hand in long paths (each object of a path is a
  // change of its own).
  void NotifyMany(QAXBaseUnknown* iObject, int iCount) {
    constexpr int kPath = 512;
    QAXListValQAXBaseUnknown_var full;
    for (int i = 0; i < kPath; ++i)
      full.Append(QAXBaseUnknown_var(iObject));
    while (iCount > 0) {
      QAXListValQAXBaseUnknown_var path;
      if (iCount >= kPath) {
        path = full;
      } else {
        for (int i = 0; i < iCount; ++i)
          path.Append(QAXBaseUnknown_var(iObject));
      }
      iCount -= std::min(iCount, kPath);
      auto* notification = new QAXSpecNotification(QAXSpecNotification::Modify, std::move(path));
      _doc->Publish(QAXDocEvents::CHANGE, notification);
      notification->Release();
    }
  }

  Ref<QAXICatalogChapter> _chapter;
};

// Keywords answer no model events: after the first, their changes are only logged. A logged
// change may come 65 535 changes or more after its segment's first (other objects' changes in
// between); each keyword is still redrawn once, at its last change, in the order of the last
// changes among the others'.
TEST_F(CatalogPendingEventsTest, LoggedChangesFarPastTheirSegmentsFirstKeepTheirOrder) {
  std::vector<Ref<QAXICatalogKeyword>> keywords;
  for (const char* name : {"Height", "Width", "Depth"}) {
    keywords.push_back(Add(*_chapter, name, "Length"));
    ASSERT_TRUE(keywords.back());
  }
  Name(keywords[0].get(), "h");
  Name(keywords[1].get(), "w");
  Name(keywords[2].get(), "filler");
  // A step is a change of "h" or "w" by the keyword, else that many changes of "filler" by hand.
  struct Step {
    const char* keyword;
    int fillers = 0;
  };
  const Step h{"h"}, w{"w"};
  auto fill = [](int iCount) { return Step{nullptr, iCount}; };
  std::vector<Step> segmentCrossed = {h, w, fill(70000), h};
  for (int i = 0; i < 1100; ++i)
    segmentCrossed.push_back(i % 2 ? h : w);
  segmentCrossed.push_back(fill(10));
  segmentCrossed.push_back(w);
  const struct {
    const char* name;
    std::vector<Step> steps;
  } cases[] = {
      // "w" starts the log's segment; "h"'s logged change is 65 534, then 65 535, past it.
      {"just near", {h, w, fill(65533), h}},
      {"just far", {h, w, fill(65534), h}},
      {"far ones in turns", {h, w, fill(70000), h, fill(70000), w, h, fill(3), w}},
      {"far, then on into the next segment", segmentCrossed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Clear();
    Texts changed;
    {
      QAXSpecChangeBatch batch;
      for (const Step& step : c.steps) {
        if (step.keyword) {
          Touch(keywords[step.keyword[0] == 'h' ? 0 : 1].get());
          changed.emplace_back(step.keyword);
        } else {
          NotifyMany(keywords[2].get(), step.fillers);
          changed.emplace_back("filler");
        }
      }
      EXPECT_TRUE(Redraws().empty());
    }
    EXPECT_EQ(Redraws(), LastOnes(changed));
  }
}

// Entries are found by the features' identifiers, which rise in the order the features were
// made; a feature met after one made later is found by other means from then on. Each
// description changed in the batch is told once, in the order of the last changes.
TEST_F(CatalogPendingEventsTest, DescriptionsMetOutOfTheirOrderAreToldOnceEach) {
  constexpr int count = 12;
  std::vector<Ref<QAXICatalogDescription>> d;
  for (int i = 0; i < count; ++i) {
    d.push_back(AddDescription(*_chapter, ("D" + std::to_string(i)).c_str()));
    ASSERT_TRUE(d.back());
    Name(d.back().get(), "d" + std::to_string(i));
  }
  // A step changes a description by itself; -1 - i publishes a change of description i by hand
  // (without identifier); "made" adds a description in the batch.
  constexpr int made = count;
  const struct {
    const char* name;
    std::vector<int> steps;
  } cases[] = {
      {"newest first", {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 11, 5, 0, 8, 3}},
      {"older after newer", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 2, 7, 0, 11, 4, 9, 6, 1}},
      {"a few out of order among rising ones", {5, 6, 7, 8, 2, 9, 10, 11, 3, 0, 1, 2, 9, 5, 3, 0}},
      {"one by hand first", {-1 - 6, 8, 9, 10, 11, 0, 4, 2, 6, 9, 0, 10, 4}},
      {"made in the batch", {4, 5, 6, 7, made, 1, 2, 3, 0, 5, made, 8, 9, 10, 11, 1, 7}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Clear();
    Texts changed;
    Ref<QAXICatalogDescription> added;
    {
      QAXSpecChangeBatch batch;
      for (const int step : c.steps) {
        if (step == made && !added) {
          added = AddDescription(*_chapter, c.name);
          ASSERT_TRUE(added);
          Name(added.get(), "new");
        } else if (step == made) {
          Touch(added.get());
        } else if (step < 0) {
          Notify(QAXDocEvents::CHANGE, QAXSpecNotification::Modify,
                 {d[std::size_t(-1 - step)].get()});
        } else {
          Touch(d[std::size_t(step)].get());
        }
        changed.push_back(step == made ? "new" : "d" + std::to_string(step < 0 ? -1 - step : step));
      }
      EXPECT_TRUE(Events().empty());
    }
    Texts expected;
    for (const std::string& label : LastOnes(changed))
      expected.push_back("QAXCreate " + label + "@chapter");
    Texts told;
    for (const std::string& event : Events())
      if (event.rfind("QAXCreate ", 0) == 0 && event.find("@chapter") != std::string::npos)
        told.push_back(event);
    EXPECT_EQ(told, expected);
    Texts redraws = Redraws();
    std::erase(redraws, "chapter");
    EXPECT_EQ(redraws, LastOnes(changed));
  }
}

} // namespace
