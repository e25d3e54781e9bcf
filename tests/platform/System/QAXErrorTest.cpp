/*
 * Checks the error objects: their message parameters, the last error kept behind static calls, and
 * the try and catch macros with the exception that carries an error. Errors are reference counted,
 * and an error subclass raises and lowers a counter in the test to show when the last reference
 * goes. The last error is shared state, so it is cleared after each test.
 */
#include <gtest/gtest.h>

#include "QAXError.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXMsgCatalog.h"

namespace {

// Counts live errors so tests can see every reference come back.
class CountedError : public QAXInternalError {
public:
  explicit CountedError(int* ioAlive) : QAXInternalError("Key", "Cat"), _alive(ioAlive) {
    ++*_alive;
  }

protected:
  ~CountedError() override { --*_alive; }

private:
  // Belongs to the test and must outlive the error, including a reference still held as the last
  // error.
  int* _alive;
};

class ErrorTest : public ::testing::Test {
protected:
  void TearDown() override { QAXError::ClearLastError(); }
};

} // namespace

TEST_F(ErrorTest, ParametersKeyCatalogAndKinds) {
  auto* e = new QAXInternalError("DocumentNotFound", "QAXPlatformMsg");
  QAXUnicodeString params[10] = {"a.QAXPart", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
  e->SetNLSParameters(10, params);
  // Ten parameters go in and nine are kept; asking for number 10 gives an empty string.
  EXPECT_EQ(e->GetNLSParameterCount(), 9);
  QAXListValQAXUnicodeString got;
  // Put in beforehand to show that the list is replaced: the size afterwards is 9, not 10.
  got.Append("stale");
  e->GetNLSParameters(got);
  ASSERT_EQ(got.Size(), 9);
  EXPECT_EQ(got[1], QAXUnicodeString("a.QAXPart"));
  EXPECT_TRUE(e->GetNLSParameter(10).IsEmpty());
  EXPECT_EQ(e->GetMsgId(), "DocumentNotFound");
  EXPECT_EQ(e->GetMsgCatalog(), "QAXPlatformMsg");
  QAXMsgCatalog::Reset();
  EXPECT_NE(e->GetNLSMessage().ToUTF8().find("a.QAXPart"), std::string::npos);

  EXPECT_STREQ(e->IsA(), "QAXInternalError");
  EXPECT_TRUE(e->IsAKindOf("QAXError"));
  EXPECT_TRUE(e->IsAKindOf("QAXBaseUnknown"));
  EXPECT_FALSE(e->IsAKindOf("QAXNotification"));
  void* p = nullptr;
  ASSERT_EQ(e->QueryInterface(IID_QAXError, &p), S_OK);
  EXPECT_EQ(p, e);
  // Two references are given back, the one from QueryInterface and the one from new.
  e->Release();
  e->Release();
}

TEST_F(ErrorTest, LastErrorHoldsItsOwnReferenceAndKnowsItsCode) {
  int alive = 0;
  auto* e = new CountedError(&alive);
  // Records the error as the last one under a reference of its own and answers its code, so the
  // error survives the Release that follows.
  EXPECT_EQ(QAXError::GetReturn(e), E_FAIL);
  e->Release();
  EXPECT_EQ(alive, 1);

  QAXError* last = QAXError::QAXGetLastError();
  EXPECT_EQ(last, e);
  last->Release();
  QAXError* byCode = QAXError::QAXGetLastError(E_FAIL);
  EXPECT_EQ(byCode, e);
  byCode->Release();
  // A code other than that of the last error finds nothing, though an error is held.
  EXPECT_EQ(QAXError::QAXGetLastError(E_INVALIDARG), nullptr);

  auto* next = new CountedError(&alive);
  QAXError::GetReturn(next); // replaces and releases the previous one
  next->Release();
  EXPECT_EQ(alive, 1);
  QAXError::ClearLastError();
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(QAXError::QAXGetLastError(), nullptr);
}

TEST_F(ErrorTest, ThrowCatchAndOthers) {
  int alive = 0;
  int branch = 0;
  // The throw takes over the reference from new, so nothing is released here and the count is 0
  // once the macros are through.
  QAXTry {
    QAXThrow(new CountedError(&alive));
  }
  QAXCatch(QAXInternalError, err) {
    EXPECT_EQ(err->GetMsgId(), "Key");
    EXPECT_EQ(alive, 1);
    branch = 1;
  }
  QAXEndTry;
  EXPECT_EQ(branch, 1);
  EXPECT_EQ(alive, 0); // the exception held the only reference

  // A catch of another class lets the error through to the next handler.
  class OtherError : public QAXError {};
  branch = 0;
  // A plain handler around the macros receives the unmatched error as a QAXErrorException, which
  // still carries the original object.
  try {
    QAXTry {
      QAXThrow(new CountedError(&alive));
    }
    QAXCatch(OtherError, err) {
      (void)err;
      branch = 1;
    }
    QAXEndTry;
  } catch (const QAXErrorException& e) {
    EXPECT_TRUE(e.GetError()->IsAKindOf("QAXInternalError"));
    branch = 2;
  }
  EXPECT_EQ(branch, 2);
  EXPECT_EQ(alive, 0);

  // An int is not a QAXError, so the typed catch is passed over and the branch for others runs.
  QAXTry {
    throw 42;
  }
  QAXCatch(QAXError, err) {
    (void)err;
    branch = 3;
  }
  QAXCatchOthers {
    branch = 4;
  }
  QAXEndTry;
  EXPECT_EQ(branch, 4);
}

TEST_F(ErrorTest, NullHandleExceptionNamesTheInterface) {
  try {
    throw QAXNullHandleException("QAXICatalogChapter");
  } catch (const QAXErrorException& e) {
    QAXError* err = e.GetError();
    ASSERT_NE(err, nullptr);
    EXPECT_EQ(err->GetMsgId(), "NullHandle");
    EXPECT_EQ(err->GetMsgCatalog(), "QAXPlatformMsg");
    // Parameters are numbered from 1, and the first holds the interface name.
    EXPECT_EQ(err->GetNLSParameter(1), QAXUnicodeString("QAXICatalogChapter"));
    QAXMsgCatalog::Reset();
    EXPECT_NE(err->GetNLSMessage().ToUTF8().find("QAXICatalogChapter"), std::string::npos);
  }
}
