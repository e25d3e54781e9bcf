// The chapter build: the relations of computed keywords evaluated on the default values and on
// every description, each on its own values.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DescriptionsFixture.h"
#include "QAXIBuild.h"
#include "QAXIFepParm.h"
#include "QAXIFepParmFactory.h"
#include "QAXIFepRelation.h"
#include "QAXIFepRelationFactory.h"
#include "QAXParmDictionary.h"

namespace kelvory::test::build {
namespace {

using kelvory::test::Ask;
using kelvory::test::Ref;
using kelvory::test::Text;
using kelvory::test::U;

// Fixture for the build tests: MakePlates sets up a chapter with one formula, Build asks the
// chapter for QAXIBuild and runs it, and Real and MemberCount read back what the build left in the
// descriptions and in the container. Tests that need other keywords call Compute themselves and
// hold the formulas in local references.
class QAXCatalogChapterBuildTest : public desc::DescriptionsTest {
protected:
  // Gives a borrowed pointer: the local handle goes out of scope on return, so the keyword must
  // stay alive while the result is used. The tests see to that by keeping a Ref to each keyword.
  static QAXIFepParm* Parm(QAXICatalogKeyword& iKeyword) {
    QAXIFepParm_var parameter(static_cast<QAXBaseUnknown*>(&iKeyword));
    return parameter; // the keyword holds the parameter
  }

  // An active formula computing iOutput from iInputs (parameters of keywords or others).
  Ref<QAXIFepRelation> Compute(QAXIFepParm* iOutput, const std::vector<QAXIFepParm*>& iInputs,
                               const char* iBody) {
    // The container itself is asked for the factory interface, so the formula is created in the
    // same container as the chapter.
    QAXIFepRelationFactory_var relations(_container.get());
    EXPECT_TRUE(!!relations);
    // EXPECT_TRUE only records the failure, and ASSERT_TRUE cannot be used in a function that
    // returns a value, so the null handle needs its own return.
    if (!relations)
      return nullptr;
    QAXListValQAXBaseUnknown_var inputs;
    for (QAXIFepParm* input : iInputs)
      inputs.Append(QAXBaseUnknown_var(input));
    Ref<QAXIFepRelation> formula(relations->CreateFormula(U("Rule"), U(""), U(""), iOutput, &inputs,
                                                          U(iBody), nullptr, QAXFep::True));
    EXPECT_TRUE(formula) << iBody;
    return formula;
  }

  // A chapter that does not answer QAXIBuild is recorded as a failure here and also yields
  // E_NOINTERFACE, so the caller's comparison with S_OK fails too instead of using a null pointer.
  HRESULT Build(QAXICatalogChapter& iChapter) {
    Ref<QAXIBuild> build = Ask<QAXIBuild>(&iChapter, IID_QAXIBuild);
    EXPECT_TRUE(build);
    return build ? build->Build() : E_NOINTERFACE;
  }

  // Counts the container's members that answer the interface. The result -1 means that no list was
  // obtained, which keeps it apart from 0 for an empty list.
  int MemberCount(const char* iInterface) {
    Ref<QAXIContainer> container = Ask<QAXIContainer>(_container.get(), IID_QAXIContainer);
    // ListMembers hands over a list the caller must delete, hence the unique_ptr.
    std::unique_ptr<QAXListValQAXBaseUnknown_var> members(
        container ? container->ListMembers(iInterface) : nullptr);
    return members ? members->Size() : -1;
  }

  // Turns a failed read into nullopt, so "no value" differs from a stored 0 and can be compared
  // directly with the optional fields of the expected rows.
  static std::optional<double> Real(QAXICatalogDescription& iEntry, const char* iKeyword) {
    double value = 0;
    if (FAILED(iEntry.GetDouble(U(iKeyword), value)))
      return std::nullopt;
    return value;
  }

  // A plate chapter: Area computed as Length times Width; Width defaults to 3, Length has no
  // default.
  Ref<QAXICatalogChapter> MakePlates(int iVersion = 7) {
    Ref<QAXICatalogChapter> chapter = MakeChapter("Plates", iVersion);
    Ref<QAXICatalogKeyword> length = Add(*chapter, "Length", "Real");
    Ref<QAXICatalogKeyword> width = Add(*chapter, "Width", "Real");
    Ref<QAXICatalogKeyword> area = Add(*chapter, "Area", "Real");
    // The keywords are dereferenced below. A null chapter makes the ASSERT_TRUE at the start of
    // the calling test stop it.
    if (!length || !width || !area)
      return nullptr;
    // Only Width gets a default, so the default values lack one input of the formula until a test
    // sets Length.
    EXPECT_EQ(chapter->SetDefaultValue(U("Width"), 3.0), S_OK);
    // Compute can return null while the chapter is still returned, which is why callers check both
    // the chapter and _formula.
    _formula = Compute(Parm(*area), {Parm(*length), Parm(*width)}, "Length*Width");
    return chapter;
  }

  // The fixture's members are destroyed only after TearDown has run, so without this reset the
  // formula reference would outlive what the base TearDown takes down.
  void TearDown() override {
    _formula.reset();
    DescriptionsTest::TearDown();
  }

  // Null until MakePlates fills it. A test that reopens the container must reset it first.
  Ref<QAXIFepRelation> _formula;
};

// One description of the plate chapter. The lengths, widths and areaBefore are written before the
// build, and areaAfter is expected after it. An empty optional means "not written" before the
// build and "no value to read" after it.
struct Plate {
  const char* name;
  std::optional<double> length;
  std::optional<double> width;
  std::optional<double> areaBefore;
  std::optional<double> areaAfter;
};

const Plate kPlates[] = {
    {"P1", 4.0, 5.0, std::nullopt, 20.0},
    // Width read from the default values the description inherits.
    {"P2", 1.5, std::nullopt, 1.0, 4.5},
    // No Length anywhere: the formula gives no value and the stale one goes.
    {"P3", std::nullopt, 2.0, 99.0, std::nullopt},
};

// Builds the same chapter twice: first with no Length among the default values, then with a
// default Length of 2. The second build shows that a change of defaults reaches both the default
// values and the descriptions that inherit them.
TEST_F(QAXCatalogChapterBuildTest, EveryEntryHoldsTheValueComputedFromItsOwnValues) {
  Ref<QAXICatalogChapter> chapter = MakePlates();
  ASSERT_TRUE(chapter && _formula);
  for (const Plate& plate : kPlates) {
    Ref<QAXICatalogDescription> description = AddDescription(*chapter, plate.name);
    ASSERT_TRUE(description);
    // Naming std::pair in the first element fixes the element type as const char* with
    // optional<double>, which lets the other two be plain braces.
    for (const auto& [keyword, value] :
         {std::pair{"Length", plate.length}, {"Width", plate.width}, {"Area", plate.areaBefore}}) {
      // An empty optional must not be written as 0: the description would then hold its own value
      // instead of inheriting the default, and P2 would get an Area of 0.
      if (value) {
        ASSERT_EQ(description->SetDouble(U(keyword), *value), S_OK) << keyword;
      }
    }
  }
  // Counted after the setup and before the build, so the keywords' parameters and the formula are
  // already included and only leftovers of the build can change the numbers.
  const int parameters = MemberCount("QAXIFepParm");
  const int relations = MemberCount("QAXIFepRelation");

  EXPECT_EQ(Build(*chapter), S_OK);
  for (size_t i = 0; i < std::size(kPlates); ++i) {
    SCOPED_TRACE(kPlates[i].name);
    // Positions in the chapter start at 1 while the array starts at 0.
    Ref<QAXICatalogDescription> description = DescriptionAt(*chapter, i + 1);
    ASSERT_TRUE(description);
    // Comparing optionals also covers P3: its stale 99 must be gone, not just different.
    EXPECT_EQ(Real(*description, "Area"), kPlates[i].areaAfter);
    EXPECT_EQ(Real(*description, "Length"), kPlates[i].length) << "inputs are left as they are";
  }
  Ref<QAXICatalogDescription> defaults(chapter->GetDefaultValues());
  ASSERT_TRUE(defaults);
  EXPECT_EQ(Real(*defaults, "Area"), std::nullopt) << "the default values have no Length";
  EXPECT_EQ(MemberCount("QAXIFepParm"), parameters) << "no work parameter is left";
  EXPECT_EQ(MemberCount("QAXIFepRelation"), relations) << "no relation copy is left";

  // With a default Length, the default values get their own product too.
  ASSERT_EQ(chapter->SetDefaultValue(U("Length"), 2.0), S_OK);
  // The default values now have both inputs, 2 * 3 = 6.
  EXPECT_EQ(Build(*chapter), S_OK);
  EXPECT_EQ(Real(*defaults, "Area"), 6.0);
  // P3 lost its Area in the first build and gets one again: the inherited Length 2 times its own
  // Width 2 is 4. Using the default Width 3 would give 6.
  EXPECT_EQ(Real(*DescriptionAt(*chapter, 3), "Area"), 4.0) << "P3 now inherits Length 2";
}

// With no formula in the chapter the build still succeeds. The stored value stays, the unset one
// stays unset, and no parameter is added to the container.
TEST_F(QAXCatalogChapterBuildTest, AChapterWithoutComputedKeywordsIsLeftAsItIs) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Washers");
  ASSERT_TRUE(Add(*chapter, "Inner", "Real") && Add(*chapter, "Outer", "Real"));
  Ref<QAXICatalogDescription> description = AddDescription(*chapter, "W1");
  ASSERT_EQ(description->SetDouble(U("Outer"), 8.0), S_OK);
  const int parameters = MemberCount("QAXIFepParm");
  EXPECT_EQ(Build(*chapter), S_OK);
  EXPECT_EQ(Real(*description, "Outer"), 8.0);
  EXPECT_EQ(Real(*description, "Inner"), std::nullopt);
  EXPECT_EQ(MemberCount("QAXIFepParm"), parameters);
}

// A relation that reads a parameter outside the chapter is not copied: its keyword is read as an
// input and its stored values stay.
TEST_F(QAXCatalogChapterBuildTest, ARelationOverAnOutsideParameterLeavesItsKeywordsValues) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Beams");
  Ref<QAXICatalogKeyword> length = Add(*chapter, "Length", "Real");
  Ref<QAXICatalogKeyword> mass = Add(*chapter, "Mass", "Real");
  ASSERT_TRUE(length && mass);
  QAXIFepParmFactory_var factory(_container.get());
  // Density is created straight in the container and belongs to no keyword of the chapter, which
  // makes it the outside parameter.
  Ref<QAXIFepParm> density(factory->CreateReal(U("Density"), 7.8));
  ASSERT_TRUE(density);
  Ref<QAXIFepRelation> formula =
      Compute(Parm(*mass), {Parm(*length), density.get()}, "Length*Density");
  ASSERT_TRUE(formula);
  Ref<QAXICatalogDescription> description = AddDescription(*chapter, "B1");
  ASSERT_EQ(description->SetDouble(U("Length"), 2.0), S_OK);
  // The value 7 is chosen to differ from the formula's own result, 2 * 7.8 = 15.6, so an
  // evaluation would show.
  ASSERT_EQ(description->SetDouble(U("Mass"), 7.0), S_OK);
  EXPECT_EQ(Build(*chapter), S_OK);
  EXPECT_EQ(Real(*description, "Mass"), 7.0);
}

// Each kind of keyword is fed to its relation and written back in its own form.
TEST_F(QAXCatalogChapterBuildTest, ComputedValuesOfEveryKindAreWrittenInTheirForm) {
  Ref<QAXICatalogChapter> chapter = MakeChapter("Labels");
  Ref<QAXICatalogKeyword> count = Add(*chapter, "Count", "Integer");
  Ref<QAXICatalogKeyword> code = Add(*chapter, "Code", "String");
  Ref<QAXICatalogKeyword> flag = Add(*chapter, "Flag", "Boolean");
  Ref<QAXICatalogKeyword> twice = Add(*chapter, "Twice", "Integer");
  Ref<QAXICatalogKeyword> label = Add(*chapter, "Label", "String");
  Ref<QAXICatalogKeyword> off = Add(*chapter, "Off", "Boolean");
  Ref<QAXICatalogKeyword> span = Add(*chapter, "Span", "Length");
  ASSERT_TRUE(count && code && flag && twice && label && off && span);
  // Holds a reference to each formula until the test ends. Compute has already recorded a failure
  // for any that is null.
  std::vector<Ref<QAXIFepRelation>> formulas;
  formulas.push_back(Compute(Parm(*twice), {Parm(*count)}, "Count*2"));
  formulas.push_back(Compute(Parm(*label), {Parm(*code)}, "Code + \"-A\""));
  formulas.push_back(Compute(Parm(*off), {Parm(*flag)}, "NOT Flag"));
  // Lengths are kept in metres, so a Count of 3 gives 3 mm, stored as 0.003.
  formulas.push_back(Compute(Parm(*span), {Parm(*count)}, "Count*1mm"));

  // The first three fields are the inputs and the last three the expected results. The second row
  // covers a negative number, an empty string and a false flag: -4 gives -8 and -0.004, "" gives
  // "-A", and NOT 0 gives 1.
  const struct {
    int count;
    const char* code;
    unsigned char flag;
    int twice;
    const char* label;
    unsigned char off;
    double span;
  } rows[] = {{3, "X", 1, 6, "X-A", 0, 0.003}, {-4, "", 0, -8, "-A", 1, -0.004}};
  for (const auto& row : rows) {
    // The second row's code is empty, so "E" serves as the description's name. The Code keyword
    // itself still gets the empty string.
    Ref<QAXICatalogDescription> description =
        AddDescription(*chapter, row.code[0] ? row.code : "E");
    ASSERT_EQ(description->SetInteger(U("Count"), row.count), S_OK);
    ASSERT_EQ(description->SetString(U("Code"), U(row.code)), S_OK);
    ASSERT_EQ(description->SetBoolean(U("Flag"), row.flag), S_OK);
  }
  EXPECT_EQ(Build(*chapter), S_OK);
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].count);
    Ref<QAXICatalogDescription> description = DescriptionAt(*chapter, i + 1);
    int integer = 0;
    QAXUnicodeString text;
    // Starts at 9, which is neither 0 nor 1, so a read that leaves the output untouched cannot
    // pass.
    unsigned char boolean = 9;
    double real = 0;
    EXPECT_EQ(description->GetInteger(U("Twice"), integer), S_OK);
    EXPECT_EQ(integer, rows[i].twice);
    EXPECT_EQ(description->GetString(U("Label"), text), S_OK);
    EXPECT_EQ(Text(text), rows[i].label);
    EXPECT_EQ(description->GetBoolean(U("Off"), boolean), S_OK);
    EXPECT_EQ(boolean, rows[i].off);
    EXPECT_EQ(description->GetDouble(U("Span"), real), S_OK);
    // Span is the result of a floating-point product, so it is compared within a few units in the
    // last place.
    EXPECT_DOUBLE_EQ(real, rows[i].span);
  }
}

// Checks that a computed value is saved with the catalog: it is read after reopening without a
// second build.
TEST_F(QAXCatalogChapterBuildTest, AKeywordsValuesSurviveABuildAcrossSaveAndReopen) {
  {
    Ref<QAXICatalogChapter> chapter = MakePlates();
    ASSERT_TRUE(chapter && _formula);
    Ref<QAXICatalogDescription> description = AddDescription(*chapter, "P1");
    // With the default Width 3 the expected Area is 2.5 * 3 = 7.5.
    ASSERT_EQ(description->SetDouble(U("Length"), 2.5), S_OK);
    ASSERT_EQ(Build(*chapter), S_OK);
    // The chapter and description references end with this block, but _formula belongs to the
    // fixture and must be dropped by hand before the container is reopened.
    _formula.reset();
  }
  SaveAndReopen("plates.catalog");
  Ref<QAXICatalogChapter> chapter = FindChapter("Plates");
  ASSERT_TRUE(chapter);
  Ref<QAXICatalogDescription> description = DescriptionAt(*chapter, 1);
  ASSERT_TRUE(description);
  EXPECT_EQ(Real(*description, "Area"), 7.5);
}

// An old chapter keeps its values as attributes of its entries; the build writes them there.
TEST_F(QAXCatalogChapterBuildTest, AnOldChapterIsBuiltInItsOwnStorage) {
  Ref<QAXICatalogChapter> chapter = MakePlates(5);
  ASSERT_TRUE(chapter && _formula);
  Ref<QAXICatalogDescription> description = AddDescription(*chapter, "P1");
  ASSERT_EQ(description->SetDouble(U("Length"), 4.0), S_OK);
  EXPECT_EQ(Build(*chapter), S_OK);
  // The inherited Width counts in the old storage too: 4 * 3 = 12.
  EXPECT_EQ(Real(*description, "Area"), 12.0);
  EXPECT_TRUE(kelvory::test::HasAttribute(description.get(), "Area"));
  EXPECT_TRUE(kelvory::test::FeaturesOf(description.get(), "KeywordsValues").empty());
}

} // namespace
} // namespace kelvory::test::build
