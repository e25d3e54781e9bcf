// Workshop descriptions: the global chain the frame keeps, the last made first, and a workshop's
// current workbench.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QAXApplicationFrame.h"
#include "QAXCmdWorkbench.h"
#include "QAXCmdWorkshop.h"

namespace {

std::vector<std::string> ChainNames() {
  std::vector<std::string> names;
  // Walks the chain until a null next pointer, so it would not end if an element were linked to
  // itself.
  for (QAXCmdAccess* a = QAXCmdWorkshop::GetGlobal(); a; a = a->GetNext())
    names.push_back(a->GetName().Str());
  return names;
}

TEST(QAXCmdWorkshopTest, TheChainPutsTheLastMadeFirstAndGoesWithTheFrame) {
  ASSERT_EQ(QAXApplicationFrame::Start(0), S_OK);
  EXPECT_EQ(QAXCmdWorkshop::GetGlobal(), nullptr);
  auto* first = new QAXCmdWorkshop("First");
  QAXCmdWorkshop::AddToGlobal(first);
  QAXCmdWorkshop::AddToGlobal(new QAXCmdWorkshop("Second"));
  // Neither null nor the element already at the head may change the chain. Linking the head in
  // again would make it its own successor.
  QAXCmdWorkshop::AddToGlobal(nullptr);
  QAXCmdWorkshop::AddToGlobal(QAXCmdWorkshop::GetGlobal());
  EXPECT_EQ(ChainNames(), (std::vector<std::string>{"Second", "First"}));
  // The test does not release the two workshops itself, as the chain it handed them to goes when
  // the frame stops.
  QAXApplicationFrame::Stop();
  EXPECT_EQ(QAXCmdWorkshop::GetGlobal(), nullptr);
}

TEST(QAXCmdWorkshopTest, AWorkshopHasAWorkbenchOnlyWhenOneIsSet) {
  auto* workshop = new QAXCmdWorkshop("Shop");
  EXPECT_EQ(workshop->GetCurrentWorkbench(), nullptr);
  EXPECT_TRUE(workshop->GetCurrentWorkbenchName().IsNull());
  workshop->SetCurrentWorkbench(new QAXCmdWorkbench("Bench"));
  // Replaces the first workbench, which the test no longer holds; the name read next must be that
  // of the second.
  workshop->SetCurrentWorkbench(new QAXCmdWorkbench("OtherBench"));
  EXPECT_EQ(workshop->GetCurrentWorkbenchName().Str(), "OtherBench");
  workshop->SetCurrentWorkbench(nullptr);
  EXPECT_EQ(workshop->GetCurrentWorkbench(), nullptr);
  workshop->Release();
}

TEST(QAXCmdWorkshopTest, AnElementReleasesWhatHangsAfterAndBelowIt) {
  auto* head = new QAXCmdAccess("Head");
  QAXCmdAccess* tail = head;
  for (int i = 0; i < 10000; ++i) {
    // The chain takes over each new element, so releasing the head at the end is enough for all
    // 10000 of them and for the two children.
    tail->SetNext(new QAXCmdAccess("Next"));
    tail = tail->GetNext();
  }
  head->SetChild(new QAXCmdAccess("Child"));
  head->GetChild()->SetChild(new QAXCmdAccess("GrandChild"));
  head->Release(); // the sanitizer build sees every element go, and no deep recursion
}

TEST(QAXCmdWorkshopTest, TheFrameNamesItsCurrentWorkshop) {
  ASSERT_EQ(QAXApplicationFrame::Start(0), S_OK);
  QAXApplicationFrame* frame = QAXApplicationFrame::GetFrame();
  // Starting the frame does not choose a workshop, so the name is null until one is set.
  EXPECT_TRUE(frame->GetCurrentWorkshop().IsNull());
  frame->SetCurrentWorkshop("CATALOGWorkshop");
  EXPECT_EQ(frame->GetCurrentWorkshop().Str(), "CATALOGWorkshop");
  QAXApplicationFrame::Stop();
}

} // namespace
