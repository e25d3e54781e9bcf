// The private side of descriptions: the family role, the computed state of a member, the type
// text of tables, the part number, the stored modes and the reachability of the pointed object.
#include <filesystem>

#include "FamiliesFixture.h"
#include "QAXILinkableObject.h"
#include "QAXISynchronize.h"
#include "_SEQUENCE_octet.h"

namespace kelvory::test::families {
namespace {

// Checks what a description reports about itself through its private interface. FamilyChapter
// builds a family from a table of two rows, Member and FamilyOf take a member and the family
// itself out of that chapter, and Pointing adds an ordinary description linked to a chosen target.
// The computed state of a member follows from its target, which is the reference part at first
// and, after SetObject, whatever the test puts there. The Refs these helpers return own a
// reference, so they stay valid after the lists and interfaces used to find them are gone.
class DescriptionPrivateTest : public FamiliesTest {
protected:
  // A family of two members ("M-1", "M-2") in a new chapter.
  Ref<QAXICatalogChapter> FamilyChapter(const char* iName = "Family") {
    Ref<QAXICatalogChapter> chapter = NewChapter(iName);
    Ref<QAXICatalogChapterPrivate> side = PrivateOf(chapter.get());
    QAXUnicodeString message;
    EXPECT_EQ(side->CreateFamilyFromDesignTable(Table(iName, "PartNumber;Size\nM-1;1\nM-2;2\n"),
                                                message, nullptr, ResolutionDefault, 0),
              S_OK)
        << Text(message);
    return chapter;
  }

  // Positions count from 1, as in the list. A missing list or a position past its end gives an
  // empty Ref, so callers can test for it.
  Ref<QAXICatalogDescription> Member(QAXICatalogChapter& iChapter, int iPosition) {
    std::unique_ptr<QAXListValQAXICatalogDescription_var> all(iChapter.ListDescriptions());
    if (!all || iPosition > all->Size())
      return nullptr;
    QAXICatalogDescription* member = (*all)[iPosition];
    // The list is deleted on return together with its hold on the member. The reference added here
    // passes to the Ref, which releases it later.
    member->AddRef();
    return Ref<QAXICatalogDescription>(member);
  }

  Ref<QAXISpecObject> FamilyOf(QAXICatalogChapter& iChapter) {
    Ref<QAXISpecAttrAccess> access = AccessOf(&iChapter);
    // The family is stored as the first element of the chapter's ListDefaultValues attribute; a
    // chapter without that key gives an empty Ref.
    Ref<QAXISpecAttrKey> key = KeyOf(*access, "ListDefaultValues");
    return Ref<QAXISpecObject>(key ? access->GetSpecObject(key.get(), 1) : nullptr);
  }

  // A description of iChapter pointing to iTarget (as its linkable object).
  Ref<QAXICatalogDescription> Pointing(QAXICatalogChapter& iChapter, QAXBaseUnknown* iTarget) {
    Ref<QAXILinkableObject> linkable = Ask<QAXILinkableObject>(iTarget, IID_QAXILinkableObject);
    QAXICatalogDescription* made = nullptr;
    EXPECT_EQ(iChapter.AddDescription(made, linkable.get()), S_OK);
    return Ref<QAXICatalogDescription>(made);
  }

  static std::string TypeText(QAXICatalogDescriptionPrivate& iSide) {
    return Text(iSide.GetTypeText());
  }
};

TEST_F(DescriptionPrivateTest, FamilyRoleOfFamiliesMembersAndOtherDescriptions) {
  Ref<QAXICatalogChapter> chapter = FamilyChapter();
  Ref<QAXICatalogChapter> plain = NewChapter("Plain");
  Ref<QAXICatalogDescription> toDocument = Pointing(*plain, OtherPart("other.QAXPart"));
  Ref<QAXICatalogDescription> toFeature = Pointing(*plain, Table("Feature", "PartNumber\nF-1\n"));
  struct Case {
    const char* what;
    QAXBaseUnknown* description;
    HRESULT result;
    int type;
  };
  // The cases below hold bare pointers, so these Refs need names that live until the loop is over.
  Ref<QAXICatalogDescription> member = Member(*chapter, 1);
  Ref<QAXISpecObject> family = FamilyOf(*chapter);
  // A member and the family it belongs to both have a role, but different ones. Pointing to a
  // document is not enough to be a member: outside a family the call fails and sets the type to 0.
  const Case cases[] = {{"member", member.get(), S_OK, FamilyInstance},
                        {"family", family.get(), S_OK, FamilyReference},
                        {"document outside families", toDocument.get(), E_FAIL, 0},
                        {"feature", toFeature.get(), E_FAIL, 0}};
  for (const Case& c : cases) {
    Ref<QAXICatalogDescriptionPrivate> side = DescriptionPrivateOf(c.description);
    ASSERT_TRUE(side) << c.what;
    // Starting at -1 shows that the 0 expected on failure is really written by GetFamilyType.
    int type = -1;
    EXPECT_EQ(side->GetFamilyType(type), c.result) << c.what;
    EXPECT_EQ(type, c.type) << c.what;
  }
}

TEST_F(DescriptionPrivateTest, AMemberStillPointingAtTheReferencePartIsNotComputed) {
  Ref<QAXICatalogChapter> chapter = FamilyChapter();
  Ref<QAXICatalogDescriptionPrivate> side = DescriptionPrivateOf(Member(*chapter, 1).get());
  int state = -1;
  // A new member has no document of its own yet, as it points at the part its family was made
  // from. That is a regular state, so the call succeeds.
  EXPECT_EQ(side->IsResolvedObjectComputed(state), S_OK);
  EXPECT_EQ(state, NotComputed);
  // Without a text of its own in the catalog, the key's word is the text.
  EXPECT_EQ(TypeText(*side), "PartFamily");

  // Not a member: no state.
  Ref<QAXICatalogDescriptionPrivate> family = DescriptionPrivateOf(FamilyOf(*chapter).get());
  // Reset because the call on the member left NotComputed here, the very value that the failing
  // call on the family has to write.
  state = -1;
  EXPECT_EQ(family->IsResolvedObjectComputed(state), E_FAIL);
  EXPECT_EQ(state, NotComputed);
}

TEST_F(DescriptionPrivateTest, AMemberPointingToItsOwnDocumentIsComputed) {
  Ref<QAXICatalogChapter> chapter = FamilyChapter();
  Ref<QAXICatalogDescription> member = Member(*chapter, 2);
  Ref<QAXILinkableObject> own =
      Ask<QAXILinkableObject>(OtherPart("M-2.QAXPart"), IID_QAXILinkableObject);
  // From here the member leads to its own document instead of the reference part, which is what
  // makes it count as computed.
  ASSERT_EQ(member->SetObject(own.get()), S_OK);
  Ref<QAXICatalogDescriptionPrivate> side = DescriptionPrivateOf(member.get());
  Ref<QAXISynchronize> sync = Ask<QAXISynchronize>(member.get(), IID_QAXISynchronize);
  ASSERT_TRUE(sync);
  int synchronized = -1;
  // Whether the state is ComputedOK or ComputedKO depends on synchronisation, so the test asks for
  // that first and derives both the state and the text from the answer. With synchronized at 0 it
  // expects ComputedKO and PartFamilyComputedKO.
  ASSERT_EQ(sync->IsSynchronized(synchronized), S_OK);
  int state = -1;
  EXPECT_EQ(side->IsResolvedObjectComputed(state), S_OK);
  EXPECT_EQ(state, synchronized ? ComputedOK : ComputedKO);
  EXPECT_EQ(TypeText(*side), synchronized ? "PartFamilyComputedOK" : "PartFamilyComputedKO");

  // Pointing back at the reference part: the same object as the family's, not computed.
  Ref<QAXILinkableObject> reference = Ask<QAXILinkableObject>(_part, IID_QAXILinkableObject);
  ASSERT_EQ(member->SetObject(reference.get()), S_OK);
  EXPECT_EQ(side->IsResolvedObjectComputed(state), S_OK);
  EXPECT_EQ(state, NotComputed);
}

TEST_F(DescriptionPrivateTest, TypeTextsOfSubChaptersFeaturesAndDocuments) {
  Ref<QAXICatalogChapter> top = NewChapter("Top", 0);
  Ref<QAXICatalogChapter> folder = NewChapter("Folder", 0);
  // Folder carries the intermediate flag, for the Chapter case below; the family chapter Bolts is
  // an end chapter, for the Family case.
  ASSERT_EQ(PrivateOf(folder.get())->SetIntermediateChapter(), S_OK);
  Ref<QAXICatalogChapter> family = FamilyChapter("Bolts");

  // An end chapter of another catalog document.
  QAXDocument* other = nullptr;
  ASSERT_EQ(QAXDocumentServices::New("catalog", other), S_OK);
  Ref<QAXBaseUnknown> otherContainer(
      QAXInit_var(static_cast<QAXBaseUnknown*>(other))->GetRootContainer("QAXIContainer"));
  Ref<QAXICatalogChapterFactory> otherFactory = Ask<QAXICatalogChapterFactory>(
      otherContainer.get(), LibraryIID("IID_QAXICatalogChapterFactory"));
  QAXICatalogChapter* made = nullptr;
  ASSERT_EQ(otherFactory->CreateChapter("Remote", 1, made), S_OK);
  Ref<QAXICatalogChapter> remote(made);
  // The second catalog gets a file of its own before a description in the first one is linked to
  // its chapter.
  ASSERT_EQ(QAXDocumentServices::SaveAs(other, QAXUnicodeString(_dir.File("o.catalog").c_str())),
            S_OK);

  // These cases own their descriptions through Refs, because the results of Pointing are kept in
  // no other variable.
  struct Case {
    const char* what;
    Ref<QAXICatalogDescription> description;
    const char* word;
  };
  // All the descriptions belong to Top, so the word depends on the target alone. An end chapter
  // reads Family within this catalog and ExtFamily in another document, even though Remote has no
  // members.
  Case cases[] = {
      {"intermediate sub-chapter", Pointing(*top, folder.get()), "Chapter"},
      {"end sub-chapter", Pointing(*top, family.get()), "Family"},
      {"end chapter elsewhere", Pointing(*top, remote.get()), "ExtFamily"},
      {"feature", Pointing(*top, Table("Feature", "PartNumber\nF-1\n")), "Feature"},
      {"description", Pointing(*top, FamilyOf(*family).get()), "Description"},
      {"document", Pointing(*top, OtherPart("doc.QAXPart")), "Document"},
  };
  for (Case& c : cases) {
    ASSERT_TRUE(c.description) << c.what;
    Ref<QAXICatalogDescriptionPrivate> side = DescriptionPrivateOf(c.description.get());
    EXPECT_EQ(TypeText(*side), c.word) << c.what;
  }
  // A null target is accepted: the description is made but leads nowhere, and its type text says
  // so instead of being empty.
  QAXICatalogDescription* unset = nullptr;
  ASSERT_EQ(top->AddDescription(unset, nullptr), S_OK);
  Ref<QAXICatalogDescription> nothing(unset);
  EXPECT_EQ(TypeText(*DescriptionPrivateOf(nothing.get())), "Unset");
}

TEST_F(DescriptionPrivateTest, PartNumbersOfEachKeywordType) {
  struct Case {
    const char* type;
    const char* value;
    const char* text;
  };
  // Values go in as text whatever the keyword type and have to come out as the same text. A Real
  // of 12.5 must not return with added digits such as 12.500000.
  const Case cases[] = {
      {"String", "B-10", "B-10"}, {"Integer", "42", "42"}, {"Real", "12.5", "12.5"}};
  for (const Case& c : cases) {
    Ref<QAXICatalogChapter> chapter = NewChapter(c.type);
    QAXICatalogKeyword* keyword = nullptr;
    // The keyword has to exist before a description can be given a value for it. Each type gets a
    // new chapter, since the keyword is called PartNumber each time.
    ASSERT_EQ(chapter->AddKeyword("PartNumber", c.type, keyword), S_OK) << c.type;
    keyword->Release();
    QAXICatalogDescription* made = nullptr;
    ASSERT_EQ(chapter->AddDescription(made, nullptr), S_OK);
    Ref<QAXICatalogDescription> description(made);
    ASSERT_EQ(description->SetValue("PartNumber", c.value), S_OK) << c.type;
    QAXUnicodeString number;
    EXPECT_EQ(DescriptionPrivateOf(description.get())->GetPartNumber(number), S_OK) << c.type;
    EXPECT_EQ(Text(number), c.text) << c.type;
  }
  Ref<QAXICatalogChapter> without = NewChapter("Without");
  QAXICatalogDescription* made = nullptr;
  ASSERT_EQ(without->AddDescription(made, nullptr), S_OK);
  Ref<QAXICatalogDescription> description(made);
  QAXUnicodeString number("kept");
  // Any failure code will do when the chapter has no PartNumber keyword, and nothing is required
  // of the text left in number.
  EXPECT_TRUE(FAILED(DescriptionPrivateOf(description.get())->GetPartNumber(number)));
}

TEST_F(DescriptionPrivateTest, ModesAreStoredAndReadBack) {
  Ref<QAXICatalogChapter> chapter = FamilyChapter();
  Ref<QAXICatalogDescriptionPrivate> side = DescriptionPrivateOf(Member(*chapter, 1).get());
  for (QAXCatalogResolutionMode mode :
       {ResolutionRefused, ResolutionRequested, ResolutionDefault}) {
    ASSERT_EQ(side->SetResolutionMode(mode), S_OK);
    // In the passes for ResolutionRequested and ResolutionDefault this starting value differs from
    // the mode stored, so a match there must come from the getter.
    QAXCatalogResolutionMode read = ResolutionRefused;
    ASSERT_EQ(side->GetResolutionMode(read), S_OK);
    EXPECT_EQ(read, mode);
  }
  for (unsigned char flag : {1, 0}) {
    ASSERT_EQ(side->SetSyncResolvedOnlyOnDT(flag), S_OK);
    // 7 is neither of the two flags, so a getter that wrote nothing would be noticed. The flag
    // goes to 1 first and then to 0, which shows that it can be switched off again.
    unsigned char read = 7;
    ASSERT_EQ(side->GetSyncResolvedOnlyOnDT(read), S_OK);
    EXPECT_EQ(read, flag);
  }
}

TEST_F(DescriptionPrivateTest, ReachabilityOfThePointedObject) {
  Ref<QAXICatalogChapter> chapter = NewChapter("Reach");
  QAXICatalogDescription* made = nullptr;
  ASSERT_EQ(chapter->AddDescription(made, nullptr), S_OK);
  Ref<QAXICatalogDescription> empty(made);
  Ref<QAXICatalogDescriptionPrivate> emptySide = DescriptionPrivateOf(empty.get());
  _SEQUENCE_octet name;
  // Without a target there is no link to name and no object to hand out, so both of those calls
  // fail, while the reachability check succeeds.
  EXPECT_EQ(emptySide->GetPointedObjectLinkName(name), E_FAIL);
  EXPECT_EQ(emptySide->IsPointedObjectReachable(0), S_OK) << "nothing to reach";
  QAXBaseUnknown* object = nullptr;
  EXPECT_EQ(emptySide->GetPointedObject(object), E_FAIL);
  EXPECT_EQ(object, nullptr);

  QAXDocument* part = OtherPart("gone.QAXPart");
  Ref<QAXICatalogDescription> toPart = Pointing(*chapter, part);
  Ref<QAXICatalogDescriptionPrivate> side = DescriptionPrivateOf(toPart.get());
  EXPECT_EQ(side->GetPointedObjectLinkName(name), S_OK);
  EXPECT_GT(name.length(), 0u);
  EXPECT_EQ(side->IsPointedObjectReachable(0), S_OK) << "loaded";
  ASSERT_EQ(side->GetPointedObject(object), S_OK);
  ASSERT_NE(object, nullptr);
  // Released before the document is removed below, so that the test does not hold on to an object
  // of a part that is going away.
  object->Release();

  // The part is taken out of the session and then off the disk, which leaves no place to reach it
  // from, whichever mode is asked for.
  ASSERT_EQ(QAXDocumentServices::Remove(part), S_OK);
  std::filesystem::remove(_dir.File("gone.QAXPart"));
  for (int mode : {0, 1})
    EXPECT_EQ(side->IsPointedObjectReachable(mode), E_FAIL) << mode;
}

TEST_F(DescriptionPrivateTest, ThePrivateSidesAreTheLibrarysExtensions) {
  Ref<QAXICatalogChapter> chapter = FamilyChapter();
  Ref<QAXICatalogDescription> member = Member(*chapter, 1);
  Ref<QAXICatalogDescriptionPrivate> side = DescriptionPrivateOf(member.get());
  Ref<QAXICatalogChapterPrivate> chapterSide = PrivateOf(chapter.get());
  ASSERT_TRUE(side && chapterSide);
  // IsA names the class that implements the interface, which shows that the library's own
  // extension answered.
  EXPECT_STREQ(side->IsA(), "QAXCatalogDescriptionPrivateExt");
  EXPECT_TRUE(side->IsAKindOf("QAXCatalogDescriptionPrivateExt"));
  EXPECT_STREQ(chapterSide->IsA(), "QAXCatalogChapterPrivateExt");
  // Asking again must give the same pointer, so whatever the extension holds is not split between
  // several copies.
  EXPECT_EQ(DescriptionPrivateOf(member.get()).get(), side.get()) << "one object per description";
  // The extension and the description it extends count as one object, although their interface
  // pointers may differ.
  EXPECT_TRUE(SameObject(side.get(), member.get()));
}

} // namespace
} // namespace kelvory::test::families
