// Errors for the session's reporter: the key of "QAXCatalogReporterMsg", the value 1, the
// parameters of each form, and type information 3 for the two-text form.
#include <gtest/gtest.h>

#include "../../../../../QAXKelvory/QAXPevContainer/src/services/QAXCatalogServicesReporter.h"
#include "KelvoryTestSupport.h"
#include "QAXError.h"
#include "QAXSession.h"
#include "QAXSysAssert.h"

namespace {

// Each test starts with a reset session and an empty check log, and resets the session again at
// the end, so that errors added by one test are not counted by the next.
class QAXCatalogReporterErrorTest : public ::testing::Test {
protected:
  void SetUp() override {
    QAXSession::ResetForTests();
    QAXSysCheckLog::Clear();
  }
  void TearDown() override { QAXSession::ResetForTests(); }

  // Asks for the session on each call, so it must not be used while the null session is switched
  // on.
  const std::vector<QAXError*>& Errors() { return QAXSession::GetPtrSession()->ListErrors(); }

  kelvory::test::TempDir _dir;
};

TEST_F(QAXCatalogReporterErrorTest, BasicFormHandsOutTheReportersError) {
  // The made-up address is not null, so a call that left the output alone is caught by the
  // comparison with the reporter's own error below.
  QAXError* error = reinterpret_cast<QAXError*>(0x1);
  ASSERT_EQ(AddReporterError("CannotLoad", &error), S_OK);
  ASSERT_NE(error, nullptr);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(Errors()[0], error);
  // The values are kept in a list beside the errors; the entry at index 0 belongs to the error at
  // index 0.
  EXPECT_EQ(QAXSession::GetPtrSession()->ListErrorValues()[0], 1);
  EXPECT_EQ(error->GetMsgId(), "CannotLoad");
  EXPECT_EQ(error->GetMsgCatalog(), "QAXCatalogReporterMsg");
  EXPECT_EQ(error->GetNLSParameterCount(), 0);
  EXPECT_FALSE(error->GetNLSMessage().IsEmpty()) << "the key has a text";
  // The error handed out carries a reference for the caller. The other tests read theirs from the
  // session's list and therefore release nothing.
  error->Release();
}

TEST_F(QAXCatalogReporterErrorTest, BasicFormWithoutOutput) {
  // The output is optional: with null the error is still added to the session.
  EXPECT_EQ(AddReporterError("CannotLoad", nullptr), S_OK);
  EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(QAXCatalogReporterErrorTest, OneTextForm) {
  ASSERT_EQ(AddReporterError("NotAPartFamily", QAXUnicodeString("Bolt M8")), S_OK);
  ASSERT_EQ(Errors().size(), 1u);
  QAXError* error = Errors()[0];
  EXPECT_EQ(error->GetMsgId(), "NotAPartFamily");
  ASSERT_EQ(error->GetNLSParameterCount(), 1);
  EXPECT_EQ(error->GetNLSParameter(1).ToUTF8(), "Bolt M8");
  // Type information 3 belongs to the two-text form alone, so this form must not set it.
  EXPECT_NE(error->GetInformationOnErrorType(), 3);
  // The parameter has to arrive in the finished message too, not just in the parameter list.
  EXPECT_NE(error->GetNLSMessage().ToUTF8().find("Bolt M8"), std::string::npos);
}

TEST_F(QAXCatalogReporterErrorTest, TwoTextFormMarksTypeThree) {
  ASSERT_EQ(AddReporterError("NoPartNumberCol", QAXUnicodeString("Bolt M8"),
                             QAXUnicodeString("BoltTable")),
            S_OK);
  ASSERT_EQ(Errors().size(), 1u);
  QAXError* error = Errors()[0];
  EXPECT_EQ(error->GetMsgId(), "NoPartNumberCol");
  EXPECT_EQ(error->GetInformationOnErrorType(), 3);
  ASSERT_EQ(error->GetNLSParameterCount(), 2);
  EXPECT_EQ(error->GetNLSParameter(1).ToUTF8(), "Bolt M8");
  EXPECT_EQ(error->GetNLSParameter(2).ToUTF8(), "BoltTable");
}

TEST_F(QAXCatalogReporterErrorTest, WithoutSessionEveryFormFailsAndAddsNothing) {
  QAXSession::SetNullSessionForTests(true);
  QAXError* error = reinterpret_cast<QAXError*>(0x1);
  EXPECT_EQ(AddReporterError("CannotLoad", &error), E_FAIL);
  // The output is nulled even on failure, so a caller that releases a non-null error does not
  // touch a leftover address.
  EXPECT_EQ(error, nullptr);
  EXPECT_EQ(AddReporterError("NotAPartFamily", QAXUnicodeString("a")), E_FAIL);
  EXPECT_EQ(AddReporterError("NoPartNumberCol", QAXUnicodeString("a"), QAXUnicodeString("b")),
            E_FAIL);
  // The real session must be back before Errors() is called, because that helper uses the session
  // pointer without a test for null.
  QAXSession::SetNullSessionForTests(false);
  EXPECT_TRUE(Errors().empty());
  // A missing session is answered by the return code alone; no failed check is logged.
  EXPECT_EQ(QAXSysCheckLog::Count(), 0);
}

} // namespace
