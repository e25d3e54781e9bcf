// A fresh session per test with a private directory, the resolved-components directory set in
// the settings, and an empty vault.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../../../../../QAXKelvory/QAXPevContainer/src/modelservices/QAXCatalogModelServices.h"
#include "../../../../../QAXKelvory/QAXPevContainer/src/modelservices/QAXCatalogModelServicesInternal.h"
#include "KelvoryTestSupport.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXJomSettings.h"
#include "QAXMsgCatalog.h"
#include "QAXSession.h"
#include "QAXSysAssert.h"

namespace kelvory::test::modelsvc {

// Gives each test a clean session and its own directories, and undoes the process-wide changes
// afterwards. SetUp resets the session, the check log and the settings first, then points the
// vault variable and the resolved-components path at the test's folders. TearDown removes the
// variable before it reloads the settings, so the reload does not see the old vault.
class ModelServicesTest : public ::testing::Test {
protected:
  void SetUp() override {
    QAXSession::ResetForTests();
    QAXSysCheckLog::Clear();
    QAXJomSettings::ReloadForTests();
    setenv("QAXPDMVaultPath", vault.Path().c_str(), 1);
    resolved = dir.File("resolved");
    std::filesystem::create_directories(resolved);
    // Comes after the reload and after the directory exists, so the settings name a folder that is
    // really there.
    Settings()->SetResolvedComponentsPath(resolved.c_str());
  }
  void TearDown() override {
    unsetenv("QAXPDMVaultPath");
    QAXJomSettings::ReloadForTests();
    QAXSession::ResetForTests();
  }

  static QAXJomSettings* Settings() { return QAXJomSettings::GetJomSettings(1); }

  static std::string Text(const QAXUnicodeString& iText) { return iText.ToUTF8(); }

  static std::string PevText(const char* iKey) {
    return QAXMsgCatalog::BuildMessage("QAXPevMsg", iKey, nullptr, 0, "").ToUTF8();
  }

  // A new part document; saved at iPath when one is given.
  static QAXDocument* NewPart(const std::string& iPath = "") {
    QAXDocument* doc = nullptr;
    EXPECT_EQ(QAXDocumentServices::New("QAXPart", doc), S_OK);
    if (doc && !iPath.empty()) {
      EXPECT_EQ(QAXDocumentServices::SaveAs(doc, QAXUnicodeString(iPath.c_str())), S_OK);
    }
    // Null when the document could not be created. A failed save is only reported, and the unsaved
    // document is still returned.
    return doc;
  }

  TempDir dir;
  TempDir vault;
  std::string resolved;
};

} // namespace kelvory::test::modelsvc
