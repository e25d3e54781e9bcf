// Instantiation of a catalog link: which handlers are asked, in which order, with what, and what
// the user is told when none instantiates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QAXObject.h"
#include "RunCmdFixture.h"

namespace {

using namespace kelvory::test;
using namespace kelvory::test::runcmd;
using Types = std::vector<std::string>;

// A recognisable non-null address with no object behind it. It may be passed along and compared,
// but must not be dereferenced.
const QAXICatalogBrowser* Browser() {
  return reinterpret_cast<const QAXICatalogBrowser*>(0x20);
}

// An object of a late type, one reference held by the test.
Ref<QAXBaseUnknown> ObjectOf(const char* iLateType) {
  return Ref<QAXBaseUnknown>(new QAXObject(iLateType));
}

class RunInstantiateLinkTest : public RunCmdTest {};

TEST_F(RunInstantiateLinkTest, ANullLinkOrALinkWithoutDescriptionFailsAtOnceAndSaysNothing) {
  // With a workbench and a workshop in place there are handlers that could be asked, so the empty
  // call list shows that both calls end before reaching them.
  StartContext(true);
  EXPECT_EQ(_run(nullptr, Browser(), 1, 0), E_FAIL);
  QAXICatalogLink* empty = LinkOn(nullptr);
  ASSERT_TRUE(empty);
  EXPECT_EQ(_run(empty, Browser(), 1, 0), E_FAIL);
  EXPECT_TRUE(_handlers->Calls().empty());
  EXPECT_FALSE(HasLog());
}

// The context's handlers come first: the workbench's, then the workshop's, then the pointed
// object's; each is asked until one succeeds without declining.
struct ContextCase {
  const char* name;
  // When false, the workshop has no workbench set, and the first handler asked is the workshop's.
  bool withWorkbench;
  // StartContext puts TestWorkshop in the chain between two others. A current name that matches
  // none of them leaves neither workshop nor workbench handler to ask.
  const char* currentWorkshop;
  // Each case gives all three answers, even for handlers that must not be reached. There the
  // answer is Succeeds, so a wrongly asked handler would show in the list of calls.
  HandlerAnswer workbench, workshop, pointed;
  // The exact late types in calling order, so an extra, missing or swapped call fails the case.
  Types asked;
  HRESULT result;
};

class ContextHandlersTest : public RunCmdTest, public ::testing::WithParamInterface<ContextCase> {};

const HandlerAnswer Succeeds{S_OK, false};
// The result is a success but the flag is set, which must count as not instantiated. It differs
// from Fails, where the result itself is an error and the flag stays 0.
const HandlerAnswer Declines{S_OK, true};
const HandlerAnswer Fails{E_FAIL, false};

TEST_P(ContextHandlersTest, AsksInOrderUntilOneInstantiates) {
  const ContextCase& c = GetParam();
  StartContext(c.withWorkbench, c.currentWorkshop);
  _handlers->Answer(kWorkbenchHandler, c.workbench);
  _handlers->Answer(kWorkshopHandler, c.workshop);
  _handlers->Answer(kPointedHandler, c.pointed);
  Ref<QAXBaseUnknown> feature = ObjectOf(kPointedHandler);
  Ref<PointingDescription> description = Description("Bolt M6");
  // The feature's late type is the one kPointedHandler is registered on, so the pointed object
  // always has a handler to offer in these cases.
  description->Points(COMPONENT_FEATURE, feature.get());
  QAXICatalogLink* link = LinkOn(description.get());
  ASSERT_TRUE(link);

  // The mode and the flag have different values, so the loop below would notice if they were
  // swapped on the way to a handler.
  EXPECT_EQ(_run(link, Browser(), 1, 7), c.result);
  EXPECT_EQ(_handlers->CalledLateTypes(), c.asked);
  for (const HandlerCall& call : _handlers->Calls()) {
    EXPECT_EQ(call.link, link) << call.lateType;
    EXPECT_EQ(call.browser, Browser()) << call.lateType;
    EXPECT_EQ(call.linkMode, 1) << call.lateType;
    EXPECT_EQ(call.flag, 7) << call.lateType;
    // The flag must be back at 0 for each handler. In BothDeclinePointedSucceeds the workbench
    // handler sets it to 1, yet the workshop handler must still receive 0, or an earlier refusal
    // would be taken for its own.
    EXPECT_EQ(call.notDoneOnEntry, 0) << call.lateType;
  }
  // The log must hold exactly one message, however many handlers were asked, and must be empty
  // when one of them instantiated.
  EXPECT_EQ(Log(), c.result == S_OK ? "" : Message("NoInstanciation", "Bolt M6"));
}

const Types kAll{kWorkbenchHandler, kWorkshopHandler, kPointedHandler};

// The cases stop at each possible place in the order. EveryoneDeclines mixes a failing workshop
// with a declining workbench and pointed object: the last answer has the result S_OK with the flag
// set, and the command must still return E_FAIL.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContextHandlersTest,
    ::testing::Values(ContextCase{"WorkbenchSucceeds",
                                  true,
                                  "TestWorkshop",
                                  Succeeds,
                                  Succeeds,
                                  Succeeds,
                                  {kWorkbenchHandler},
                                  S_OK},
                      ContextCase{"WorkbenchDeclinesWorkshopSucceeds",
                                  true,
                                  "TestWorkshop",
                                  Declines,
                                  Succeeds,
                                  Succeeds,
                                  {kWorkbenchHandler, kWorkshopHandler},
                                  S_OK},
                      ContextCase{"WorkbenchFailsWorkshopSucceeds",
                                  true,
                                  "TestWorkshop",
                                  Fails,
                                  Succeeds,
                                  Succeeds,
                                  {kWorkbenchHandler, kWorkshopHandler},
                                  S_OK},
                      ContextCase{"BothDeclinePointedSucceeds", true, "TestWorkshop", Declines,
                                  Declines, Succeeds, kAll, S_OK},
                      ContextCase{"NoWorkbenchWorkshopSucceeds",
                                  false,
                                  "TestWorkshop",
                                  Succeeds,
                                  Succeeds,
                                  Succeeds,
                                  {kWorkshopHandler},
                                  S_OK},
                      ContextCase{"UnknownWorkshopGoesToThePointedObject",
                                  true,
                                  "NoSuchWorkshop",
                                  Succeeds,
                                  Succeeds,
                                  Succeeds,
                                  {kPointedHandler},
                                  S_OK},
                      ContextCase{"EveryoneDeclines", true, "TestWorkshop", Declines, Fails,
                                  Declines, kAll, E_FAIL},
                      ContextCase{"PointedFails",
                                  false,
                                  "TestWorkshop",
                                  Fails,
                                  Declines,
                                  Fails,
                                  {kWorkshopHandler, kPointedHandler},
                                  E_FAIL}),
    [](const ::testing::TestParamInfo<ContextCase>& i) { return std::string(i.param.name); });

TEST_F(RunInstantiateLinkTest, WithoutAFrameOnlyThePointedObjectIsAsked) {
  Ref<QAXBaseUnknown> feature = ObjectOf(kPointedHandler);
  Ref<PointingDescription> description = Description("Nut");
  description->Points(COMPONENT_FEATURE, feature.get());
  // No answer was set for the handler, so it gives the default one, a success without declining.
  EXPECT_EQ(_run(LinkOn(description.get()), nullptr, 0, 0), S_OK);
  EXPECT_EQ(_handlers->CalledLateTypes(), Types{kPointedHandler});
  // A null browser and a link mode of 0 must reach the handler unchanged. The context cases pass
  // other values for both.
  EXPECT_EQ(_handlers->Calls()[0].browser, nullptr);
  EXPECT_EQ(_handlers->Calls()[0].linkMode, 0);
}

// Documents go to the handler of their type; what has no handler is reported once.
struct KindCase {
  const char* name;
  COMPONENT_KINDOF kind;
  // When false, KindOf fails, whatever kind the case names.
  bool kindKnown;
  const char* pointedLateType; // null: nothing pointed
  // An empty text is not the same as null: the description then has an identifier, but one with an
  // empty type.
  const char* docType;         // null: no document identifier
  Types asked;
  HRESULT result;
  const char* reported; // null: nothing
};

class KindDispatchTest : public RunCmdTest, public ::testing::WithParamInterface<KindCase> {};

// No frame is started, so no workbench or workshop handler is asked and the result depends on the
// description alone.
TEST_P(KindDispatchTest, GoesByWhatTheDescriptionPointsTo) {
  const KindCase& c = GetParam();
  Ref<QAXBaseUnknown> pointed = c.pointedLateType ? ObjectOf(c.pointedLateType) : nullptr;
  Ref<PointingDescription> description = Description("Washer");
  // The description takes a reference of its own to the pointed object, or holds none when the
  // case has no late type.
  description->Points(c.kind, pointed.get(), c.kindKnown);
  if (c.docType) {
    // The local reference ends with this block. The description keeps the identifier alive through
    // the reference SetDocId takes.
    Ref<DocIdDouble> id(new DocIdDouble(c.docType));
    description->SetDocId(id.get());
  }
  EXPECT_EQ(_run(LinkOn(description.get()), nullptr, 1, 0), c.result);
  EXPECT_EQ(_handlers->CalledLateTypes(), c.asked);
  EXPECT_EQ(Log(), c.reported ? Message(c.reported, "Washer") : "");
}

// Several cases offer a second route that must not be taken. ModelOrLibraryDocument also points to
// an object with a handler, but the document's handler is the one called. FeatureMissing has a
// document type with a handler, but its kind is a feature, so the missing object is reported.
// UnreadableKind has both, and neither is asked. ObjectNotFound is expected where a feature or an
// unset link has no object. The document cases report NoInstanciation instead, even without an
// identifier.
INSTANTIATE_TEST_SUITE_P(
    Cases, KindDispatchTest,
    ::testing::Values(
        KindCase{"Document",
                 COMPONENT_DOCUMENT,
                 true,
                 nullptr,
                 "TestPart",
                 {kDocumentHandler},
                 S_OK,
                 nullptr},
        KindCase{"ModelOrLibraryDocument",
                 COMPONENT_MODEL_OR_LIBRARY,
                 true,
                 kPointedHandler,
                 "TestPart",
                 {kDocumentHandler},
                 S_OK,
                 nullptr},
        KindCase{"DocumentWithoutType",
                 COMPONENT_DOCUMENT,
                 true,
                 nullptr,
                 "",
                 {},
                 E_FAIL,
                 "NoInstanciation"},
        KindCase{"DocumentWithoutIdentifier",
                 COMPONENT_DOCUMENT,
                 true,
                 nullptr,
                 nullptr,
                 {},
                 E_FAIL,
                 "NoInstanciation"},
        KindCase{"DocumentTypeWithoutHandler",
                 COMPONENT_DOCUMENT,
                 true,
                 nullptr,
                 "OtherPart",
                 {},
                 E_FAIL,
                 "NoInstanciation"},
        KindCase{"FeatureWithoutHandler",
                 COMPONENT_FEATURE,
                 true,
                 "TestPlainItem",
                 nullptr,
                 {},
                 E_FAIL,
                 "NoInstanciation"},
        KindCase{"FeatureMissing",
                 COMPONENT_FEATURE,
                 true,
                 nullptr,
                 "TestPart",
                 {},
                 E_FAIL,
                 "ObjectNotFound"},
        KindCase{
            "UnsetLink", COMPONENT_UNSET, true, nullptr, nullptr, {}, E_FAIL, "ObjectNotFound"},
        KindCase{"UnreadableKind",
                 COMPONENT_FEATURE,
                 false,
                 kPointedHandler,
                 "TestPart",
                 {},
                 E_FAIL,
                 "NoInstanciation"}),
    [](const ::testing::TestParamInfo<KindCase>& i) { return std::string(i.param.name); });

// The other tests tell the two outcomes apart by comparing the log with one of these texts. If
// both keys gave the same text, or the name were left out, those comparisons would prove little.
TEST_F(RunInstantiateLinkTest, TheTwoMessagesAreTextsOfTheirOwn) {
  const std::string notFound = Message("ObjectNotFound", "X");
  const std::string none = Message("NoInstanciation", "X");
  EXPECT_NE(notFound.find('X'), std::string::npos);
  EXPECT_NE(none.find('X'), std::string::npos);
  EXPECT_NE(notFound, none);
}

// A description that points to a description stands for it: the link is re-pointed, its kind
// decides, and the chain is followed one step only.
TEST_F(RunInstantiateLinkTest, APointedDescriptionIsFollowedOneStep) {
  Ref<QAXBaseUnknown> feature = ObjectOf(kPointedHandler);
  Ref<PointingDescription> second = Description("Second");
  second->Points(COMPONENT_FEATURE, feature.get());
  Ref<PointingDescription> first = Description("First");
  // The link starts on the first description, whose kind says that its object is another
  // description. The handler can only be reached through the second one, which points to the
  // feature.
  first->Points(COMPONENT_DESCRIPTION, second.get());
  QAXICatalogLink* link = LinkOn(first.get());

  EXPECT_EQ(_run(link, nullptr, 1, 0), S_OK);
  EXPECT_EQ(_handlers->CalledLateTypes(), Types{kPointedHandler});
  // The change to the link lasts after the call: it keeps pointing to the second description.
  EXPECT_EQ(PointedBy(link), second.get());
  EXPECT_FALSE(HasLog());
}

TEST_F(RunInstantiateLinkTest, AChainOfThreeDescriptionsStopsAtTheSecond) {
  Ref<QAXBaseUnknown> feature = ObjectOf(kPointedHandler);
  Ref<PointingDescription> third = Description("Third");
  // The third description does lead to an object with a handler, so following the chain one step
  // too far would succeed and fail this test.
  third->Points(COMPONENT_FEATURE, feature.get());
  Ref<PointingDescription> second = Description("Second");
  second->Points(COMPONENT_DESCRIPTION, third.get());
  Ref<PointingDescription> first = Description("First");
  first->Points(COMPONENT_DESCRIPTION, second.get());
  QAXICatalogLink* link = LinkOn(first.get());

  // The second description's pointed object, the third description, has no handler.
  EXPECT_EQ(_run(link, nullptr, 1, 0), E_FAIL);
  EXPECT_TRUE(_handlers->Calls().empty());
  EXPECT_EQ(PointedBy(link), second.get());
  // The name in the message is that of the description where the search stopped, not of the one
  // the link began with.
  EXPECT_EQ(Log(), Message("NoInstanciation", "Second"));
}

TEST_F(RunInstantiateLinkTest, ADescriptionPointingToNothingIsKeptAndReportedAsNotFound) {
  Ref<PointingDescription> first = Description("Lonely");
  // The kind promises a description, but GetObject fails, so there is nothing to re-point the link
  // to.
  first->Points(COMPONENT_DESCRIPTION, nullptr);
  QAXICatalogLink* link = LinkOn(first.get());
  EXPECT_EQ(_run(link, nullptr, 1, 0), E_FAIL);
  EXPECT_EQ(PointedBy(link), first.get());
  EXPECT_EQ(Log(), Message("ObjectNotFound", "Lonely"));
}

TEST_F(RunInstantiateLinkTest, TheCallKeepsNoReferenceToTheLinkOrItsDescription) {
  StartContext(true);
  Ref<QAXBaseUnknown> feature = ObjectOf(kPointedHandler);
  Ref<PointingDescription> description = Description("Pin");
  description->Points(COMPONENT_FEATURE, feature.get());
  QAXICatalogLink* link = LinkOn(description.get());
  // Both counts are taken after LinkOn, because the link holds its own reference to the
  // description and that one is meant to stay.
  const ULONG linkCount = kelvory::test::RefCount(link);
  const ULONG descriptionCount = kelvory::test::RefCount(description.get());
  // With both context handlers declining, the call goes through the workbench, the workshop and
  // the pointed object, so a reference kept on any of these steps would show in the counts.
  _handlers->Answer(kWorkbenchHandler, Declines);
  _handlers->Answer(kWorkshopHandler, Declines);
  EXPECT_EQ(_run(link, nullptr, 1, 0), S_OK);
  EXPECT_EQ(kelvory::test::RefCount(link), linkCount);
  EXPECT_EQ(kelvory::test::RefCount(description.get()), descriptionCount);
}

} // namespace
