// The document a description hands out for instantiation: the pointed document, the family's
// reference, and the refusals of a member that is not resolved yet.
#include "FamilyUpdateFixture.h"
#include "QAXFmuServices.h"
#include "QAXJomSettings.h"

namespace kelvory::test::familyupdate {
namespace {

// The first line names the columns and each later line is one member, found by its PartNumber: B-2
// has Size 12 and Length 25.
const char* const kBolts = "PartNumber;Size;Length\nB-1;10;20\nB-2;12;25\n";

struct Prepared {
  HRESULT result = E_FAIL;
  QAXDocument* document = nullptr;
  // Starts at a value no test expects, so reading 0 afterwards proves that the call wrote it.
  unsigned char loaded = 9;
  std::string name, message;
};

class PrepareDocumentTest : public FamilyUpdateTest {
protected:
  // The tests change the mode on a settings object they do not own, so it is put back to 0 here;
  // otherwise a later test could start in mode 2, 4 or 6.
  void TearDown() override {
    if (QAXJomSettings* settings = QAXJomSettings::GetJomSettings(1))
      settings->SetResolvedComponentsMode(0);
    FamilyUpdateTest::TearDown();
  }

  // Fixes the second argument at 0 and gathers the result with all the output values, so a refusal
  // can be checked as fully as a success.
  static Prepared ForLoad(QAXICatalogDescriptionPrivate& iSide, int iMode) {
    Prepared out;
    QAXUnicodeString name, message;
    out.result = iSide.PrepareDocumentForLoad(iMode, 0, out.document, out.loaded, name, message);
    out.name = Text(name);
    out.message = Text(message);
    return out;
  }

  // Adds a description that points straight at iObject, with no family behind it. Callers assert
  // the returned reference before using it.
  Ref<QAXICatalogDescription> Pointing(QAXICatalogChapter& iChapter, QAXBaseUnknown* iObject) {
    Ref<QAXILinkableObject> linkable = Ask<QAXILinkableObject>(iObject, IID_QAXILinkableObject);
    return Ref<QAXICatalogDescription>(iChapter.AddDescription(linkable.get()));
  }
};

TEST_F(PrepareDocumentTest, TheDocumentItselfIsHandedOutForTheLoadModesThatCopyNothing) {
  ASSERT_TRUE(Build("Bolts", kBolts));
  MarkResolved("B-1");
  Ref<QAXICatalogDescriptionPrivate> side = DescriptionPrivateOf(Member("B-1").get());
  // With mode 6 and the copying modes 0, 4 and 7 in the tests below, these cover the load modes
  // from 0 to 7.
  for (int mode : {1, 2, 3, 5}) {
    SCOPED_TRACE(mode);
    Prepared out = ForLoad(*side, mode);
    EXPECT_EQ(out.result, S_OK) << out.message;
    EXPECT_EQ(out.document, _resolvedPart);
    EXPECT_EQ(out.loaded, 0);
    EXPECT_EQ(out.name, "");
    EXPECT_EQ(out.message, "");
  }
  QAXDocument* document = nullptr;
  unsigned char loaded = 9;
  QAXUnicodeString name, message;
  // This call takes no load mode. Its 0 is not load mode 0, which makes a copy; here the part
  // itself must come back.
  EXPECT_EQ(side->PrepareDocument(0, document, loaded, name, message), S_OK);
  EXPECT_EQ(document, _resolvedPart);
}

TEST_F(PrepareDocumentTest, TheReferenceModesHandOutTheFamilysReferencePart) {
  ASSERT_TRUE(Build("Reference", kBolts));
  MarkResolved("B-1");
  Ref<QAXICatalogDescriptionPrivate> side = DescriptionPrivateOf(Member("B-1").get());
  // B-1 is resolved, so getting _part instead of _resolvedPart shows that mode 6 passes over the
  // member's own document.
  Prepared out = ForLoad(*side, 6);
  EXPECT_EQ(out.result, S_OK) << out.message;
  EXPECT_EQ(out.document, _part);

  // A description made from no family has no reference to hand out.
  Ref<QAXICatalogChapter> plain = NewChapter("Plain");
  // The target is the same valid part that B-1 hands out, so only the missing family can cause the
  // refusal.
  Ref<QAXICatalogDescription> lone = Pointing(*plain, _resolvedPart);
  ASSERT_TRUE(lone);
  out = ForLoad(*DescriptionPrivateOf(lone.get()), 6);
  EXPECT_EQ(out.result, E_FAIL);
  EXPECT_EQ(out.document, nullptr);
  EXPECT_EQ(out.message, "The description is inconsistent");
}

TEST_F(PrepareDocumentTest, APointedDocumentThatIsNotLoadedIsOpened) {
  ASSERT_TRUE(Build("Unloaded", kBolts));
  MarkResolved("B-1");
  const std::string file = _dir.File("resolved.QAXPart");
  // Takes the part out of the session, so the description has to reach it through its file.
  ASSERT_EQ(QAXDocumentServices::Remove(_resolvedPart), S_OK);
  // The old pointer is dead after the removal, and the reopened document is another object. That
  // is why the check below compares the path and not the pointer.
  _resolvedPart = nullptr;
  Prepared out = ForLoad(*DescriptionPrivateOf(Member("B-1").get()), 3);
  EXPECT_EQ(out.result, S_OK) << out.message;
  ASSERT_NE(out.document, nullptr);
  char* path = QAXFmuServices::GetDocNamefordisplay(out.document);
  EXPECT_NE(std::string(path ? path : "").find("resolved.QAXPart"), std::string::npos);
  // The caller owns the returned text and releases it with free. It may be null, which the line
  // above turns into an empty string, since std::string cannot be built from null.
  free(path);
  // The flag is 0 even though this call had to open the document.
  EXPECT_EQ(out.loaded, 0);
}

TEST_F(PrepareDocumentTest, AChainOfDescriptionsIsFollowedButACycleIsRefused) {
  ASSERT_TRUE(Build("Chain", kBolts));
  MarkResolved("B-1");
  Ref<QAXICatalogChapter> links = NewChapter("Links");
  // Two steps lead to the part: first points to B-1, and B-1 to _resolvedPart.
  Ref<QAXICatalogDescription> first = Pointing(*links, Member("B-1").get());
  ASSERT_TRUE(first);
  Prepared out = ForLoad(*DescriptionPrivateOf(first.get()), 3);
  EXPECT_EQ(out.result, S_OK) << out.message;
  EXPECT_EQ(out.document, _resolvedPart) << "the member's document";

  Ref<QAXICatalogDescription> second = Pointing(*links, first.get());
  ASSERT_TRUE(second);
  // Turns first away from B-1 and onto second, which already points to first. The path is now
  // second, first, second and so on, and would never end if the call did not notice the repeat.
  ASSERT_EQ(first->SetObject(Ask<QAXILinkableObject>(second.get(), IID_QAXILinkableObject).get()),
            S_OK);
  out = ForLoad(*DescriptionPrivateOf(second.get()), 3);
  EXPECT_EQ(out.result, E_FAIL);
  EXPECT_EQ(out.document, nullptr);
  EXPECT_EQ(out.message, "The description is inconsistent");
}

TEST_F(PrepareDocumentTest, AMemberNotResolvedYetFollowsTheResolvedComponentsMode) {
  ASSERT_TRUE(Build("OnDemand", kBolts));
  // B-2 is not marked resolved, so the settings mode alone decides the message: 4 and 6 refuse
  // with the same text, while 0 takes another way and fails with its own.
  const struct {
    int mode;
    const char* text;
  } cases[] = {
      {4, "Dynamic solve not allowed"}, {6, "Dynamic solve not allowed"}, {0, "New From failed"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    QAXJomSettings::GetJomSettings(1)->SetResolvedComponentsMode(c.mode);
    // Load mode 3 hands out the part of a resolved member, so the failure here comes from B-2's
    // state and not from the load mode.
    Prepared out = ForLoad(*DescriptionPrivateOf(Member("B-2").get()), 3);
    EXPECT_EQ(out.result, E_FAIL);
    EXPECT_EQ(out.document, nullptr);
    EXPECT_EQ(out.loaded, 0);
    EXPECT_EQ(out.message, c.text);
  }
}

TEST_F(PrepareDocumentTest, AnObjectInsideADocumentCannotBeHandedOut) {
  ASSERT_TRUE(Build("Inside", kBolts));
  Ref<QAXICatalogChapter> plain = NewChapter("Features");
  Ref<QAXICatalogDescription> feature = Pointing(*plain, _table);
  ASSERT_TRUE(feature);
  // Confirms first that the description counts as a feature, so the refusal below is about that
  // kind of target and not about a broken link.
  COMPONENT_KINDOF kind = COMPONENT_UNSET;
  ASSERT_EQ(feature->KindOf(kind), S_OK);
  ASSERT_EQ(kind, COMPONENT_FEATURE);
  Prepared out = ForLoad(*DescriptionPrivateOf(feature.get()), 3);
  EXPECT_EQ(out.result, E_FAIL);
  EXPECT_EQ(out.document, nullptr);
  EXPECT_EQ(out.message, "Paste not available");
}

TEST_F(PrepareDocumentTest, ACopyIsANewDocumentAndKeepsTheStoredLink) {
  ASSERT_TRUE(Build("Copy", kBolts));
  MarkResolved("B-1");
  Ref<QAXICatalogDescription> member = Member("B-1");
  Ref<QAXISpecAttrAccess> access = AccessOf(member.get());
  Ref<QAXISpecAttrKey> link = KeyOf(*access, "ExternalObject");
  ASSERT_TRUE(link);
  // The link is kept as raw bytes and compared after every copy. Equal bytes show that the member
  // still points to its own part and was not redirected to the copy.
  _SEQUENCE_octet before;
  access->GetLinkName(link.get(), before);
  for (int mode : {0, 4, 7}) {
    SCOPED_TRACE(mode);
    Prepared out = ForLoad(*DescriptionPrivateOf(member.get()), mode);
    EXPECT_EQ(out.result, S_OK) << out.message;
    ASSERT_NE(out.document, nullptr);
    EXPECT_EQ(out.document->GetType(), "QAXPart");
    // An empty storage name means the copy has not been saved to a file; the two checks below also
    // rule out the reference part and the member's part.
    EXPECT_TRUE(out.document->StorageName().IsEmpty()) << "a new document";
    EXPECT_NE(out.document, _part);
    EXPECT_NE(out.document, _resolvedPart);
    _SEQUENCE_octet after;
    access->GetLinkName(link.get(), after);
    EXPECT_TRUE(after == before);
    // Each pass removes its own copy, so none stays open for the next mode or for the teardown.
    EXPECT_EQ(QAXDocumentServices::Remove(out.document), S_OK);
  }
}

TEST_F(PrepareDocumentTest, AVaultLookupThatFindsNothingResolvesTheMemberThroughItsFamily) {
  ASSERT_TRUE(Build("Vault", kBolts));
  QAXJomSettings::GetJomSettings(1)->SetResolvedComponentsMode(2);
  // Changes B-2's Length from 25 to 27 after the family was built and before the document is asked
  // for. Reading 27 at the end therefore shows that the call itself took the new row; 25 would
  // mean the member still had its values from Build.
  Rewrite("PartNumber;Size;Length\nB-1;10;20\nB-2;12;27\n");
  Prepared out = ForLoad(*DescriptionPrivateOf(Member("B-2").get()), 3);
  EXPECT_EQ(out.result, S_OK) << out.message;
  EXPECT_NE(out.document, nullptr);
  EXPECT_EQ(out.loaded, 0);
  EXPECT_EQ(Value("B-2", "Length"), "27") << "the row was taken";
}

} // namespace
} // namespace kelvory::test::familyupdate
