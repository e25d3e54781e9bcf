// The replacement chapter of a broken sub-chapter link, made in the description's container as
// an end chapter of kind 7.
#include <gtest/gtest.h>

#include "EditorServiceDoubles.h"
#include "EditorServicesFixture.h"
#include "QAXDocument.h"
#include "QAXInit.h"
#include "QAXDocumentServices.h"
#include "QAXISpecAttrKey.h"
#include "QAXOsmSUHandler.h"

namespace {

using namespace kelvory::test;

// Runs GetBrokenChapter on descriptions made from doubles, once with everything a replacement
// needs and once without a feature. The service goes from the description to its feature, the
// feature's container and the chapter factory there. The factory double makes its chapter on a
// real catalog feature, so the kind the service writes can be read back from that feature.
class BrokenChapterTest : public EditorServicesTest {
protected:
  // A chapter feature of the catalog model in a new catalog document's catalog container.
  QAXISpecObject_var NewChapterFeature() {
    QAXDocument* document = nullptr;
    EXPECT_EQ(QAXDocumentServices::New("catalog", document), S_OK);
    // The library's initialisation has made the catalog container.
    QAXInit_var init(static_cast<QAXBaseUnknown*>(document));
    EXPECT_TRUE(!!init);
    QAXBaseUnknown* container = init ? init->GetRootContainer("QAXIContainer") : nullptr;
    EXPECT_NE(container, nullptr);
    // Holds a reference of its own, so the container outlives the release below and is still there
    // for Instanciate.
    QAXBaseUnknown_var held(container);
    if (container)
      container->Release();
    QAXOsmSUHandler handler("QAXCatalogChapter", "", QAXUnicodeString("QAXCatalogModel.feat"), 1);
    QAXISpecObject_var feature;
    EXPECT_EQ(handler.Instanciate(feature, held, QAXUnicodeString("QAXSU_Bolt_Broken")), S_OK);
    return feature;
  }

  // Answers -1 when the feature has no attribute access or no such key, which cannot be taken for
  // the expected 7.
  static int KindOf(QAXBaseUnknown* iFeature) {
    QAXISpecAttrAccess_var access(iFeature);
    if (!access)
      return -1;
    QAXISpecAttrKey* key = access->GetAttrKey("kindIsEndChapter");
    if (!key)
      return -1;
    const int kind = access->GetInteger(key);
    key->Release();
    return kind;
  }
};

TEST_F(BrokenChapterTest, AMadeReplacementIsMarkedAsBrokenEndChapter) {
  QAXISpecObject_var chapterFeature = NewChapterFeature();
  ASSERT_TRUE(chapterFeature);
  FactoryDouble* factory = new FactoryDouble;
  // Must come before the service runs: without it the factory makes a plain ChapterDouble, and the
  // kind would never reach chapterFeature.
  factory->MakeOn(chapterFeature);
  QAXIContainer* container = new ContainerDouble(factory);
  QAXISpecObject* descriptionFeature = new FeatureDouble(container);
  PointingDescription::Pointing pointing;
  pointing.name = "Bolt";
  pointing.feature = descriptionFeature;
  QAXICatalogDescription* description = new PointingDescription(pointing);

  QAXICatalogChapter* chapter = nullptr;
  EXPECT_EQ(GetBrokenChapterFn()(description, chapter), S_OK);
  ASSERT_NE(chapter, nullptr);
  EXPECT_EQ(chapter->GetName().ToUTF8(), "Bolt_Broken");
  ASSERT_EQ(factory->created.size(), 1u);
  EXPECT_EQ(factory->created[0].endChapter, 1);
  EXPECT_EQ(KindOf(chapterFeature), 7);

  // Gives back the caller's reference only; the factory keeps another one until it is destroyed.
  chapter->Release();
  description->Release();
  descriptionFeature->Release();
  container->Release();
  factory->Release();
}

TEST_F(BrokenChapterTest, ADescriptionWithoutFeatureHasNoReplacement) {
  PointingDescription::Pointing pointing;
  pointing.name = "Bolt";
  QAXICatalogDescription* description = new PointingDescription(pointing);
  // Any non-null address will do, since it is only compared: the null checked below then proves
  // that the service reset its output.
  QAXICatalogChapter* chapter = reinterpret_cast<QAXICatalogChapter*>(&pointing);
  EXPECT_EQ(GetBrokenChapterFn()(description, chapter), E_FAIL);
  EXPECT_EQ(chapter, nullptr);
  description->Release();
}

} // namespace
