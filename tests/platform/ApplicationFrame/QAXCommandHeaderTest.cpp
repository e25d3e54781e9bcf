// Command headers known by identifier, the frame's standard headers, and selection sets.
#include <gtest/gtest.h>

#include "QAXApplicationFrame.h"
#include "QAXCSO.h"
#include "QAXCommandHeader.h"
#include "QAXPathElement.h"

namespace {

TEST(QAXCommandHeaderTest, StartMakesTheStandardHeadersWithTheirTexts) {
  // No header exists before the frame starts, and the lookup after Stop() shows that the standard
  // ones went with it.
  EXPECT_EQ(nullptr, QAXCommandHeader::GetHeaderFromList("Cut"));
  ASSERT_EQ(S_OK, QAXApplicationFrame::Start(0));
  struct Case {
    const char *id, *title, *help;
  };
  const Case cases[] = {
      {"Cut", "Cut", "Removes the selection and places it on the clipboard"},
      {"Copy", "Copy", "Copies the selection on the clipboard"},
      {"Paste", "Paste", "Inserts the contents of the clipboard at the selected location"},
      {"PasteSpecial", "Paste Special...", "Pastes, links or embeds clipboard contents"},
      {"Delete", "Delete", "Deletes the selection"},
  };
  for (const Case& c : cases) {
    QAXCommandHeader* header = QAXCommandHeader::GetHeaderFromList(c.id, 1);
    ASSERT_NE(nullptr, header) << c.id;
    EXPECT_EQ(c.title, header->GetTitle().ToUTF8());
    EXPECT_EQ(c.help, header->GetDialogLongHelp().ToUTF8());
  }
  EXPECT_NE(nullptr, QAXCommandHeader::GetHeaderFromList("SelectHeader"));
  QAXApplicationFrame::Stop();
  EXPECT_EQ(nullptr, QAXCommandHeader::GetHeaderFromList("Copy"));
}

TEST(QAXCommandHeaderTest, TheHeaderMadeLastAnswersAndASetTitleWins) {
  auto* first = new QAXCommandHeader("Delete", "Lib", "First", nullptr, 1);
  // Both headers share one identifier, and the later one hides the earlier without replacing it:
  // once the second is released, the lookup gives the first again.
  auto* second = new QAXCommandHeader("Delete", "Lib", "Second", nullptr, 1);
  EXPECT_EQ(second, QAXCommandHeader::GetHeaderFromList("Delete"));
  second->SetTitle("Remove");
  EXPECT_EQ("Remove", second->GetTitle().ToUTF8());
  // The set title changes the title alone; the accelerator still comes from the texts kept for
  // Delete.
  EXPECT_EQ("Del", second->GetAccelerator().ToUTF8()); // texts by identifier
  second->Release();
  EXPECT_EQ(first, QAXCommandHeader::GetHeaderFromList("Delete"));
  first->BecomeUnavailable();
  EXPECT_EQ(0, first->IsAvailable());
  // An unavailable header refuses to start its command and returns null, though it can still be
  // found by its identifier.
  EXPECT_EQ(nullptr, first->StartCommand());
  first->Release();
}

TEST(QAXSOTest, SetsHoldTheirPathsOnceEach) {
  auto* cso = new QAXCSO();
  auto* path = new QAXPathElement();
  // Three additions leave one element: the second is a duplicate of the same path and the third is
  // null.
  cso->AddElement(path, 1);
  cso->AddElement(path, 1);
  cso->AddElement(nullptr, 1);
  ASSERT_EQ(1, cso->GetSize());
  EXPECT_EQ(path, cso->GetElements()[0]);
  cso->Empty(1);
  EXPECT_EQ(1, cso->IsEmpty());
  // AddRef() returns the new count: the test's first reference plus this one make 2. Had the set
  // kept its own, it would be 3. The two releases below give both back.
  EXPECT_EQ(2u, path->AddRef()); // the set let its reference go
  path->Release();
  path->Release();
  cso->Release();
}

} // namespace
