// Chapters with descriptions and keywords, navigated and reordered as the host's reorder command
// does it: the children come from the navigation interface, the reorder interface moves and sorts
// them. Descriptions and keywords answer the platform's QAXINavigateObject through stand-in node
// extensions while a test holds StandInNodes (the library leaves that interface to others).
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ChapterKeywordsFixture.h"
#include "QAXFillDictionary.h"
#include "QAXICatalogDescription.h"
#include "QAXINavigateObject.h"
#include "QAXINavigateObjectMove.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXModelEventLog.h"
#include "QAXRedrawEventLog.h"

namespace kelvory::test::navigation {

using namespace kelvory::test::chapterkw;

class StandInNodes {
public:
  StandInNodes();
  ~StandInNodes();
  StandInNodes(const StandInNodes&) = delete;
  StandInNodes& operator=(const StandInNodes&) = delete;

private:
  std::unique_ptr<QAXFillDictionary> _descriptions;
  std::unique_ptr<QAXFillDictionary> _keywords;
};

using Children = std::unique_ptr<QAXListValQAXBaseUnknown_var>;

class NavigationTest : public ChapterKeywordsTest {
protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ChapterKeywordsTest::SetUp());
    for (const char* name : {"IID_QAXINavigateDescription", "IID_QAXINavigateKeyword",
                             "IID_QAXIReorderDescription", "IID_QAXIReorderKeyword"})
      ASSERT_NE(FindLibraryIID(name), nullptr) << name;
    QAXModelEventLog::Clear();
    QAXRedrawEventLog::Clear();
  }
  void TearDown() override {
    QAXModelEventLog::Clear();
    QAXRedrawEventLog::Clear();
    ChapterKeywordsTest::TearDown();
  }

  Ref<QAXICatalogDescription> AddDescription(QAXICatalogChapter& iChapter, const char* iName,
                                             bool iSubChapter = false);

  // A chapter with descriptions of these names, in this order.
  Ref<QAXICatalogChapter> ChapterWith(const std::vector<std::string>& iNames,
                                      const std::string& iChapter = "Screws");

  Ref<QAXINavigateObject> DescriptionNavigation(QAXBaseUnknown* iObject) {
    return Ask<QAXINavigateObject>(iObject, LibraryIID("IID_QAXINavigateDescription"));
  }
  Ref<QAXINavigateObject> KeywordNavigation(QAXBaseUnknown* iObject) {
    return Ask<QAXINavigateObject>(iObject, LibraryIID("IID_QAXINavigateKeyword"));
  }
  Ref<QAXINavigateObjectMove> DescriptionReorder(QAXBaseUnknown* iChapter) {
    return Ask<QAXINavigateObjectMove>(iChapter, LibraryIID("IID_QAXIReorderDescription"));
  }
  Ref<QAXINavigateObjectMove> KeywordReorder(QAXBaseUnknown* iChapter) {
    return Ask<QAXINavigateObjectMove>(iChapter, LibraryIID("IID_QAXIReorderKeyword"));
  }

  Children DescriptionChildren(QAXBaseUnknown* iChapter) {
    Ref<QAXINavigateObject> navigation = DescriptionNavigation(iChapter);
    return Children(navigation ? navigation->GetChildren() : nullptr);
  }
  Children KeywordChildren(QAXBaseUnknown* iChapter) {
    Ref<QAXINavigateObject> navigation = KeywordNavigation(iChapter);
    return Children(navigation ? navigation->GetChildren() : nullptr);
  }

  // The label of each child (its alias), "<empty>" for an empty handle.
  static std::vector<std::string> Labels(const QAXListValQAXBaseUnknown_var& iChildren);
  // The aliases of the features of a stored list, in order.
  static std::vector<std::string> Stored(QAXBaseUnknown* iChapter, const char* iList);
  static std::string Identificator(QAXINavigateObject& iNavigation);

  static int ModifyEventsAbout(QAXBaseUnknown* iObject);
  static int RedrawsOf(QAXBaseUnknown* iObject) {
    return QAXRedrawEventLog::Count(QAXRedrawEventLog::Redraw, iObject->GetImpl());
  }
  // The modification events and redraws about the chapter that one change of its stored list
  // makes by itself (the document's change callbacks), measured by moving its first two
  // elements there and back; the logs are cleared afterwards.
  static std::pair<int, int> ChangeCost(QAXBaseUnknown* iChapter, const char* iList);
};

} // namespace kelvory::test::navigation
