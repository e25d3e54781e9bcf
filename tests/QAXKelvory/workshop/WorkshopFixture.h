// The catalog workshop as the frame makes it: the library loaded, the frame started, a catalog
// document with its editor current, and its chapters made UI-active as the tree does.
#pragma once

#include <string>
#include <vector>

#include "KelvoryCatalogFixture.h"
#include "QAXApplicationFrame.h"
#include "QAXCmdAccess.h"
#include "QAXCommandHeader.h"
#include "QAXFrmEditor.h"
#include "QAXIEditor.h"
#include "QAXPathElement.h"
#include "QAXWorkshopManager.h"

namespace kelvory::test::workshop {

class WorkshopTest : public CatalogTest {
protected:
  void SetUp() override {
    ASSERT_EQ(QAXApplicationFrame::Start(0), S_OK);
    CatalogTest::SetUp();
    QAXIEditor_var editorSide(static_cast<QAXBaseUnknown*>(_doc));
    ASSERT_TRUE(!!editorSide);
    _editor = editorSide->GetEditor();
    ASSERT_NE(_editor, nullptr);
    _editor->Activate();
  }
  void TearDown() override {
    // The headers of the library's classes go with the frame, before the library unloads.
    QAXApplicationFrame::Stop();
    CatalogTest::TearDown();
  }

  static QAXApplicationFrame* Frame() { return QAXApplicationFrame::GetFrame(); }

  // The editor's UI-active path: the container, then the objects given (null: the container
  // alone).
  void MakeUIActive(std::initializer_list<QAXBaseUnknown*> iBelowContainer) {
    QAXPathElement path(_container.get());
    for (QAXBaseUnknown* object : iBelowContainer)
      path.AddChildElement(object);
    _editor->SetUIActiveObject(&path);
  }

  static QAXCommandHeader* HeaderOf(const char* iId) {
    return QAXCommandHeader::GetHeaderFromList(iId);
  }

  // The identifiers of the headers the workshop made, in creation order.
  static std::vector<std::string> WorkshopHeaderIds() {
    std::vector<std::string> ids;
    for (QAXCommandHeader* h : QAXWorkshopManager::GetHeadersOf("CATALOGWorkshop"))
      ids.push_back(h->GetID().Str());
    return ids;
  }

  QAXFrmEditor* _editor = nullptr;
};

} // namespace kelvory::test::workshop
