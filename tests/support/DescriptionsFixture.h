// Descriptions reached as the host reaches them: the chapters of the keyword tests, with
// descriptions made as the chapter makes them (instances of its default values, listed in its
// "Descriptions"), asked for QAXICatalogDescription through the dictionary.
#pragma once

#include "ChapterKeywordsFixture.h"

namespace kelvory::test::desc {

class DescriptionsTest : public chapterkw::ChapterKeywordsTest {
protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ChapterKeywordsTest::SetUp());
    _descriptionIID = FindLibraryIID("IID_QAXICatalogDescription");
    ASSERT_TRUE(_descriptionIID);
  }

  Ref<QAXICatalogDescription> Describe(QAXBaseUnknown* iObject) {
    return Ask<QAXICatalogDescription>(iObject, *_descriptionIID);
  }

  // A new description of the chapter named iName (an empty name leaves it unnamed).
  Ref<QAXICatalogDescription> AddDescription(QAXICatalogChapter& iChapter,
                                             const std::string& iName) {
    Ref<QAXISpecObject> values = SingleFeature(&iChapter, "DefaultValues");
    if (!values)
      return nullptr;
    Ref<QAXISpecObject> feature(values->Instanciate(QAXUnicodeString(), _container.get()));
    if (!feature)
      return nullptr;
    SetFeature(&iChapter, "Descriptions", feature.get());
    Ref<QAXICatalogDescription> description = Describe(feature.get());
    if (description && !iName.empty()) {
      EXPECT_EQ(description->SetName(U(iName)), S_OK) << iName;
    }
    return description;
  }

  // The description at iPosition (from 1) of the chapter's "Descriptions".
  Ref<QAXICatalogDescription> DescriptionAt(QAXICatalogChapter& iChapter, size_t iPosition) {
    std::vector<Ref<QAXISpecObject>> features = FeaturesOf(&iChapter, "Descriptions");
    return iPosition >= 1 && iPosition <= features.size() ? Describe(features[iPosition - 1].get())
                                                          : nullptr;
  }

  std::string NameOf(QAXICatalogDescription& iDescription) {
    QAXUnicodeString name;
    EXPECT_EQ(iDescription.GetName(name), S_OK);
    return Text(name);
  }

  const IID* _descriptionIID = nullptr;
};

} // namespace kelvory::test::desc
