// The run commands reached as other libraries reach them: the library loaded, its exported
// entry points called through their symbols, a fresh session, a private error-log directory and
// the test handlers' dictionary entries per test. The application frame runs while a test gives
// it a current workshop.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "KelvoryCatalogFixture.h"
#include "QAXApplicationFrame.h"
#include "QAXCmdWorkbench.h"
#include "QAXCmdWorkshop.h"
#include "QAXICatalogLink.h"
#include "QAXIFepParm.h"
#include "QAXMsgCatalog.h"
#include "QAXSession.h"
#include "RunCmdDoubles.h"

namespace kelvory::test::runcmd {

using RunInstantiateLinkFn = HRESULT(const QAXICatalogLink*, const QAXICatalogBrowser*, int, int);
using ValuateLiteralFn = HRESULT(QAXIFepParm_var&, const QAXUnicodeString&,
                                 const QAX_var<QAXICatalogDescription>&);

class RunCmdTest : public KelvoryLoaded {
protected:
  void SetUp() override {
    KelvoryLoaded::SetUp();
    QAXSession::ResetForTests();
    _log.emplace(_dir.File("errors.txt"));
    _descriptionIID = FindLibraryIID("IID_QAXICatalogDescription");
    ASSERT_TRUE(_descriptionIID);
    _handlers = std::make_unique<Handlers>();
    _run = LibraryFunction<RunInstantiateLinkFn>(
        "_ZN12QAXJomRunCmd18RunInstantiateLinkEPK15QAXICatalogLinkPK18QAXICatalogBrowserii");
    _valuate = LibraryFunction<ValuateLiteralFn>(
        "_ZN12QAXJomRunCmd29ValuateLiteralWithDescriptionER7QAX_varI11QAXIFepParmERK16QAXUnicodeSt"
        "ringRKS0_I22QAXICatalogDescriptionE");
    ASSERT_TRUE(_run && _valuate);
  }
  void TearDown() override {
    _links.clear();
    _handlers.reset();
    QAXApplicationFrame::Stop();
    _log.reset();
    QAXSession::ResetForTests();
    KelvoryLoaded::TearDown();
  }

  // The frame runs with current workshop iCurrent; a description of workshop "TestWorkshop" is
  // in the chain, with workbench "TestWorkbench" when asked.
  void StartContext(bool iWithWorkbench, const char* iCurrent = "TestWorkshop") {
    ASSERT_EQ(QAXApplicationFrame::Start(0), S_OK);
    QAXApplicationFrame::GetFrame()->SetCurrentWorkshop(iCurrent);
    auto* workshop = new QAXCmdWorkshop("TestWorkshop");
    if (iWithWorkbench)
      workshop->SetCurrentWorkbench(new QAXCmdWorkbench("TestWorkbench"));
    QAXCmdWorkshop::AddToGlobal(new QAXCmdWorkshop("AnotherWorkshop"));
    QAXCmdWorkshop::AddToGlobal(workshop);
    QAXCmdWorkshop::AddToGlobal(new QAXCmdWorkshop("ThirdWorkshop"));
  }

  Ref<PointingDescription> Description(const char* iName) {
    return Ref<PointingDescription>(new PointingDescription(iName, _descriptionIID));
  }

  // A new catalog link on the description (none when null), released at the end of the test.
  QAXICatalogLink* LinkOn(QAXICatalogDescription* iDescription) {
    QAXBaseUnknown* made = NewExported<void(void*)>("QAXCatalogLink", "_ZN14QAXCatalogLinkC1Ev");
    if (!made)
      return nullptr;
    QAXICatalogLink* link = QueryByName<QAXICatalogLink>(made, "QAXICatalogLink");
    made->Release();
    if (!link)
      return nullptr;
    _links.emplace_back(link);
    if (iDescription) {
      EXPECT_EQ(link->SetPointedDescription(iDescription), S_OK);
    }
    return link;
  }

  // The description the link points to now, without a reference (the link keeps one).
  static QAXICatalogDescription* PointedBy(QAXICatalogLink* iLink) {
    QAXICatalogDescription* pointed = nullptr;
    if (FAILED(iLink->GetPointedDescription(&pointed)) || !pointed)
      return nullptr;
    pointed->Release();
    return pointed;
  }

  std::string LogPath() const { return _dir.File("QAXCatalogErrorLog.error"); }
  bool HasLog() const { return std::filesystem::exists(LogPath()); }
  std::string Log() const { return HasLog() ? ReadFile(LogPath()) : std::string(); }
  // The text the reporter writes for that key of the instantiation errors.
  static std::string Message(const char* iKey, const char* iName) {
    QAXUnicodeString name(iName);
    return QAXMsgCatalog::BuildMessage("QAXJomError", iKey, &name, 1).ToUTF8();
  }

  TempDir _dir;
  std::optional<ErrorLogIn> _log;
  const IID* _descriptionIID = nullptr;
  std::unique_ptr<Handlers> _handlers;
  std::vector<Ref<QAXICatalogLink>> _links;
  RunInstantiateLinkFn* _run = nullptr;
  ValuateLiteralFn* _valuate = nullptr;
};

} // namespace kelvory::test::runcmd
