// A family member's part fetched from the vault when the settings ask for it, through the
// library's exported entry.
#include <gtest/gtest.h>

#include <cstdlib>

#include "../../../../QAXKelvory/QAXPevContainer/src/modelservices/QAXCatalogModelServices.h"
#include "KelvoryLibraryCalls.h"
#include "KelvoryTestSupport.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXJomSettings.h"
#include "QAXPDMVault.h"
#include "QAXSession.h"

namespace kelvory::test {
namespace {

using GetPartFn = decltype(GetPartFromOrvane);

class GetPartFromOrvaneTest : public KelvoryLoaded {
protected:
  void SetUp() override {
    KelvoryLoaded::SetUp();
    QAXSession::ResetForTests();
    QAXJomSettings::ReloadForTests();
    // The vault is an empty temporary directory of this test, separate from the one the source
    // part is saved in.
    setenv("QAXPDMVaultPath", _vault.Path().c_str(), 1);
    _get = LibraryFunction<GetPartFn>("_Z17GetPartFromOrvane16QAXUnicodeStringRP11QAXDocument");
    ASSERT_NE(_get, nullptr);
    QAXDocument* part = nullptr;
    ASSERT_EQ(QAXDocumentServices::New("QAXPart", part), S_OK);
    ASSERT_EQ(QAXDocumentServices::SaveAs(part, QAXUnicodeString(_files.File("b.QAXPart").c_str())),
              S_OK);
    ASSERT_EQ(QAXPDMVault::Store(part, "B-10", "A"), S_OK);
    // The part must be out of the session before a test starts; otherwise the first fetch would
    // already meet a loaded document.
    ASSERT_EQ(QAXDocumentServices::Remove(part), S_OK);
  }
  void TearDown() override {
    unsetenv("QAXPDMVaultPath");
    // Reverses what the "no settings" row sets, which would otherwise last into other tests of the
    // same process.
    QAXJomSettings::SetUnavailableForTests(false);
    QAXJomSettings::ReloadForTests();
    QAXSession::ResetForTests();
    KelvoryLoaded::TearDown();
  }

  TempDir _vault;
  TempDir _files;
  GetPartFn* _get = nullptr;
};

TEST_F(GetPartFromOrvaneTest, OnlyWhenTheSettingsAskForTheVault) {
  struct Row {
    const char* why;
    bool available;
    bool checkFirst;
    const char* partNumber;
    HRESULT result;
  };
  // The order matters: the "found" row loads B-10 and answers S_OK, and the last row repeats the
  // call and gets S_FALSE because the document is still loaded.
  const Row rows[] = {{"not asked", true, false, "B-10", E_FAIL},
                      {"no settings", false, true, "B-10", E_FAIL},
                      {"not in the vault", true, true, "B-99", E_FAIL},
                      {"found", true, true, "B-10", S_OK},
                      {"found, already loaded", true, true, "B-10", S_FALSE}};
  for (const Row& row : rows) {
    QAXJomSettings::SetUnavailableForTests(!row.available);
    // The settings object is fetched only when it is available; the "no settings" row therefore
    // never applies its flag.
    if (row.available)
      QAXJomSettings::GetJomSettings(1)->SetCheckInOrvaneFirst(row.checkFirst);
    QAXDocument* doc = nullptr;
    EXPECT_EQ(_get(row.partNumber, doc), row.result) << row.why;
    // S_FALSE is a success code, so the row for a loaded document goes on to the checks of the
    // returned part.
    if (FAILED(row.result)) {
      EXPECT_EQ(doc, nullptr) << row.why;
      continue;
    }
    ASSERT_NE(doc, nullptr) << row.why;
    EXPECT_EQ(doc->GetType().Str(), "QAXPart") << row.why;
  }
}

} // namespace
} // namespace kelvory::test
