// A fresh session and a private directory for every document test; what a test leaves behind
// (documents, locks, recorded errors) is cleared before and after it.
#pragma once

#include <gtest/gtest.h>

#include "KelvoryTestSupport.h"
#include "QAXSession.h"
#include "QAXSysAssert.h"
#include "QAXTime.h"

class DocumentsTest : public ::testing::Test {
protected:
  void SetUp() override {
    QAXSession::ResetForTests();
    QAXSysCheckLog::Clear();
  }
  void TearDown() override {
    QAXSession::ResetForTests();
    QAXTime::ResetTestClock();
  }

  std::string File(const std::string& iName) const { return _dir.File(iName); }

  kelvory::test::TempDir _dir;
};
