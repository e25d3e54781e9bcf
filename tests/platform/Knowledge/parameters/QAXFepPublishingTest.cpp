/*
 * Checks the publishing side of parameters and relations: what an instance answers as publisher
 * and valuator, how a design table is added to the current relation set, and which command object
 * the relation feature factory hands out. The document tests call NewDocument first, then make
 * features through the factories and watch MemberCount to see what the document holds. The last
 * test needs no document and uses the volatile factory alone.
 */
#include <gtest/gtest.h>

#include "KnowledgeTestComponents.h"
#include "KnowledgeTestDocument.h"
#include "KnowledgeTestInstance.h"
#include "QAXDelayedMsgCmd.h"
#include "QAXFepParmServices.h"
#include "QAXFepRelationFeatureFactory.h"
#include "QAXGlobalFunctions.h"
#include "QAXIDesignTable.h"
#include "QAXIParmPublisher.h"
#include "QAXIParmValuator.h"
#include "QAXParmDictionary.h"

using namespace kelvory::test;

namespace {
using QAXFepPublishing = KnowledgeDocumentTest;
} // namespace

TEST_F(QAXFepPublishing, TheAdapterDefaults) {
  NewDocument();
  QAXIInstance_var instance = MakeInstance();
  QAXIParmPublisher_var publisher(static_cast<QAXBaseUnknown*>(instance));
  ASSERT_NE(publisher, NULL_var);
  // The factory returns a reference of its own, released once the handle size holds one.
  QAXIFepParm* made = parms->CreateInteger("Size", 1);
  QAXISpecObject_var size(static_cast<QAXBaseUnknown*>(made));
  made->Release();
  EXPECT_EQ(publisher->Append(size), E_FAIL);
  QAXListValQAXISpecObject_var children;
  publisher->GetDirectChildren("QAXIFepParm", children);
  // Both searches add to the same list, so the single size check covers direct and deeper
  // children.
  publisher->GetAllChildren("QAXIFepParm", children);
  EXPECT_EQ(children.Size(), 0);
  EXPECT_EQ(publisher->AllowUserAppend(), 0);
  EXPECT_EQ(publisher->GetContainer(), NULL_var);
  EXPECT_EQ(publisher->VisitChildren(nullptr, 1), S_OK);
  EXPECT_EQ(MemberCount(), 1);
  // Removal works though Append was refused and no children are listed: the feature is taken out
  // of the document, and the count drops from 1 to 0. A second removal then has nothing to take
  // out and fails.
  EXPECT_EQ(publisher->RemoveChild(size), S_OK) << "the child leaves its document";
  EXPECT_EQ(MemberCount(), 0);
  EXPECT_EQ(publisher->RemoveChild(size), E_FAIL);

  QAXIParmValuator_var valuator(static_cast<QAXBaseUnknown*>(instance));
  ASSERT_NE(valuator, NULL_var);
  EXPECT_EQ(valuator->Show().ToUTF8(), "");
  QAXIFepParm_var any = Integer(0);
  EXPECT_EQ(valuator->AllowLinkRemoval(any), E_FAIL);
  EXPECT_EQ(valuator->RemoveLink(any), E_FAIL);
}

TEST_F(QAXFepPublishing, RelationsInTheCurrentRelationSet) {
  const std::string path = dir.File("parts.txt");
  WriteFile(path, "Size\n1\n");
  NewDocument();
  QAXIDesignTable* table = relations->CreateDesignTable("", "", path.c_str(), 0, 0);
  ASSERT_NE(table, nullptr);
  // With a null publisher the table goes to the document's own set. With the instance as
  // publisher, the call passes on that publisher's refusal, the same E_FAIL that Append gives
  // above.
  EXPECT_EQ(QAXFepParmServices::AddToCurrentRelationSet(table, nullptr), S_OK);
  QAXIInstance_var instance = MakeInstance();
  QAXIParmPublisher_var publisher(static_cast<QAXBaseUnknown*>(instance));
  EXPECT_EQ(QAXFepParmServices::AddToCurrentRelationSet(table, publisher), E_FAIL)
      << "the publisher's answer";
  table->Release();
  EXPECT_EQ(QAXFepParmServices::AddToCurrentRelationSet(nullptr, nullptr), E_FAIL);
  // A volatile parameter is not a feature of a document, so it is refused like null.
  QAXIFepParm_var notAFeature = Integer(1);
  EXPECT_EQ(QAXFepParmServices::AddToCurrentRelationSet(notAFeature, nullptr), E_FAIL);
}

TEST(QAXFepRelationFeatureFactory, TheDelayedMessageCommand) {
  QAXBaseUnknown* factory = QAXGlobalFunctions::GetTypeDictionary()->GetVolatileFactory();
  QAXDelayedMsgCmd* command = QAXFepRelationFeatureFactory::GetDelayedMsgCmd(factory);
  ASSERT_NE(command, nullptr);
  // The pointer is compared and not released.
  EXPECT_EQ(QAXFepRelationFeatureFactory::GetDelayedMsgCmd(factory), command) << "process-wide";
  command->SetNoMultiMsgPanelMode(1);
  EXPECT_EQ(command->GetNoMultiMsgPanelMode(), 1);
  // Put back to 0 because the command is shared by the whole process and a leftover 1 would reach
  // later tests.
  command->SetNoMultiMsgPanelMode(0);
  EXPECT_EQ(QAXFepRelationFeatureFactory::GetDelayedMsgCmd(nullptr), nullptr);
  factory->Release();
}
