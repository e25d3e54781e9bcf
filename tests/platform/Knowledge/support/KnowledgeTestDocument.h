// A fresh session with one catalog document whose applicative container "catalogContainer" has
// "Literals.feat" open, and its factories; with saving and reopening.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "KelvoryTestSupport.h"
#include "QAXDocument.h"
#include "QAXIFepParmFactory.h"
#include "QAXIFepRelationFactory.h"
#include "QAXISpecObject.h"

class KnowledgeDocumentTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // A new catalog document with its container; Literals.feat opened unless told not to.
  void NewDocument(bool iOpenLiterals = true);
  // Saves the document, removes it from the session and opens it again (the container and its
  // factories are those of the reopened document).
  void SaveAndReopen();
  // The member of the container of that name; null when none.
  QAXISpecObject_var Member(const char* iName);
  int MemberCount();

  kelvory::test::TempDir dir;
  QAXDocument* document = nullptr;
  QAXBaseUnknown_var container;
  QAXIFepParmFactory_var parms;
  QAXIFepRelationFactory_var relations;

private:
  void TakeContainer(QAXBaseUnknown* iContainer);
};
