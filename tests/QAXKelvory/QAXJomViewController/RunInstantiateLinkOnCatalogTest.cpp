// Instantiation of links on descriptions of a real catalog: what the catalog's descriptions say
// they point to decides the handler.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "DescriptionsFixture.h"
#include "QAXICatalogLink.h"
#include "QAXILinkableObject.h"
#include "QAXMsgCatalog.h"
#include "RunCmdDoubles.h"

namespace {

using namespace kelvory::test;
using namespace kelvory::test::desc;
using kelvory::test::runcmd::Handlers;
using kelvory::test::runcmd::kDocumentHandler;

using RunFn = HRESULT(const QAXICatalogLink*, const QAXICatalogBrowser*, int, int);

// Uses descriptions of a real document where RunCmdTest uses doubles, and so prepares the error
// log, the handlers and the entry point itself. No application frame is started here, so only what
// the description points to can lead to a handler.
class CatalogLinkInstantiationTest : public DescriptionsTest {
protected:
  void SetUp() override {
    DescriptionsTest::SetUp();
    // An empty optional means the variable was not set, which TearDown must tell apart from a
    // variable set to an empty text: it removes the first and restores the second.
    if (const char* previous = std::getenv("QAXErrorLog"))
      _previousLog = previous;
    setenv("QAXErrorLog", _dir.File("errors.txt").c_str(), 1);
    _handlers = std::make_unique<Handlers>();
    _run = kelvory::test::LibraryFunction<RunFn>(
        "_ZN12QAXJomRunCmd18RunInstantiateLinkEPK15QAXICatalogLinkPK18QAXICatalogBrowserii");
    ASSERT_TRUE(_run);
    _chapter = MakeChapter("Bolts");
    ASSERT_TRUE(_chapter);
    ASSERT_EQ(QAXDocumentServices::SaveAs(_doc, U(_dir.File("bolts.catalog"))), S_OK);
  }
  void TearDown() override {
    // The link and the chapter are released before the handlers go and before the base class tears
    // down the document they belong to.
    _link.reset();
    _chapter.reset();
    _handlers.reset();
    if (_previousLog)
      setenv("QAXErrorLog", _previousLog->c_str(), 1);
    else
      unsetenv("QAXErrorLog");
    DescriptionsTest::TearDown();
  }

  QAXICatalogLink* LinkOn(QAXICatalogDescription* iDescription) {
    QAXBaseUnknown* made =
        kelvory::test::NewExported<void(void*)>("QAXCatalogLink", "_ZN14QAXCatalogLinkC1Ev");
    if (!made)
      return nullptr;
    // The query gives a reference of its own, so the one from construction can be released at
    // once. Resetting _link drops the link of an earlier call: a pointer that call returned must
    // not be used after this one.
    _link.reset(kelvory::test::QueryByName<QAXICatalogLink>(made, "QAXICatalogLink"));
    made->Release();
    if (_link) {
      EXPECT_EQ(_link->SetPointedDescription(iDescription), S_OK);
    }
    return _link.get();
  }
  std::string Log() const {
    const std::string path = _dir.File("QAXCatalogErrorLog.error");
    // A missing file reads as empty text, so comparing with "" checks that nothing was reported.
    return std::filesystem::exists(path) ? kelvory::test::ReadFile(path) : "";
  }
  static std::string Message(const char* iKey, QAXICatalogDescription& iDescription) {
    // The name is read from the description itself, so the expected text follows whatever display
    // name the catalog gives it.
    QAXUnicodeString name;
    iDescription.GetObjectDisplayName(name);
    return QAXMsgCatalog::BuildMessage("QAXJomError", iKey, &name, 1).ToUTF8();
  }

  std::optional<std::string> _previousLog;
  std::unique_ptr<Handlers> _handlers;
  RunFn* _run = nullptr;
  Ref<QAXICatalogChapter> _chapter;
  Ref<QAXICatalogLink> _link;
};

TEST_F(CatalogLinkInstantiationTest, ADocumentDescriptionGoesToTheHandlerOfItsDocumentType) {
  Ref<QAXICatalogDescription> description = AddDescription(*_chapter, "Bolt");
  // The extension, TestPart, is the document type, and the handler expected below is registered as
  // TestPart_ForCatalog. The test creates no such file: the name alone is enough to choose the
  // handler.
  ASSERT_EQ(description->SetObjectName(U(_dir.File("bolt.TestPart")), 0), S_OK);
  COMPONENT_KINDOF kind = COMPONENT_UNSET;
  ASSERT_EQ(description->KindOf(kind), S_OK);
  ASSERT_EQ(kind, COMPONENT_DOCUMENT);

  EXPECT_EQ(_run(LinkOn(description.get()), nullptr, 1, 0), S_OK);
  ASSERT_EQ(_handlers->Calls().size(), 1u);
  EXPECT_EQ(_handlers->Calls()[0].lateType, kDocumentHandler);
  EXPECT_EQ(_handlers->Calls()[0].link, _link.get());
  EXPECT_EQ(Log(), "");
}

// A new description has no kind yet; one unlinked says it points to nothing.
TEST_F(CatalogLinkInstantiationTest, WhatADescriptionWithoutObjectIsToldDependsOnItsKind) {
  Ref<QAXICatalogDescription> fresh = AddDescription(*_chapter, "Fresh");
  EXPECT_EQ(_run(LinkOn(fresh.get()), nullptr, 1, 0), E_FAIL);
  EXPECT_EQ(Log(), Message("NoInstanciation", *fresh));

  Ref<QAXICatalogDescription> unlinked = AddDescription(*_chapter, "Unlinked");
  ASSERT_EQ(unlinked->SetObject(nullptr), S_OK);
  EXPECT_EQ(_run(LinkOn(unlinked.get()), nullptr, 1, 0), E_FAIL);
  // The whole log must equal the second message, so the first report is expected to be gone by
  // now.
  EXPECT_EQ(Log(), Message("ObjectNotFound", *unlinked));
  EXPECT_TRUE(_handlers->Calls().empty());
}

TEST_F(CatalogLinkInstantiationTest, ALinkIsRepointedToTheDescriptionItsDescriptionPointsTo) {
  Ref<QAXICatalogDescription> target = AddDescription(*_chapter, "Target");
  ASSERT_EQ(target->SetObjectName(U(_dir.File("nut.OtherPart")), 0), S_OK);
  Ref<QAXICatalogDescription> pointing = AddDescription(*_chapter, "Pointing");
  // SetObject is given the target's linkable interface. Pointing at it is what makes the target
  // the object of the other description.
  Ref<QAXILinkableObject> linkable = Ask<QAXILinkableObject>(target.get(), IID_QAXILinkableObject);
  ASSERT_TRUE(linkable);
  ASSERT_EQ(pointing->SetObject(linkable.get()), S_OK);

  QAXICatalogLink* link = LinkOn(pointing.get());
  EXPECT_EQ(_run(link, nullptr, 1, 0), E_FAIL);
  QAXICatalogDescription* now = nullptr;
  // This hands out a reference, which is released once the comparison is done.
  ASSERT_EQ(link->GetPointedDescription(&now), S_OK);
  // The two pointers may be different interfaces of one object, so the implementations behind them
  // are compared.
  EXPECT_EQ(now->GetImpl(), target->GetImpl());
  now->Release();
  // No handler serves "OtherPart" documents.
  EXPECT_TRUE(_handlers->Calls().empty());
  // The report names the target, not the description the link was first set on.
  EXPECT_EQ(Log(), Message("NoInstanciation", *target));
}

TEST_F(CatalogLinkInstantiationTest, TheDescriptionsOwnCommandRunsThroughALinkOnItself) {
  Ref<QAXICatalogDescription> description = AddDescription(*_chapter, "Bolt");
  ASSERT_EQ(description->SetObjectName(U(_dir.File("bolt.TestPart")), 0), S_OK);
  // The test makes no link here. The handler being called once with an empty log shows that the
  // description's command takes the same route as the entry point.
  EXPECT_EQ(description->RunInstantiationCmd(nullptr, 1, 0), S_OK);
  ASSERT_EQ(_handlers->Calls().size(), 1u);
  EXPECT_EQ(_handlers->Calls()[0].lateType, kDocumentHandler);
  EXPECT_EQ(Log(), "");
}

} // namespace
