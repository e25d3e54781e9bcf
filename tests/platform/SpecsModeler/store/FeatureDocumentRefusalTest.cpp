// A file whose values contradict the model they fill (a sound file otherwise) is refused as
// damaged when opened: nothing of it is read as data.
#include <functional>

#include "../FeatureTestFixture.h"
#include "QAXError.h"
#include "QAXSpecStore.h"

namespace {

using RefusalTest = FeatureTest;

// Feeds the opener files that the store accepts but whose values do not fit the model. The test
// saves a small document, loads it as an image, adds a row's values to feature C, writes the image
// to a new file and opens that. A refused file must give no document and leave DocumentCorrupted
// as the last error, which this helper reads, giving "none" if there is no error.
std::string LastErrorKey() {
  QAXError* e = QAXError::QAXGetLastError();
  if (!e)
    return "none";
  std::string key = (const char*)e->GetMsgId();
  e->Release();
  return key;
}

// Returns a pointer into the image's own vector, so it holds only while features is not resized;
// null if no feature has the name.
QAXSpecDocImage::Feature* Named(QAXSpecDocImage& ioImage, const char* iName) {
  for (QAXSpecDocImage::Feature& f : ioImage.features)
    if (f.name == iName)
      return &f;
  return nullptr;
}

TEST_F(RefusalTest, ValuesContradictingTheModelAreRefused) {
  QAXISpecObject_var a = Make("Part", "A");
  QAXISpecObject_var b = Make("Part", "B");
  QAXISpecObject_var c = Make("Part", "C");
  // B becomes A's component, so the row that also gives B to C contradicts B's father.
  ASSERT_EQ(QAXISpecAttrAccess_var(a)->SetSpecObject(Key(a, "Child"), b), S_OK);
  const std::string path = File("parts.catalog");
  ASSERT_EQ(QAXDocumentServices::SaveAs(_doc, QAXUnicodeString(path.c_str())), S_OK);
  QAXSpecDocImage saved;
  ASSERT_TRUE(QAXSpecStore::Load(path, saved).IsOk());
  EXPECT_EQ(QAXDocumentServices::Remove(_doc), S_OK);
  // The document has just been removed, so the fixture's members and the local handles are cleared
  // before the variants are opened.
  _doc = nullptr;
  _container = NULL_var;
  a = b = c = NULL_var;
  // File ids are known only from the saved image; the rows use this one to refer to B.
  const int64_t bId = Named(saved, "B")->id;

  using Values = std::vector<QAXSpecDocImage::Value>;
  // Each value is an attribute name, a position and the content. Position 0 is a single value and
  // lists start at 1, so positions 1 and 3 without 2 make a hole.
  const struct {
    const char* what;
    Values added; // to C's values
    bool refused;
  } cases[] = {
      {"sound", {{"Count", 0, int64_t(4)}, {"Numbers", 1, int64_t(1)}}, false},
      {"a component whose father is another feature",
       {{"Child", 0, QAXSpecDocImage::FeatureRef{bId}}},
       true},
      {"an attribute the feature does not have", {{"Nowhere", 0, int64_t(1)}}, true},
      {"a value of another kind", {{"Count", 0, std::string("four")}}, true},
      {"a single value at a list position", {{"Count", 1, int64_t(4)}}, true},
      {"a list with a hole", {{"Numbers", 1, int64_t(1)}, {"Numbers", 3, int64_t(3)}}, true},
      {"an element of another kind", {{"Numbers", 1, 1.5}}, true},
      {"a list of features with a hole",
       {{"Children", 1, QAXSpecDocImage::FeatureRef{bId}},
        {"Children", 3, QAXSpecDocImage::FeatureRef{bId}}},
       true},
      {"a list of features holding a number", {{"Children", 1, int64_t(1)}}, true},
  };
  for (const auto& row : cases) {
    // Starts again from the saved image, so that one row's values do not carry over to the next.
    QAXSpecDocImage image = saved;
    Values& values = Named(image, "C")->values;
    values.insert(values.end(), row.added.begin(), row.added.end());
    // The row's index in the array makes the file name unique; row must stay a reference for this
    // subtraction to work.
    const std::string file =
        File(std::string("parts-") + std::to_string(&row - cases) + ".catalog");
    // Saving has to succeed, so that a refusal can come from opening the file and not from writing
    // it.
    ASSERT_TRUE(QAXSpecStore::Save(file, image).IsOk()) << row.what;
    QAXDocument* doc = nullptr;
    const HRESULT opened = QAXDocumentServices::Open(QAXUnicodeString(file.c_str()), doc);
    // The sound row shows that adding values this way is accepted in itself, so the other rows
    // fail because of what they add.
    if (!row.refused) {
      EXPECT_EQ(opened, S_OK) << row.what;
      ASSERT_NE(doc, nullptr) << row.what;
      EXPECT_EQ(QAXDocumentServices::Remove(doc), S_OK);
      continue;
    }
    EXPECT_NE(opened, S_OK) << row.what;
    EXPECT_EQ(doc, nullptr) << row.what;
    EXPECT_EQ(LastErrorKey(), "DocumentCorrupted") << row.what;
  }
}

} // namespace
