// Building a part family from a design table: keywords from its columns, the family linked to the
// table, one member per row keyed by its part number, the resolve column, and the refusals.
#include "FamiliesFixture.h"
#include "QAXICatalogFamily.h"
#include "QAXFrmEditor.h"
#include "QAXFrmObjectEditor.h"
#include "QAXGlobalFunctions.h"
#include "QAXParmDictionary.h"
#include "QAXSpecDUAServices.h"
#include "QAXIFepParm.h"
#include "QAXIFepParmFactory.h"
#include "QAXIFepRelationFactory.h"
#include "QAXListValQAXBaseUnknown_var.h"

namespace kelvory::test::families {
namespace {

class FamilyBuildTest : public FamiliesTest {
protected:
  struct Build {
    HRESULT result;
    std::string message;
    std::vector<Ref<QAXICatalogDescription>> created;
  };

  // Builds the family through the chapter's private interface and gathers result, message and
  // members in one value. The members are returned even when the build fails, so a test can look
  // at a partial outcome.
  Build Run(QAXICatalogChapter& iChapter, QAXIDesignTable* iTable,
            QAXCatalogResolutionMode iMode = ResolutionDefault) {
    Ref<QAXICatalogChapterPrivate> side = PrivateOf(&iChapter);
    EXPECT_TRUE(side);
    QAXUnicodeString message;
    QAXListValQAXICatalogDescription_var created;
    Build out;
    out.result = side->CreateFamilyFromDesignTable(iTable, message, &created, iMode, 0);
    out.message = Text(message);
    for (int i = 1; i <= created.Size(); ++i) {
      QAXICatalogDescription* member = created[i];
      // The list keeps its own reference and Ref takes over the one it is given, so an extra one
      // is added here. Without it the member would be released twice, once by the list and once by
      // the Ref.
      member->AddRef();
      out.created.emplace_back(member);
    }
    return out;
  }

  // The families the chapter keeps, as features.
  std::vector<Ref<QAXISpecObject>> Families(QAXICatalogChapter& iChapter) {
    // Reads the chapter's list attribute directly, counting from 1. A chapter without that
    // attribute gives an empty vector, which the refusal tests read as "no family was made".
    std::vector<Ref<QAXISpecObject>> families;
    Ref<QAXISpecAttrAccess> access = AccessOf(&iChapter);
    Ref<QAXISpecAttrKey> key = KeyOf(*access, "ListDefaultValues");
    for (int i = 1; key && i <= access->GetListSize(key.get()); ++i)
      families.emplace_back(access->GetSpecObject(key.get(), i));
    return families;
  }

  // Answers -1 when the mode cannot be read, so that a failed call is not mistaken for the mode
  // the variable was preset to.
  static int Mode(QAXICatalogDescriptionPrivate& iSide) {
    QAXCatalogResolutionMode mode = ResolutionRefused;
    return SUCCEEDED(iSide.GetResolutionMode(mode)) ? int(mode) : -1;
  }
};

TEST_F(FamilyBuildTest, KeywordsFromColumnsAndOneMemberPerRowKeptOnSave) {
  Ref<QAXICatalogChapter> chapter = NewChapter("Bolts");
  // The second row ends in an empty Finish cell; it must still give a member.
  Build out = Run(*chapter, Table("Bolts", "PartNumber;Size;Finish\nB-10;10;zinc\nB-12;12;\n"));
  ASSERT_EQ(out.result, S_OK) << out.message;
  ASSERT_EQ(out.created.size(), 2u);
  EXPECT_EQ(Members(*chapter), (std::vector<std::string>{"B-10", "B-12"}));
  EXPECT_EQ(ValueOf(out.created[0].get(), "Size"), "10");
  EXPECT_EQ(ValueOf(out.created[0].get(), "Finish"), "zinc");
  EXPECT_EQ(ValueOf(out.created[1].get(), "PartNumber"), "B-12");
  for (const char* keyword : {"PartNumber", "Size", "Finish"}) {
    Ref<QAXICatalogKeyword> found(chapter->FindKeyword(keyword));
    EXPECT_TRUE(found) << keyword;
  }
  std::vector<Ref<QAXISpecObject>> families = Families(*chapter);
  ASSERT_EQ(families.size(), 1u);
  // The two kinds are told apart by type: the family is the reference, and the members made from
  // rows are its instances.
  EXPECT_EQ(FamilyType(families[0].get()), FamilyReference);
  EXPECT_EQ(FamilyType(out.created[0].get()), FamilyInstance);
  EXPECT_EQ(ListSize(families[0].get(), "LocalStamp"), 6) << "stamp of the reference part";
  Ref<QAXICatalogDescription> family =
      Ask<QAXICatalogDescription>(families[0].get(), LibraryIID("IID_QAXICatalogDescription"));
  QAXUnicodeString pointed;
  ASSERT_EQ(family->GetObjectDisplayName(pointed), S_OK);
  EXPECT_FALSE(pointed.IsEmpty());

  // References into the document are dropped before it is saved and opened again. What is checked
  // afterwards comes from the newly listed chapter, so it shows what was really stored.
  out.created.clear();
  families.clear();
  family.reset();
  chapter.reset();
  SaveAndReopen("bolts.catalog");
  std::unique_ptr<QAXListValQAXICatalogChapter_var> chapters(_factory->ListChapters());
  ASSERT_TRUE(chapters && chapters->Size() == 1);
  // This pointer is borrowed from the list, so chapters has to outlive it.
  QAXICatalogChapter* reopened = (*chapters)[1];
  EXPECT_EQ(Members(*reopened), (std::vector<std::string>{"B-10", "B-12"}));
  std::unique_ptr<QAXListValQAXICatalogDescription_var> members(reopened->ListDescriptions());
  EXPECT_EQ(ValueOf((*members)[2], "Size"), "12");
  EXPECT_EQ(FamilyType((*members)[1]), FamilyInstance);
  EXPECT_EQ(Families(*reopened).size(), 1u);
}

TEST_F(FamilyBuildTest, ARepeatedPartNumberStopsAfterTheEarlierRows) {
  Ref<QAXICatalogChapter> chapter = NewChapter("Repeats");
  // Rows are handled in order: A and B are made, the third row repeats A and stops the build, and
  // C is never reached. The two members already made are not rolled back, so a failed build can
  // leave a chapter partly filled.
  Build out = Run(*chapter, Table("Repeats", "PartNumber;Size\nA;1\nB;2\nA;3\nC;4\n"));
  EXPECT_EQ(out.result, E_FAIL);
  EXPECT_EQ(out.message, Msg("QAXPevMsg", "AddDescriptionKO", "A"));
  // Guards the check above: if the message text ignored its argument, A and B would give the same
  // string and the first comparison would prove nothing.
  EXPECT_NE(out.message, Msg("QAXPevMsg", "AddDescriptionKO", "B"));
  EXPECT_EQ(Members(*chapter), (std::vector<std::string>{"A", "B"}));
}

// The first family goes with its last member (its members are replaced by the second build).
TEST_F(FamilyBuildTest, BuildingTheSameTableAgainReplacesTheMembers) {
  Ref<QAXICatalogChapter> chapter = NewChapter("Twice");
  QAXIDesignTable_var table = Table("Twice", "PartNumber;Size\nT-1;1\nT-2;2\n");
  Build first = Run(*chapter, table);
  ASSERT_EQ(first.result, S_OK) << first.message;
  // The test lets go of the first members before the second build replaces them, so its own
  // references do not keep them alive.
  first.created.clear();
  Build second = Run(*chapter, table);
  ASSERT_EQ(second.result, S_OK) << second.message;
  EXPECT_EQ(Members(*chapter), (std::vector<std::string>{"T-1", "T-2"}));
  EXPECT_EQ(Families(*chapter).size(), 1u);
  int count = 0;
  // Asks the chapter for its count as well, a second route besides the names, so that leftovers of
  // the first build would show up as more than 2.
  ASSERT_EQ(chapter->GetNumberOfDescriptions(count), S_OK);
  EXPECT_EQ(count, 2);
}

TEST_F(FamilyBuildTest, AHeaderOnlyTableMakesTheFamilyWithoutMembers) {
  // Without rows a column has no type of its own: Size takes its parameter's, and PartNumber is
  // a String whatever its column gives.
  QAXIDesignTable_var table = Table("Empty", "PartNumber;Size\n");
  QAXIFepParmFactory_var parms(_relations);
  QAXIFepParm* size = parms->CreateInteger("Size", 0);
  ASSERT_NE(size, nullptr);
  // The _var takes its own reference, so the one returned by the factory is released right after.
  QAXIFepParm_var held(size);
  size->Release();
  // Columns count from 1, so 2 is Size. PartNumber is left without a parameter on purpose, to show
  // that it needs none.
  ASSERT_EQ(table->AssociateColumn(2, held), S_OK);
  Ref<QAXICatalogChapter> chapter = NewChapter("Empty");
  Build out = Run(*chapter, table, ResolutionRequested);
  // A table without rows is no error: the build succeeds, and the family is made with its keywords
  // and its stamp, ready for rows to come.
  EXPECT_EQ(out.result, S_OK) << out.message;
  EXPECT_TRUE(out.created.empty());
  std::vector<Ref<QAXISpecObject>> families = Families(*chapter);
  ASSERT_EQ(families.size(), 1u);
  EXPECT_EQ(ListSize(families[0].get(), "LocalStamp"), 6);
  Ref<QAXICatalogDescriptionPrivate> side = DescriptionPrivateOf(families[0].get());
  EXPECT_EQ(Mode(*side), ResolutionDefault) << "no row gave the family the caller's mode";
  for (const char* name : {"PartNumber", "Size"}) {
    Ref<QAXICatalogKeyword> keyword(chapter->FindKeyword(name));
    EXPECT_TRUE(keyword) << name;
  }
}

TEST_F(FamilyBuildTest, TheResolveColumnSetsEachMembersMode) {
  Ref<QAXICatalogChapter> chapter = NewChapter("Resolve");
  // The five cells cover a full word, another letter case, an empty cell, a one-letter form and an
  // unknown word. The caller's mode is ResolutionRequested, so R-2 shows that a cell wins over it.
  Build out = Run(*chapter,
                  Table("Resolve", "PartNumber;QAXCatalog_ResolveDescription\n"
                                   "R-1;true\nR-2;False\nR-3;\nR-4;t\nR-5;maybe\n"),
                  ResolutionRequested);
  ASSERT_EQ(out.result, S_OK) << out.message;
  ASSERT_EQ(out.created.size(), 5u);
  // An empty or unknown cell leaves the member reading the family's mode (set through the
  // family interface when the family services answer it).
  Ref<QAXISpecObject> familyFeature(QAXSpecDUAServices::GetReference(
      Ask<QAXISpecObject>(out.created[0].get(), IID_QAXISpecObject).get()));
  Ref<QAXICatalogDescriptionPrivate> family = DescriptionPrivateOf(familyFeature.get());
  ASSERT_TRUE(family);
  // The family's mode is read rather than assumed, and the expectations for R-3 and R-5 are built
  // from it.
  const int familyMode = Mode(*family);
  // In row order: true gives requested, False gives refused, the empty cell the family's mode, t
  // requested again, and maybe the family's mode.
  const int modes[] = {ResolutionRequested, ResolutionRefused, familyMode, ResolutionRequested,
                       familyMode};
  for (size_t i = 0; i < out.created.size(); ++i) {
    Ref<QAXICatalogDescriptionPrivate> side = DescriptionPrivateOf(out.created[i].get());
    ASSERT_TRUE(side);
    EXPECT_EQ(Mode(*side), modes[i]) << NameOf(out.created[i].get());
  }
}

TEST_F(FamilyBuildTest, RefusalsAndTableFaultsAnswerWithTheirMessage) {
  Ref<QAXICatalogChapter> chapter = NewChapter("Faults");
  // The table is held in a _var, so the tables made for the list live as long as the list itself.
  struct Case {
    const char* what;
    QAXIDesignTable_var table;
    HRESULT result;
    std::string message;
  };
  // A missing table aborts, while a table that is there but cannot serve fails. Callers can tell
  // the two apart by the result as well as by the message.
  const Case cases[] = {
      {"no table", NULL_var, E_ABORT, Msg("QAXCatalogEditor_msg", "NODTFound.WarningMessage")},
      {"no PartNumber column", Table("NoNumber", "Size\n1\n"), E_FAIL,
       Msg("QAXPevMsg", "PartNumberColumnInDTFound.ErrorMessage")},
  };
  for (const Case& c : cases) {
    // Both cases share one chapter, which works because a refusal leaves no family behind.
    Build out = Run(*chapter, c.table);
    EXPECT_EQ(out.result, c.result) << c.what;
    EXPECT_EQ(out.message, c.message) << c.what;
    // Without this check the comparison above would also hold if the message and the expected text
    // were both empty.
    EXPECT_FALSE(out.message.empty()) << c.what;
    EXPECT_TRUE(Families(*chapter).empty()) << c.what;
  }
}

TEST_F(FamilyBuildTest, APartNumberColumnOfRealsIsRefused) {
  QAXIDesignTable_var table = Table("Reals", "PartNumber;Size\n1.5;1\n");
  QAXIFepParmFactory_var parms(_relations);
  ASSERT_TRUE(!!parms);
  QAXIFepParm* real = parms->CreateReal("PartNumber", 0.);
  ASSERT_NE(real, nullptr);
  QAXIFepParm_var held(real);
  real->Release();
  // Column 1 is tied to a real parameter, which gives PartNumber the wrong type whatever its cells
  // hold.
  ASSERT_EQ(table->AssociateColumn(1, held), S_OK);
  Ref<QAXICatalogChapter> chapter = NewChapter("Reals");
  Build out = Run(*chapter, table);
  EXPECT_EQ(out.result, E_FAIL);
  EXPECT_EQ(out.message, Msg("QAXPevMsg", "PartNumberColumnWrongType.ErrorMessage"));
  // The type is refused before a family is made, unlike the table outside any document, which
  // fails later and leaves one.
  EXPECT_TRUE(Families(*chapter).empty());
}

TEST_F(FamilyBuildTest, ATableOutsideAnyDocumentLeavesTheFamilyWithoutMembers) {
  const std::string path = _dir.File("loose.txt");
  WriteFile(path, "PartNumber;Size\nL-1;1\n");
  // The table is made by the volatile factory instead of the fixture's relations, so that no
  // document contains it. The factory and the table each come with a reference of their own,
  // released once a _var holds the object.
  QAXBaseUnknown* factory = QAXGlobalFunctions::GetTypeDictionary()->GetVolatileFactory();
  QAXIFepRelationFactory_var relations(factory);
  factory->Release();
  QAXIDesignTable* made = relations->CreateDesignTable("Loose", "", path.c_str(), 0, 0);
  ASSERT_NE(made, nullptr);
  QAXIDesignTable_var table(made);
  made->Release();
  Ref<QAXICatalogChapter> chapter = NewChapter("Loose");
  Build out = Run(*chapter, table);
  // The failure comes after the family has been created, so E_FAIL from a build does not mean that
  // the chapter is unchanged.
  EXPECT_EQ(out.result, E_FAIL);
  EXPECT_EQ(out.message, Msg("QAXPevMsg", "DocContainingDTFound.ErrorMessage"));
  std::vector<Ref<QAXISpecObject>> families = Families(*chapter);
  ASSERT_EQ(families.size(), 1u);
  // A table outside any document cannot be linked either: the family stays, unlinked.
  EXPECT_NE(FamilyType(families[0].get()), FamilyReference);
  EXPECT_TRUE(Members(*chapter).empty());

  // The family alone: its out-pointer is emptied only when the document is missing.
  Ref<QAXICatalogChapterPrivate> side = PrivateOf(chapter.get());
  // The pointer is preset to its own address, a value that is not null and is never followed. That
  // makes it visible whether a call wrote to it.
  QAXICatalogFamily* given = reinterpret_cast<QAXICatalogFamily*>(&given);
  QAXUnicodeString message;
  // Without a table the call aborts before it touches the out-pointer, so a caller must not read
  // it after E_ABORT.
  EXPECT_EQ(side->CreateFamily(nullptr, given, message), E_ABORT);
  EXPECT_EQ(given, reinterpret_cast<QAXICatalogFamily*>(&given));
  // Here the table exists but its document does not, and the pointer is set to null before the
  // failure is returned.
  EXPECT_EQ(side->CreateFamily(table, given, message), E_FAIL);
  EXPECT_EQ(given, nullptr);
  EXPECT_EQ(Text(message), Msg("QAXPevMsg", "DocContainingDTFound.ErrorMessage"));
}

// The family interface is the family description's own: CreateFamilyWithDescriptions looks for
// it among the members and finds none, CreateFamily hands it out.
TEST_F(FamilyBuildTest, OnlyTheFamilyDescriptionAnswersTheFamilyInterface) {
  Ref<QAXICatalogChapter> chapter = NewChapter("Handed");
  Ref<QAXICatalogChapterPrivate> side = PrivateOf(chapter.get());
  QAXICatalogFamily* family = nullptr;
  // The call fails because it has no family interface to hand out, yet its work is done: H-1
  // exists afterwards, and the family counted below does too. The failure must not be read as
  // "nothing was built".
  EXPECT_TRUE(
      FAILED(side->CreateFamilyWithDescriptions(Table("Handed", "PartNumber\nH-1\n"), family)));
  EXPECT_EQ(family, nullptr);
  EXPECT_EQ(Members(*chapter), (std::vector<std::string>{"H-1"}));

  QAXUnicodeString message;
  EXPECT_EQ(side->CreateFamily(Table("Bare", "PartNumber\nX-1\n"), family, message), S_OK);
  // Takes over the reference that CreateFamily handed out, so it is released at the end of the
  // test.
  Ref<QAXICatalogFamily> handed(family);
  ASSERT_TRUE(handed);
  EXPECT_EQ(Members(*chapter), (std::vector<std::string>{"H-1"})) << "no members made";
  // One family comes from the call that failed above, the other from CreateFamily.
  EXPECT_EQ(Families(*chapter).size(), 2u);
  EXPECT_EQ(FamilyType(handed.get()), FamilyReference);
}

TEST_F(FamilyBuildTest, AMemberIsAddedOnlyForAFamilyOfThisChapter) {
  Ref<QAXICatalogChapter> chapter = NewChapter("Own");
  Ref<QAXICatalogChapter> other = NewChapter("Other");
  ASSERT_EQ(Run(*chapter, Table("Own", "PartNumber\nO-1\n")).result, S_OK);
  std::vector<Ref<QAXISpecObject>> families = Families(*chapter);
  ASSERT_EQ(families.size(), 1u);
  Ref<QAXICatalogDescription> family =
      Ask<QAXICatalogDescription>(families[0].get(), LibraryIID("IID_QAXICatalogDescription"));
  ASSERT_TRUE(family);
  Ref<QAXICatalogChapterPrivate> foreign = PrivateOf(other.get());
  // The family is valid but belongs to another chapter, so the answer is null, the same as for no
  // family at all.
  EXPECT_EQ(foreign->AddFamilyDescription(family.get(), "O-2"), nullptr);
  EXPECT_EQ(foreign->AddFamilyDescription(nullptr, "O-2"), nullptr);
  // The design table has no row O-2. The given part number alone supplies both the member's name
  // and its PartNumber value.
  Ref<QAXICatalogDescription> added(
      PrivateOf(chapter.get())->AddFamilyDescription(family.get(), "O-2"));
  ASSERT_TRUE(added);
  EXPECT_EQ(NameOf(added.get()), "O-2");
  EXPECT_EQ(ValueOf(added.get(), "PartNumber"), "O-2");
  EXPECT_EQ(Members(*chapter), (std::vector<std::string>{"O-1", "O-2"}));
}

// A row names a description that exists already: the member takes its place and its name.
TEST_F(FamilyBuildTest, AMemberReplacesTheDescriptionOfItsName) {
  Ref<QAXICatalogChapter> chapter = NewChapter("Replace");
  QAXICatalogDescription* made = nullptr;
  // A plain description without a family, renamed so that it collides with the second row of the
  // table.
  ASSERT_EQ(chapter->AddDescription(made, nullptr), S_OK);
  Ref<QAXICatalogDescription> old(made);
  ASSERT_EQ(old->SetName("R-2"), S_OK);
  Build out = Run(*chapter, Table("Replace", "PartNumber\nR-1\nR-2\n"));
  ASSERT_EQ(out.result, S_OK) << out.message;
  EXPECT_EQ(Members(*chapter), (std::vector<std::string>{"R-1", "R-2"}));
  ASSERT_EQ(out.created.size(), 2u);
  EXPECT_EQ(NameOf(out.created[1].get()), "R-2");
  // The name alone could still belong to the old description; the instance type proves that a
  // family member now stands in its place.
  EXPECT_EQ(FamilyType(out.created[1].get()), FamilyInstance);
}

// With the variable unset, the reference part's editor is asked to close; one that keeps unsaved
// work refuses, and so does the building.
TEST_F(FamilyBuildTest, AnOpenReferencePartIsClosedFirstUnlessItHoldsUnsavedWork) {
  // One table serves both passes. That works because the first pass is refused and changes
  // nothing; the second builds from it for the first time.
  QAXIDesignTable_var table = Table("Opened", "PartNumber\nP-1\n");
  for (bool dirty : {true, false}) {
    QAXFrmEditor* editor = new QAXFrmObjectEditor(_part); // kept by this test: no frame
    // Set in both directions, so that each pass states the condition it needs instead of relying
    // on what went before.
    _part->SetDirty(dirty ? 1 : 0);
    Ref<QAXICatalogChapter> chapter = NewChapter(dirty ? "Dirty" : "Clean");
    Build out = Run(*chapter, table);
    if (dirty) {
      EXPECT_EQ(out.result, E_ABORT);
      EXPECT_EQ(out.message,
                Msg("QAXCatalogEditor_msg", "RefPartInFamilyOpened_Creation.WarningMessage"));
      EXPECT_TRUE(Families(*chapter).empty()) << "nothing changed";
      EXPECT_EQ(editor->IsClosed(), 0);
      // The refused editor is still open. Its part is marked as saved first, since Close would
      // otherwise be refused again and the editor would stay open into the second pass.
      _part->SetDirty(0);
      EXPECT_EQ(editor->Close(), S_OK);
    } else {
      EXPECT_EQ(out.result, S_OK) << out.message;
      EXPECT_EQ(editor->IsClosed(), 1);
      EXPECT_EQ(Members(*chapter), (std::vector<std::string>{"P-1"}));
    }
    // The test's own reference is released last, so that IsClosed can still be asked after the
    // build has closed the editor.
    editor->Release();
  }
}

} // namespace
} // namespace kelvory::test::families
