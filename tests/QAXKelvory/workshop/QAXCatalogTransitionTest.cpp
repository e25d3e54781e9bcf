// The transition into the catalog workshop, bound to catalog documents, and the switch between
// the catalog workshop and a stand-in workshop of another application.
#include "AnsweringDouble.h"
#include "QAXCmdWorkshop.h"
#include "QAXDocumentServices.h"
#include "QAXFrmObjectEditor.h"
#include "QAXIGenericFactory.h"
#include "QAXIWorkbenchTransition.h"
#include "QAXIWorkshop.h"
#include "QAXObject.h"
#include "QAXTestComponent.h"
#include "WorkshopFixture.h"

// A const at namespace scope has internal linkage in C++. This declaration, seen before the
// definition below, gives the IID external linkage, so other source files can refer to it.
extern const IID IID_QAXIPartDesignWorkshopFactory;

// The factory interface of the stand-in workshop "PartDesign", named as the frame looks it up.
class QAXIPartDesignWorkshopFactory : public QAXIGenericFactory {
  QAXDeclareInterface;
};

// {4C7D2E91-0B5A-4F3C-A816-D29E5B70C3F1}
const IID IID_QAXIPartDesignWorkshopFactory = {
    0x4C7D2E91, 0x0B5A, 0x4F3C, {0xA8, 0x16, 0xD2, 0x9E, 0x5B, 0x70, 0xC3, 0xF1}};
QAXImplementInterface(QAXIPartDesignWorkshopFactory, QAXIGenericFactory, "Tests");

namespace kelvory::test::workshop {
namespace {

// Its one header reuses the identifier Delete, which the catalog workshop also has, so looking up
// Delete tells whose headers are in force.
class PartDesignWorkshop : public Answering<QAXIWorkshop> {
public:
  void MakeCommandHeaders() override {
    new QAXCommandHeader("Delete", "PartDesign", "PartDesignDelete", nullptr, 1);
  }
  QAXCmdWorkshop* MakeWorkshopDescription() override { return new QAXCmdWorkshop("PartDesign"); }
  const char* GetConfigurationInterfaceName() override { return ""; }
  const char* GetAddinInterfaceName() override { return ""; }
};

class PartDesignFactory : public Answering<QAXIPartDesignWorkshopFactory> {
public:
  // Claims a single name, so a request for another workshop, such as CATALOGWorkshop, is refused
  // here and has to be met by another factory.
  unsigned char CanCreate(const QAXUnicodeString& iName) override {
    return iName == QAXUnicodeString("PartDesign");
  }
  QAXBaseUnknown* CreateObject(const QAXUnicodeString&) override { return new PartDesignWorkshop; }
};

// Answers 1 whatever the workshops and the document type, so it does not hold up a switch into
// PartDesign.
class PartDesignTransition : public Answering<QAXIWorkbenchTransition> {
public:
  int DoTransition(const QAXString&, const QAXString&, const QAXString&,
                   const QAXString&) override {
    return 1;
  }
};

class QAXCatalogTransitionTest : public WorkshopTest {
protected:
  void SetUp() override {
    QAXIPartDesignWorkshopFactory::MetaObject();
    _factory = QAXTestRegisterComponent(
        "QAXApplicationFrame", IID_QAXIPartDesignWorkshopFactory,
        [](QAXBaseUnknown*) -> QAXBaseUnknown* { return new PartDesignFactory; });
    _transition = QAXTestRegisterComponent(
        "PartDesign_trans", IID_QAXIWorkbenchTransition,
        [](QAXBaseUnknown*) -> QAXBaseUnknown* { return new PartDesignTransition; });
    WorkshopTest::SetUp();
  }
  void TearDown() override {
    WorkshopTest::TearDown();
    _transition.reset();
    _factory.reset();
  }

  // "from>to type=result", oldest first.
  static std::vector<std::string> Transitions() {
    std::vector<std::string> lines;
    // The first activation has no workshop to leave, so nothing stands before the arrow:
    // ">CATALOGWorkshop catalog=1".
    for (const auto& t : QAXWorkshopManager::GetTransitions())
      lines.push_back(t.from + ">" + t.to + " " + t.documentType + "=" + std::to_string(t.result));
    return lines;
  }

  std::unique_ptr<QAXTestComponent> _factory, _transition;
};

TEST_F(QAXCatalogTransitionTest, TheCatalogTransitionIsBoundToCatalogDocumentsAndLetsThemIn) {
  QAXObject* object = new QAXObject("CATALOGWorkshop_trans");
  void* found = nullptr;
  // The interface pointer carries a reference of its own, so the object can be released at once
  // and the transition used until its own Release().
  ASSERT_EQ(object->QueryInterface(IID_QAXIWorkbenchTransition, &found), S_OK);
  object->Release();
  auto* transition = static_cast<QAXIWorkbenchTransition*>(found);
  // The binding to catalog documents lies in how the transition is found, not in this call: asked
  // directly, it answers 1 even for a Part document.
  EXPECT_EQ(transition->DoTransition("A", "B", "Part", ""), 1);
  EXPECT_EQ(transition->DoTransition("", "", "", ""), 1);
  EXPECT_TRUE(transition->GetTiedObject()->IsAKindOf("QAXExtIWorkbenchTransition"));
  transition->Release();
}

TEST_F(QAXCatalogTransitionTest, SwitchingBetweenTheCatalogAndAnotherWorkshopAsksEachTransition) {
  ASSERT_EQ(Frame()->ActivateWorkshop("CATALOGWorkshop"), S_OK);
  // Kept to compare addresses after the return to the catalog: the workshop must bring back the
  // same header object, not make a new one.
  QAXCommandHeader* catalogDelete = HeaderOf("Delete");
  EXPECT_EQ(catalogDelete->GetWorkshopName().Str(), "CATALOGWorkshop");
  ASSERT_EQ(Frame()->ActivateWorkshop("PartDesign"), S_OK);
  EXPECT_EQ(HeaderOf("Delete")->GetWorkshopName().Str(), "PartDesign");
  EXPECT_EQ(HeaderOf("AddChapter"), nullptr); // the catalog's headers wait for their workshop
  ASSERT_EQ(Frame()->ActivateWorkshop("CATALOGWorkshop"), S_OK);
  EXPECT_EQ(HeaderOf("Delete"), catalogDelete);
  EXPECT_NE(HeaderOf("AddChapter"), nullptr);
  // Three activations give three lines, the first one included, each with the type of the document
  // being edited.
  EXPECT_EQ(Transitions(), (std::vector<std::string>{">CATALOGWorkshop catalog=1",
                                                     "CATALOGWorkshop>PartDesign catalog=1",
                                                     "PartDesign>CATALOGWorkshop catalog=1"}));
  // Each workshop was made once; the last made heads the chain.
  std::vector<std::string> chain;
  for (QAXCmdAccess* a = QAXCmdWorkshop::GetGlobal(); a; a = a->GetNext())
    chain.push_back(a->GetName().Str());
  EXPECT_EQ(chain, (std::vector<std::string>{"PartDesign", "CATALOGWorkshop"}));
}

TEST_F(QAXCatalogTransitionTest, TheCatalogTransitionIsNotAskedForADocumentOfAnotherType) {
  QAXDocument* part = nullptr;
  // Activating an editor on this document makes it the one the frame works with, so the transition
  // below is recorded with type Part instead of catalog.
  ASSERT_EQ(QAXDocumentServices::New("Part", part), S_OK);
  (new QAXFrmObjectEditor(part))->Activate(); // the frame owns the editor
  ASSERT_EQ(Frame()->ActivateWorkshop("PartDesign"), S_OK);
  // This switch adds no line to the record and still succeeds: a workshop can be entered when no
  // transition applies to the document's type.
  ASSERT_EQ(Frame()->ActivateWorkshop("CATALOGWorkshop"), S_OK);
  EXPECT_EQ(Transitions(), (std::vector<std::string>{">PartDesign Part=1"}));
  EXPECT_EQ(Frame()->GetCurrentWorkshop().Str(), "CATALOGWorkshop");
}

} // namespace
} // namespace kelvory::test::workshop
