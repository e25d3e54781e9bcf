// Save then load gives back the same image, for every kind of content a document holds.
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "KelvoryTestSupport.h"
#include "QAXSpecDocStream.h"
#include "QAXSpecStore.h"
#include "SpecStoreTestImages.h"

using namespace kelvory::test;

namespace {

// One row of the parameterised test. build gets a fresh BaseImage() for its row, so it may change
// or replace anything in it without another row seeing the change.
struct RoundTripCase {
  const char* name;
  std::function<void(Image&)> build; // changes BaseImage()
};

// The length 4 keeps both zero bytes; built from the bare pointer, the string would end at the
// first one and hold just "a". With the two UTF-8 characters of 2 and 3 bytes added, it has 9
// bytes.
std::string StringWithNul() {
  return std::string("a\0b\0", 4) + "\xC3\xA9\xE2\x82\xAC";
}

// The order of rows matters beyond this table: SavingTheLoadedImageAgainGivesTheSameImage picks
// its row by index. A row inserted near the top changes what that test covers.
const RoundTripCase kCases[] = {
    {"BaseDocument", [](Image&) {}},
    {"EmptyDocument", [](Image& im) { im = Image{}; }},
    {"Integers",
     [](Image& im) {
       FindFeature(im, 10)->values.push_back({"kindIsEndChapter", 0, int64_t(7)});
       // Erases by position, not by name: the fourth value goes. Feature 10 must therefore leave
       // BaseImage() with at least three values, and with exactly three the one just pushed would
       // be the one lost.
       FindFeature(im, 10)->values.erase(FindFeature(im, 10)->values.begin() + 3);
       // The two ends of the 64-bit range, where an encoding that negates or shifts the number
       // would overflow.
       FindFeature(im, 12)->values.push_back({"Min", 0, std::numeric_limits<int64_t>::min()});
       FindFeature(im, 12)->values.push_back({"Max", 0, std::numeric_limits<int64_t>::max()});
       FindFeature(im, 12)->values.push_back({"Zero", 0, int64_t(0)});
     }},
    {"Reals",
     [](Image& im) {
       auto& v = FindFeature(im, 12)->values;
       // 0.1 has no exact binary form, so a real passed through text with too few digits would
       // come back different.
       v.push_back({"Tenth", 0, 0.1});
       v.push_back({"NegativeZero", 0, -0.0});
       // A real without a fraction has to come back as a double: a variant holding the integer 3
       // is not equal to one holding 3.0.
       v.push_back({"Whole", 0, 3.0});
       v.push_back({"Huge", 0, 1e308});
       // The smallest positive double, a subnormal; rounding it to zero would show as a
       // difference.
       v.push_back({"Tiny", 0, 4.9e-324});
       v.push_back({"Infinite", 0, std::numeric_limits<double>::infinity()});
       v.push_back({"MinusInfinite", 0, -std::numeric_limits<double>::infinity()});
     }},
    {"BooleansAndStrings",
     [](Image& im) {
       auto& v = FindFeature(im, 12)->values;
       // A boolean has no type of its own among the values: it is held as int64_t.
       v.push_back({"ItIsAChapter", 0, int64_t(1)});
       v.push_back({"Name", 0, std::string()});
       v.push_back({"Text", 0, StringWithNul()});
       v.push_back({"Long", 0, std::string(100000, 'x')});
     }},
    // More bytes than one feature's packing starts with room for: words met for the first time,
    // the longest numbers and texts between them, the room growing in the middle of a feature.
    {"ManyValuesOfOneFeature",
     [](Image& im) {
       auto& v = FindFeature(im, 12)->values;
       int texts = 0;
       // Two thirds of the rounds bring an attribute name not met before, 4000 in all. The rest
       // add to the one list "ManyTexts" at indexes 1 to 2000, with texts of 0 to 39 bytes: i = 2
       // gives 2 bytes, i = 80 gives none. Numbers alternate too: i = 0 gives -1, i = 3 the
       // smallest integer.
       for (int i = 0; i < 6000; ++i) {
         const std::string attr = "Many" + std::to_string(i);
         if (i % 3 == 0)
           v.push_back({attr, 0, i % 2 ? std::numeric_limits<int64_t>::min() : int64_t(-1)});
         else if (i % 3 == 1)
           v.push_back({attr, 0, -1e300 * i});
         else
           v.push_back({"ManyTexts", ++texts, std::string(size_t(i % 40), 't')});
       }
     }},
    {"OctetsAndLinkNames",
     [](Image& im) {
       auto& v = FindFeature(im, 12)->values;
       // The explicit length of 13 carries the zero bytes, the trailing ones included, into the
       // octets.
       v.push_back({"ExternalObject", 0, Bytes(std::string("QLN1\0\0\0\x01o\0\0\0\0", 13))});
       v.push_back({"ImgData", 1, Bytes(std::string(300000, '\0') + "\xFF\xD8")});
       // Octets of length zero are still a value and must not come back as a hole or go missing.
       v.push_back({"Empty", 1, Image::Octets{}});
     }},
    {"Lists",
     [](Image& im) {
       auto& v = FindFeature(im, 10)->values;
       v.push_back({"Descriptions", 2, std::monostate{}}); // a hole, as old catalogs have
       v.push_back({"Descriptions", 3, Image::FeatureRef{11}});
       // Index -1 marks a list that is there but has no elements, and goes with monostate. Save
       // refuses the same index with a value, as RefusesAnImageThatWouldNotLoad checks.
       v.push_back({"Components", -1, std::monostate{}}); // local and empty
       auto& s = FindFeature(im, 12)->values;
       // Elements count from 1: index 1 holds 2025, index 6 holds 2030.
       for (int i = 1; i <= 6; ++i)
         s.push_back({"LocalStamp", i, int64_t(2024 + i)});
       s.push_back({"Reals", 1, 1.5});
       s.push_back({"Texts", 1, std::string("one")});
       s.push_back({"Texts", 2, std::string("two")});
     }},
    {"InstancesAndFathers",
     [](Image& im) {
       Image::Feature second = Feature(15, "Screws.2", "QAXCatalogDescription");
       second.referenceId = 11;
       second.fatherId = 10;
       second.fatherAttr = "Descriptions";
       Image::Feature nested = Feature(16, "Screws.2.1", "QAXCatalogDescription");
       // An instance of an instance: 16 refers to 15, which refers to 11, so references have to be
       // followed through more than one step.
       nested.referenceId = 15;
       nested.alias = "Second screw";
       nested.instanceCounter = 3;
       im.features.push_back(second);
       im.features.push_back(nested);
       // Looked up after the two push_backs, since those may move the features and leave an
       // earlier pointer dangling.
       FindFeature(im, 11)->instanceCounter = 2;
       FindFeature(im, 10)->values.push_back({"Descriptions", 2, Image::FeatureRef{15}});
     }},
    {"FeatureOrderDiffersFromIdentifiers",
     [](Image& im) { std::reverse(im.features.begin(), im.features.end()); }},
    {"AddedAttributesAndFreeStartUp",
     [](Image& im) {
       QAXSpecStartUpDef old{"OldDescription", "", "", {Attr("Version", QAXSpecKindInteger)}};
       im.startUps.push_back(old);
       Image::Feature f = Feature(20, "Old", "OldDescription", 1);
       f.startUpCatalog = "";
       // Of these four added attributes just "Parts" gets a value below, so the declarations of
       // the others must survive without one.
       f.addedAttrs = {Attr("ObjectFilter", QAXSpecKindString), Attr("Preview", QAXSpecKindLink),
                       Attr("ImgData", QAXSpecKindList, QAXSpecKindOctet),
                       Attr("Parts", QAXSpecKindList, QAXSpecKindFeature, QAXSpecQualityReference)};
       f.values = {{"Version", 0, int64_t(5)}, {"Parts", 1, Image::FeatureRef{12}}};
       im.features.push_back(f);
     }},
    {"StartUpsWithSuperAndDefaults",
     [](Image& im) {
       QAXSpecStartUpDef base{"Base", "Other", "", {}};
       base.attrs = {Attr("Count", QAXSpecKindInteger), Attr("Ratio", QAXSpecKindReal),
                     Attr("On", QAXSpecKindBoolean), Attr("Label", QAXSpecKindString)};
       // One default for each of four kinds. The boolean's is an int64_t again, so its kind has to
       // come from the attribute and not from the type of the default.
       base.attrs[0].defaultValue = int64_t(-3);
       base.attrs[1].defaultValue = 2.5;
       base.attrs[2].defaultValue = int64_t(1);
       base.attrs[3].defaultValue = std::string("none");
       QAXSpecStartUpDef derived{"Derived", "Other", "Base", {Attr("Extra", QAXSpecKindLink)}};
       // Shares its name with a start-up that BaseImage() features use already. The name alone
       // does not identify a start-up; feature 30 reaches this one by setting startUpCatalog to
       // "Other".
       QAXSpecStartUpDef sameName{"QAXCatalogValue", "Other", "Derived", {}};
       // Put in front with the deriving ones first: "QAXCatalogValue" names "Derived", which names
       // "Base", and each stands before the one it names. Resolving supers in list order alone
       // would fail here.
       im.startUps.insert(im.startUps.begin(), {sameName, derived, base});
       Image::Feature f = Feature(30, "Other value", "QAXCatalogValue");
       f.startUpCatalog = "Other";
       im.features.push_back(f);
     }},
    {"ContainersAndCatalogs",
     [](Image& im) {
       im.containers.push_back({7, "Empty", "QAXFeatCont", "Unknown", true, false, {}});
       im.containers.push_back(
           {5, "Third", "T", "T", false, false, {"A.feat", "B.feat", "C.feat"}});
       // With 7 pushed before 5 and the first two exchanged, the containers are not in the order
       // of their identifiers.
       std::swap(im.containers[0], im.containers[1]);
     }},
    {"Properties",
     [](Image& im) {
       // Replaces whatever properties BaseImage() has, leaving one integer, one real and one text
       // with zero bytes inside.
       im.properties = {
           {"Document.LastSaveTimeDueToAnApplicationModification", int64_t(1700000300)},
           {"A real", 0.25},
           {"A text", StringWithNul()}};
     }},
    {"Preview", [](Image& im) { im.preview = Bytes(std::string("\x89PNG\r\n\x1a\n\0\0", 10)); }},
    {"TextsOfAnyBytes",
     [](Image& im) {
       Image::Feature* f = FindFeature(im, 12);
       // The bytes FF and FE occur nowhere in valid UTF-8, so a step that checks or converts the
       // encoding would refuse or alter this name.
       f->name = "\xFF\xFE not UTF-8";
       f->alias = StringWithNul();
       im.documentType = "QAXPart";
       im.documentUuid = "";
     }},
};

class StoreRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(StoreRoundTrip, LoadGivesBackWhatWasSaved) {
  TempDir dir;
  Image saved = BaseImage();
  GetParam().build(saved);
  std::string path = dir.File("doc.catalog");
  QAXSpecStoreResult r = QAXSpecStore::Save(path, saved);
  ASSERT_TRUE(r.IsOk()) << r.Text();

  Image loaded;
  r = QAXSpecStore::Load(path, loaded);
  ASSERT_TRUE(r.IsOk()) << r.Text();
  // Load into an Image is expected to give the normalised form itself, so only the saved side goes
  // through Normalised(). The sink tests further down normalise both sides.
  EXPECT_EQ(loaded, Normalised(saved));
  // -0.0 == 0.0, so the sign is checked by its bits.
  for (const Image::Feature& f : loaded.features)
    for (const Image::Value& v : f.values)
      if (v.attr == "NegativeZero") {
        // std::get throws if the value came back as another type, which fails the test as well.
        // Just the "Reals" row has this attribute; for the others the loops find nothing.
        EXPECT_TRUE(std::signbit(std::get<double>(v.data)));
      }

  // An exact listing: a temporary or journal file left by either the save or the load would show
  // here.
  EXPECT_EQ(Listing(dir.Path()), std::set<std::string>{"doc.catalog"});
}

// The row's name becomes the end of the test's name, so it has to be unique and made of letters
// and digits. The suite registers as Images/StoreRoundTrip, apart from the plain StoreRoundTrip
// tests below.
INSTANTIATE_TEST_SUITE_P(Images, StoreRoundTrip, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StoreRoundTrip, SavingTheLoadedImageAgainGivesTheSameImage) {
  TempDir dir;
  Image saved = BaseImage();
  // Counting from zero, row 6 is "OctetsAndLinkNames".
  kCases[6].build(saved);
  ASSERT_TRUE(QAXSpecStore::Save(dir.File("a.catalog"), saved).IsOk());
  Image once, twice;
  ASSERT_TRUE(QAXSpecStore::Load(dir.File("a.catalog"), once).IsOk());
  // Saves over the very file that once was read from. Both images compared below come from Load,
  // so neither needs Normalised().
  ASSERT_TRUE(QAXSpecStore::Save(dir.File("a.catalog"), once).IsOk());
  ASSERT_TRUE(QAXSpecStore::Load(dir.File("a.catalog"), twice).IsOk());
  EXPECT_EQ(once, twice);
}

// Keeps a copy of every feature handed out, taking nothing from it: what one feature leaves in
// the reader's hands is then still there when the next one is read.
class CopyingSink : public QAXSpecDocSink {
public:
  // Assigning the whole image drops any features gathered so far, so this works only when the
  // header comes before the first feature.
  void Header(const Image& iHeader) override { image = iHeader; }
  void Feature(Image::Feature& ioFeature) override { image.features.push_back(ioFeature); }
  Image image;
};

// Takes the texts of each feature handed out, as a sink that keeps them does, and leaves the
// places of their words: the next feature like it must still get its own texts.
class TakingSink : public QAXSpecDocSink {
public:
  void Header(const Image& iHeader) override { image = iHeader; }
  void Feature(Image::Feature& ioFeature) override {
    // The full copy comes first, so that kept.values has as many elements as ioFeature.values and
    // the loop can pair them by index. The moves then empty the reader's strings but leave its
    // vector of values at its length.
    Image::Feature kept = ioFeature;
    kept.startUpCatalog = std::move(ioFeature.startUpCatalog);
    kept.startUp = std::move(ioFeature.startUp);
    kept.fatherAttr = std::move(ioFeature.fatherAttr);
    for (size_t i = 0; i < kept.values.size(); ++i)
      kept.values[i].attr = std::move(ioFeature.values[i].attr);
    image.features.push_back(std::move(kept));
  }
  Image image;
};

// Value features of one start-up and one name base, each lacking something the one before had.
Image AlikeImage() {
  Image saved = BaseImage();
  // Adds a feature and the reference to it in feature 12. The index comes from the count of all
  // values there: with three present, the first call uses 4 and the next 5. The reference returned
  // points into saved.features and holds only until the next call, which may move them.
  auto add = [&](int64_t iId, const char* iName) -> Image::Feature& {
    Image::Feature f = Feature(iId, iName, "QAXCatalogValue");
    f.fatherId = 12;
    f.fatherAttr = "KeywordsValues";
    saved.features.push_back(f);
    FindFeature(saved, 12)->values.push_back(
        {"KeywordsValues", int(FindFeature(saved, 12)->values.size()) + 1, Image::FeatureRef{iId}});
    return saved.features.back();
  };
  // Everything optional is filled in here, before the next add() can invalidate full.
  Image::Feature& full = add(20, "Size.100");
  full.alias = "the first of its kind, with a long alias";
  full.lateType = "SpecialValue";
  full.instanceCounter = 4;
  full.addedAttrs = {Attr("Note", QAXSpecKindString),
                     Attr("Steps", QAXSpecKindList, QAXSpecKindInteger)};
  full.values = {{"Note", 0, std::string("a note longer than a short string holds")},
                 {"Steps", 1, int64_t(1)},
                 {"Steps", 2, int64_t(2)},
                 {"ValueDouble", 0, 1.5}};
  add(21, "Size.7").values = {{"ValueDouble", 0, 2.5}}; // fewer digits, nothing optional
  Image::Feature& other = add(22, "Size.8");            // as many digits, a text where a real was
  other.addedAttrs = {Attr("ValueDouble2", QAXSpecKindString)};
  other.values = {{"ValueDouble2", 0, std::string("x")}};
  add(23, "Size");                // no number
  add(24, "Size.12345678901234"); // more digits, no values
  Image::Feature& orphan = add(25, "Size.9");
  orphan.fatherId = 0;
  orphan.fatherAttr.clear();
  orphan.modified = orphan.created;
  // Takes out the reference that add(25) has just put last in feature 12, so that the father no
  // longer lists a child that names no father. It must follow that call directly.
  FindFeature(saved, 12)->values.pop_back();
  return saved;
}

// The image of features alike, saved and read back through a sink of the given kind.
template <class Sink> void ExpectAlikeImageReadBack() {
  // A failed ASSERT leaves this helper only, not the test that called it, so the call should stay
  // the last step of a test.
  const Image saved = AlikeImage();
  TempDir dir;
  std::string path = dir.File("alike.catalog");
  QAXSpecStoreResult r = QAXSpecStore::Save(path, saved);
  ASSERT_TRUE(r.IsOk()) << r.Text();
  Sink sink;
  r = QAXSpecStore::Load(path, sink);
  ASSERT_TRUE(r.IsOk()) << r.Text();
  EXPECT_EQ(Normalised(sink.image), Normalised(saved));
}

// CopyingSink leaves the feature as it was, so an alias, late type or added attribute of feature
// 20 that the reader did not clear would turn up in feature 21.
TEST(StoreRoundTrip, FeaturesAlikeGiveBackOnlyTheirOwnContent) {
  ExpectAlikeImageReadBack<CopyingSink>();
}

// A reader that skips writing a start-up or father attribute because it equals the previous one
// would hand out what the move left of the string.
TEST(StoreRoundTrip, FeaturesAlikeGiveBackTheirTextsWhenTheSinkTakesThem) {
  ExpectAlikeImageReadBack<TakingSink>();
}

TEST(StoreRoundTrip, NumberedNamesOfOneBaseGiveBackTheirOwnNumbers) {
  // In turn: counting up (across nines), back, a gap, the largest number a name packs as a number
  // and one past it (a name kept whole).
  const char* const kNames[] = {"Item.0",
                                "Item.1",
                                "Item.9",
                                "Item.10",
                                "Item.11",
                                "Item.99",
                                "Item.100",
                                "Item.7",
                                "Item.8",
                                "Item.1999",
                                "Item.2000",
                                "Item.999999999999999999",
                                "Item.1000000000000000000",
                                "Item.2"};
  Image saved = BaseImage();
  // Rising identifiers, 100 to 113, make the order of places and of identifiers the same, so each
  // name follows the one above it in the table either way.
  int64_t id = 100;
  for (const char* name : kNames)
    saved.features.push_back(Feature(id++, name, "QAXCatalogValue"));
  TempDir dir;
  std::string path = dir.File("numbers.catalog");
  QAXSpecStoreResult r = QAXSpecStore::Save(path, saved);
  ASSERT_TRUE(r.IsOk()) << r.Text();
  CopyingSink sink;
  r = QAXSpecStore::Load(path, sink);
  ASSERT_TRUE(r.IsOk()) << r.Text();
  EXPECT_EQ(Normalised(sink.image), Normalised(saved));
}

TEST(StoreRoundTrip, PreviewIsReadWithoutTheDocument) {
  TempDir dir;
  Image im = BaseImage();
  // Filled beforehand, so that a ReadPreview that succeeds without touching its output fails the
  // check for emptiness.
  Image::Octets none{1, 2, 3};
  ASSERT_TRUE(QAXSpecStore::Save(dir.File("none.catalog"), im).IsOk());
  ASSERT_TRUE(QAXSpecStore::ReadPreview(dir.File("none.catalog"), none).IsOk());
  EXPECT_TRUE(none.empty());

  im.preview = Bytes(std::string("\x89PNG\0preview", 12));
  ASSERT_TRUE(QAXSpecStore::Save(dir.File("with.catalog"), im).IsOk());
  Image::Octets preview;
  ASSERT_TRUE(QAXSpecStore::ReadPreview(dir.File("with.catalog"), preview).IsOk());
  EXPECT_EQ(preview, im.preview);
}

TEST(StoreRoundTrip, PathsThatNeedEscapingInAUri) {
  TempDir dir;
  Image im = BaseImage();
  // Unescaped, these would name other files: "q?x=1.catalog" would end at "q", "h#1.catalog" at
  // "h", and "p%41.catalog" would become "pA.catalog".
  const char* names[] = {"a b.catalog",  "q?x=1.catalog",  "h#1.catalog",
                         "p%41.catalog", "file:x.catalog", "\xC3\xA9t\xC3\xA9.catalog"};
  for (const char* name : names) {
    std::string path = dir.File(name);
    ASSERT_TRUE(QAXSpecStore::Save(path, im).IsOk()) << name;
    Image loaded;
    QAXSpecStoreResult r = QAXSpecStore::Load(path, loaded);
    ASSERT_TRUE(r.IsOk()) << name << ": " << r.Text();
    EXPECT_EQ(loaded, Normalised(im)) << name;
  }
  // A path beginning with "//" is still a path, not a URI authority.
  std::string doubled = "/" + dir.File("doubled.catalog");
  ASSERT_TRUE(QAXSpecStore::Save(doubled, im).IsOk());
  Image loaded;
  EXPECT_TRUE(QAXSpecStore::Load(doubled, loaded).IsOk());
  // Seven files, six names and the doubled one. Two names falling on one file, or a leftover,
  // would change the count.
  EXPECT_EQ(Listing(dir.Path()).size(), std::size(names) + 1);
}

TEST(StoreRoundTrip, RelativePath) {
  TempDir dir;
  std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(dir.Path());
  Image im = BaseImage(), loaded;
  QAXSpecStoreResult saved = QAXSpecStore::Save("relative.catalog", im);
  QAXSpecStoreResult read = QAXSpecStore::Load("relative.catalog", loaded);
  // Goes back before the first ASSERT, which would return at once and leave the whole test process
  // in the temporary directory.
  std::filesystem::current_path(previous);
  ASSERT_TRUE(saved.IsOk()) << saved.Text();
  ASSERT_TRUE(read.IsOk()) << read.Text();
  EXPECT_EQ(loaded, Normalised(im));
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / "relative.catalog"));
}

} // namespace
