// A description in step with what it points to: its local and pointed stamps, synchronising from
// a pointed description, and breaking the link.
#include "IntegrationFixture.h"
#include "QAXDocumentIntrospectionServices.h"
#include "QAXIBreak.h"
#include "QAXILoxApplicationCatalog.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXTestComponent.h"

namespace kelvory::test::integration {
namespace {

// Checks how a description follows its target over time, by comparing a local stamp, taken when
// synchronising, with the stamp of what it points to. The tests move a test clock before each
// change, so that modification times differ and can be predicted. Synchronising copies the
// target's name and values, records its time and notifies the application registered for the
// chapter. Descriptions without a target, and breaking a link, cover the cases where there is
// nothing to follow. The recorder near the end keeps its notes in a global list, which its test
// clears first.
class DescriptionSynchronizeTest : public IntegrationTest {
protected:
  // IsSynchronized's answer and result.
  std::pair<int, HRESULT> InStep(QAXBaseUnknown* iDescription) {
    // The -1 start value shows when IsSynchronized wrote nothing, and E_NOINTERFACE separates a
    // missing interface from a call that failed. Out of step is {0, S_OK}; having no target is {0,
    // E_FAIL}.
    Ref<QAXISynchronize> sync = SyncOf(iDescription);
    int synchronized = -1;
    HRESULT hr = sync ? sync->IsSynchronized(synchronized) : E_NOINTERFACE;
    return {synchronized, hr};
  }
  QAXTime PointedStamp(QAXBaseUnknown* iDescription, HRESULT iExpected) {
    Ref<QAXISynchronize> sync = SyncOf(iDescription);
    QAXTime stamp;
    // Presets a time that is not zero, so that a failing GetPointedStamp must be seen to reset it.
    // The ToNothing case relies on this when it expects the zero time along with E_FAIL.
    stamp.SetDateTime(1, 1, 1, 1, 1, 1);
    EXPECT_EQ(sync->GetPointedStamp(stamp), iExpected);
    return stamp;
  }
};

TEST_F(DescriptionSynchronizeTest, ADescriptionIsInStepAfterSynchronisingUntilItsTargetChanges) {
  Ref<QAXICatalogDescription> m4 = DescriptionNamed(*_screws, "M4");
  // The clock is set before the copy is added, because the copy's modification time serves as its
  // local stamp until the first synchronisation.
  QAXTime::SetTestClock(At(10));
  Ref<QAXICatalogDescription> copy = AddDescription(*_selection, "Copy", m4.get());
  ASSERT_TRUE(copy);
  // Never synchronised: its own modification time stands for its stamp.
  Ref<QAXISynchronize> sync = SyncOf(copy.get());
  ASSERT_TRUE(sync);
  QAXTime local;
  EXPECT_EQ(sync->GetLocalStamp(local), S_OK);
  EXPECT_TRUE(local == Modified(copy.get()));
  EXPECT_EQ(InStep(copy.get()), std::make_pair(0, S_OK));

  QAXTime::SetTestClock(At(20));
  EXPECT_EQ(sync->Synchronize(), S_OK);
  EXPECT_EQ(InStep(copy.get()), std::make_pair(1, S_OK));
  EXPECT_EQ(sync->GetLocalStamp(local), S_OK);
  // The local stamp becomes the target's modification time, not the moment of synchronising at
  // At(20). Being in step therefore means that the target has not changed since.
  EXPECT_TRUE(local == Modified(m4.get()));

  // Moves the clock on before M4 is edited, so that its new modification time differs from the
  // stamp the copy took. With the clock left alone, the change could go unseen.
  QAXTime::SetTestClock(At(30));
  ASSERT_EQ(m4->SetInteger("Size", 44), S_OK);
  EXPECT_EQ(InStep(copy.get()), std::make_pair(0, S_OK));
}

TEST_F(DescriptionSynchronizeTest, SynchronisingTakesTheSourcesNameAndTheValuesItHolds) {
  Ref<QAXICatalogDescription> m4 = DescriptionNamed(*_screws, "M4");
  // Occupies the name M4 in the chapter before the copy synchronises, which forces the numbered
  // name expected below.
  ASSERT_TRUE(AddDescription(*_selection, "M4"));
  Ref<QAXICatalogDescription> copy = AddDescription(*_selection, "Copy", m4.get());
  ASSERT_TRUE(copy);
  // Finish is given to the copy alone, to show that synchronising overwrites only what the source
  // holds and does not clear the rest.
  ASSERT_EQ(copy->SetString("Finish", "Zinc"), S_OK);
  ASSERT_EQ(SyncOf(copy.get())->Synchronize(), S_OK);

  // "M4" is taken in the chapter.
  EXPECT_EQ(NameOf(*copy), "M4.1");
  int size = 0;
  EXPECT_EQ(copy->GetInteger("Size", size), S_OK);
  EXPECT_EQ(size, 4);
  QAXUnicodeString text;
  EXPECT_EQ(copy->GetString("Material", text), S_OK);
  EXPECT_EQ(text.ToUTF8(), "Brass");
  double weight = 0;
  EXPECT_EQ(copy->GetDouble("Weight", weight), S_OK);
  EXPECT_DOUBLE_EQ(weight, 2.5);
  // The source has no such keyword: the value stays.
  EXPECT_EQ(copy->GetString("Finish", text), S_OK);
  EXPECT_EQ(text.ToUTF8(), "Zinc");
}

TEST_F(DescriptionSynchronizeTest, ThePointedStampIsThatOfTheFeatureOrOfTheDocumentsLastSave) {
  Ref<QAXICatalogDescription> m3 = DescriptionNamed(*_screws, "M3");
  Ref<QAXICatalogDescription> toFeature = AddDescription(*_selection, "ToFeature", m3.get());
  EXPECT_TRUE(PointedStamp(toFeature.get(), S_OK) == Modified(m3.get()));

  QAXDocument* part = Part("bracket.QAXPart");
  ASSERT_NE(part, nullptr);
  Ref<QAXICatalogDescription> toDocument = AddDescription(*_selection, "ToDocument", part);
  ASSERT_TRUE(toDocument);
  // The save time is set by hand to a value used nowhere else in this test, so equality proves
  // that the stamp comes from this property and not from the clock.
  ASSERT_EQ(QAXDocumentIntrospectionServices::SetPropertyTime(
                part, "Document.LastSaveTimeDueToAnApplicationModification", At(-3600)),
            S_OK);
  EXPECT_TRUE(PointedStamp(toDocument.get(), S_OK) == QAXTime(At(-3600)));

  Ref<QAXICatalogDescription> toNothing = AddDescription(*_selection, "ToNothing");
  EXPECT_TRUE(PointedStamp(toNothing.get(), E_FAIL) == QAXTime());
  EXPECT_EQ(InStep(toNothing.get()), std::make_pair(0, E_FAIL));
  EXPECT_EQ(SyncOf(toNothing.get())->Synchronize(), E_FAIL);
}

TEST_F(DescriptionSynchronizeTest, AStampStoredAsFewerThanSixNumbersReadsAsTheZeroTime) {
  Ref<QAXICatalogDescription> copy = AddDescription(*_selection, "Copy");
  Ref<QAXISpecAttrAccess> access = Ask<QAXISpecAttrAccess>(copy.get(), IID_QAXISpecAttrAccess);
  ASSERT_TRUE(access);
  Ref<QAXISpecAttrKey> key(access->GetAttrKey("LocalStamp"));
  ASSERT_TRUE(key);
  // Only three numbers are stored, 2026, 6 and 1, where a full stamp needs six. The partial date
  // must be dropped as a whole and not completed with defaults.
  for (int field : {2026, 6, 1})
    ASSERT_EQ(access->SetInteger(key.get(), field, 0), S_OK);
  // Starts from a real time, so the zero time must come from the call. It also shows that a broken
  // stamp does not fall back to the modification time, as a missing one does.
  QAXTime local = Modified(copy.get());
  EXPECT_EQ(SyncOf(copy.get())->GetLocalStamp(local), S_OK);
  EXPECT_TRUE(local == QAXTime());
}

TEST_F(DescriptionSynchronizeTest, BreakingCutsTheLinkAndThenThereIsNothingToBreak) {
  Ref<QAXICatalogDescription> m3 = DescriptionNamed(*_screws, "M3");
  Ref<QAXICatalogDescription> copy = AddDescription(*_selection, "Copy", m3.get());
  Ref<QAXIBreak> cut = Ask<QAXIBreak>(copy.get(), IID_QAXIBreak);
  ASSERT_TRUE(cut);
  int status = 0;
  EXPECT_EQ(cut->GetBreakStatus(status), S_OK);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(cut->Break(), S_OK);
  // Preset to another kind, so that COMPONENT_UNSET has to be written by KindOf. The break status
  // likewise goes from 1, a link to break, to 2, nothing left to break.
  COMPONENT_KINDOF kind = COMPONENT_FEATURE;
  EXPECT_EQ(copy->KindOf(kind), S_OK);
  EXPECT_EQ(kind, COMPONENT_UNSET);
  cut->GetBreakStatus(status);
  EXPECT_EQ(status, 2);
}

TEST_F(DescriptionSynchronizeTest, ASubChapterDescriptionTakesTheChaptersTime) {
  Ref<QAXICatalogChapter> folder = NewChapter("Folder");
  QAXTime::SetTestClock(At(10));
  Ref<QAXICatalogDescription> sub = AddDescription(*folder, "Screws", _screws.get());
  ASSERT_TRUE(sub);
  QAXTime::SetTestClock(At(20));
  ASSERT_EQ(SyncOf(sub.get())->Synchronize(), S_OK);
  QAXTime local;
  EXPECT_EQ(SyncOf(sub.get())->GetLocalStamp(local), S_OK);
  // For a sub-chapter link the target is the chapter itself, so its modification time is the stamp
  // taken, although the clock stood at At(20) during the call.
  EXPECT_TRUE(local == Modified(_screws.get()));
  EXPECT_EQ(InStep(sub.get()), std::make_pair(1, S_OK));
  // A description of the chapter changes: the chapter's time moves with it.
  QAXTime::SetTestClock(At(30));
  ASSERT_EQ(DescriptionNamed(*_screws, "M3")->SetInteger("Size", 33), S_OK);
  EXPECT_EQ(InStep(sub.get()), std::make_pair(0, S_OK));
}

TEST_F(DescriptionSynchronizeTest, ADescriptionWithoutPictureHasNoneAfterSynchronising) {
  Ref<QAXICatalogDescription> m4 = DescriptionNamed(*_screws, "M4");
  Ref<QAXICatalogDescription> copy = AddDescription(*_selection, "Copy", m4.get());
  ASSERT_EQ(SyncOf(copy.get())->Synchronize(), S_OK);
  // A non-null marker that is never dereferenced: GetPreview must overwrite it with null to report
  // that there is no picture.
  QAXPixelImage* image = reinterpret_cast<QAXPixelImage*>(1);
  EXPECT_EQ(copy->GetPreview(&image), S_OK);
  EXPECT_EQ(image, nullptr);
}

TEST_F(DescriptionSynchronizeTest, TheFirstFreeNumberFollowsATakenName) {
  Ref<QAXICatalogDescription> m4 = DescriptionNamed(*_screws, "M4");
  // Lists the names already in the chapter and the name the copy must end up with. With M4, M4.1
  // and M4.3 taken the result is M4.2: the search fills the first gap and does not continue after
  // the highest number.
  struct Case {
    std::vector<const char*> taken;
    const char* name;
  };
  const Case cases[] = {
      {{}, "M4"},
      {{"M4"}, "M4.1"},
      {{"M4", "M4.1", "M4.3"}, "M4.2"},
  };
  for (const Case& c : cases) {
    // A fresh chapter for each case keeps the names of earlier cases out of the search, since only
    // names within the same chapter count as taken.
    Ref<QAXICatalogChapter> chapter = NewChapter("Taken");
    for (const char* name : c.taken)
      ASSERT_TRUE(AddDescription(*chapter, name));
    Ref<QAXICatalogDescription> copy = AddDescription(*chapter, "Copy", m4.get());
    ASSERT_EQ(SyncOf(copy.get())->Synchronize(), S_OK);
    EXPECT_EQ(NameOf(*copy), c.name);
  }
}

// What the application of a chapter hears of its descriptions.
struct Heard {
  // Both pointers are kept for comparing identity only; no reference is taken, so they must not be
  // dereferenced later.
  QAXBaseUnknown* description;
  QAXBaseUnknown* source;
  int row;
};
// Global because the application object is made by a creation function that captures nothing,
// leaving the test no handle on it.
std::vector<Heard> gHeard;

class RecordingApplication : public QAXILoxApplicationCatalog {
public:
  HRESULT FamilyCreated(QAXBaseUnknown*, QAXDocument*, QAXBaseUnknown*) override { return S_OK; }
  HRESULT DescriptionUpdated(QAXBaseUnknown* iDescription, QAXBaseUnknown* iSource,
                             int iRow) override {
    // Stores the implementation object, not the interface pointer received, because one object can
    // be reached through different interface pointers. The test compares it with copy->GetImpl()
    // for the same reason.
    gHeard.push_back({iDescription ? iDescription->GetImpl() : nullptr, iSource, iRow});
    return S_OK;
  }
  HRESULT NameResolvedDocument(QAXBaseUnknown*, QAXDocument*) override { return S_OK; }
};

TEST_F(DescriptionSynchronizeTest, TheChaptersApplicationHearsOfTheSynchronisedDescription) {
  gHeard.clear();
  std::unique_ptr<QAXTestComponent> application = QAXTestRegisterComponent(
      "Recorder", IID_QAXILoxApplicationCatalog,
      [](QAXBaseUnknown*) -> QAXBaseUnknown* { return new RecordingApplication; });
  // The chapter finds its application by this name, so it must match the one registered above. It
  // is set before the copy is added, so the single record expected covers both the adding and the
  // synchronising.
  ASSERT_EQ(_selection->SetDictionaryType("Recorder"), S_OK);
  Ref<QAXICatalogDescription> m4 = DescriptionNamed(*_screws, "M4");
  Ref<QAXICatalogDescription> copy = AddDescription(*_selection, "Copy", m4.get());
  ASSERT_EQ(SyncOf(copy.get())->Synchronize(), S_OK);
  // ASSERT stops the test here if nothing was heard, which keeps the gHeard[0] reads below within
  // range.
  ASSERT_EQ(gHeard.size(), 1u);
  EXPECT_EQ(gHeard[0].description, copy->GetImpl());
  EXPECT_EQ(gHeard[0].source, nullptr);
  EXPECT_EQ(gHeard[0].row, 0);
}

} // namespace
} // namespace kelvory::test::integration
