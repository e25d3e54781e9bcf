// The chapter a sub-chapter description leads to: through the query result it points to, or,
// when the link is broken, the replacement chapter named after it. Failures leave their message
// in the error log and nothing else.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "EditorServiceDoubles.h"
#include "EditorServicesFixture.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXICatalogQueryResult.h"

namespace {

using namespace kelvory::test;
using Pointing = PointingDescription::Pointing;

// Follows GetSubChapter along its two ways to a chapter, the query result a description points to
// and the replacement for a broken link, and checks the result, the reference handed out and the
// log. The fixture keeps the chapter in _out and releases it before the next run and at the end.
// The parameterized part adds documents and checks when the chapter's document is registered with
// the description's for saving and undo.
const char* const kNullObject = "The description points to an object that cannot be found.";
const char* const kNotAResult = "The description does not point to the descriptions of a chapter.";
const char* const kNoChapter = "The chapter pointed to by the description cannot be retrieved.";

using ResultConstructor = void(void*, QAXICatalogChapter*, const QAXUnicodeString&,
                               QAXListValQAXICatalogDescription_var*, int);

// A query result of the library on iChapter (null: none), as the object modeler makes it.
QAXBaseUnknown* NewQueryResult(QAXICatalogChapter* iChapter) {
  // Calls the exported constructor directly; the leading void* of ResultConstructor is the object
  // being built, and the other arguments follow in the order of the symbol.
  return NewExported<ResultConstructor>(
      "QAXCatalogQueryResult",
      "_ZN21QAXCatalogQueryResultC1EP18QAXICatalogChapterRK16QAXUnicodeStringP36QAXListValQAXIC"
      "atalogDescription_vari",
      iChapter, QAXUnicodeString(""), nullptr, 0);
}

// A description's feature in a container whose chapter factory is iFactory (null: none).
QAXISpecObject* NewFeatureWith(FactoryDouble* iFactory) {
  QAXIContainer* container = new ContainerDouble(iFactory);
  QAXISpecObject* feature = new FeatureDouble(container);
  // The feature has taken its own reference, so releasing the feature later also frees the
  // container and the container's hold on the factory. The caller's reference to the factory stays
  // the caller's.
  container->Release();
  return feature;
}

class GetSubChapterTest : public EditorServicesTest {
protected:
  // GetSubChapter on a description made from iSetup; the chapter it hands out is kept in _out.
  HRESULT Run(const Pointing& iSetup) {
    QAXICatalogDescription* description = new PointingDescription(iSetup);
    HRESULT hr = RunOn(description);
    // The description goes before the test looks at _out, so the chapter has to live on its own
    // reference.
    description->Release();
    return hr;
  }
  // Drops the chapter of the run before, so a test can call this repeatedly; one that still needs
  // the earlier chapter must add a reference first.
  HRESULT RunOn(QAXICatalogDescription* iDescription) {
    Drop();
    _out = reinterpret_cast<QAXICatalogChapter*>(&_out); // not null, to see it reset
    return GetSubChapterFn()(iDescription, _out);
  }
  void Drop() {
    // The address of _out itself is only a marker and no object, so it must not be released if a
    // service left it in place.
    if (_out && _out != reinterpret_cast<QAXICatalogChapter*>(&_out))
      _out->Release();
    _out = nullptr;
  }
  void TearDown() override {
    // The chapter has to go while the session and the library are still up.
    Drop();
    EditorServicesTest::TearDown();
  }

  QAXDocument* NewDocument(const char* iType) {
    QAXDocument* document = nullptr;
    EXPECT_EQ(QAXDocumentServices::New(iType, document), S_OK);
    return document;
  }

  QAXICatalogChapter* _out = nullptr;
};

TEST_F(GetSubChapterTest, ADescriptionThatLeadsToNoSubChapterFailsSilently) {
  EXPECT_EQ(RunOn(nullptr), E_FAIL);
  EXPECT_EQ(_out, nullptr);
  Pointing setup;
  setup.subChapter = false;
  // In a sub-chapter description this object would be logged as no query result, so the empty log
  // shows that the sub-chapter flag is decided first.
  setup.pointed = new ChapterDouble("elsewhere");
  EXPECT_EQ(Run(setup), E_FAIL);
  EXPECT_EQ(_out, nullptr);
  setup.pointed->Release();
  EXPECT_FALSE(HasLog());
}

TEST_F(GetSubChapterTest, ABrokenLinkWithoutReplacementIsLogged) {
  // GetObject failing, or succeeding with nothing: both are a broken link.
  for (HRESULT objectResult : {E_FAIL, S_OK}) {
    // The name alone is not enough: without a feature there is no container in which to find or
    // make a replacement.
    Pointing setup;
    setup.objectResult = objectResult;
    setup.name = "Bolt";
    EXPECT_EQ(Run(setup), E_FAIL);
    EXPECT_EQ(_out, nullptr);
    EXPECT_EQ(Log(), kNullObject);
  }
  // A feature whose container has no chapter factory gives no replacement either.
  QAXISpecObject* feature = NewFeatureWith(nullptr);
  Pointing setup;
  setup.name = "Bolt";
  setup.feature = feature;
  // The runs above left the same text in the log; with the file gone, the check below proves that
  // this run wrote it.
  std::filesystem::remove(LogPath());
  EXPECT_EQ(Run(setup), E_FAIL);
  EXPECT_EQ(_out, nullptr);
  EXPECT_EQ(Log(), kNullObject);
  feature->Release();
}

TEST_F(GetSubChapterTest, ABrokenLinkLeadsToTheChapterNamedAfterTheDescription) {
  FactoryDouble* factory = new FactoryDouble;
  QAXISpecObject* feature = NewFeatureWith(factory);
  Pointing setup;
  setup.name = "Bolt";
  setup.feature = feature;
  // One description serves both runs, so the second asks for the same name, Bolt plus the suffix
  // _Broken.
  QAXICatalogDescription* description = new PointingDescription(setup);

  EXPECT_EQ(RunOn(description), S_OK);
  ASSERT_NE(_out, nullptr);
  EXPECT_EQ(_out->GetName().ToUTF8(), "Bolt_Broken");
  ASSERT_EQ(factory->created.size(), 1u);
  EXPECT_EQ(factory->created[0].name, "Bolt_Broken");
  EXPECT_EQ(factory->created[0].endChapter, 1);
  QAXICatalogChapter* first = _out;
  // RunOn releases _out before it starts, so the chapter needs this reference to be compared
  // afterwards.
  first->AddRef();

  // The second time it is found, not made again.
  EXPECT_EQ(RunOn(description), S_OK);
  EXPECT_EQ(_out, first);
  EXPECT_EQ(factory->created.size(), 1u);
  EXPECT_FALSE(HasLog());

  first->Release();
  description->Release();
  feature->Release();
  factory->Release();
}

TEST_F(GetSubChapterTest, AnUnreadableNameGivesTheStandardBrokenChapter) {
  FactoryDouble* factory = new FactoryDouble;
  QAXICatalogChapter* existing = new ChapterDouble("BrokenChapter_Broken");
  factory->Hold("BrokenChapter_Broken", existing);
  QAXISpecObject* feature = NewFeatureWith(factory);
  // With name left null GetValue fails, and the service takes BrokenChapter as the name, which the
  // suffix turns into BrokenChapter_Broken.
  Pointing setup;
  setup.feature = feature;
  EXPECT_EQ(Run(setup), S_OK);
  EXPECT_EQ(_out, existing);
  // The factory already held that chapter, so it was found by name and nothing was made.
  EXPECT_TRUE(factory->created.empty());

  QAXICatalogChapter* broken = nullptr;
  QAXICatalogDescription* description = new PointingDescription(setup);
  EXPECT_EQ(GetBrokenChapterFn()(description, broken), S_OK);
  EXPECT_EQ(broken, existing);
  if (broken)
    broken->Release();
  // broken still carries the old address here, so the null below shows that a null description
  // resets the output too.
  EXPECT_EQ(GetBrokenChapterFn()(nullptr, broken), E_FAIL);
  EXPECT_EQ(broken, nullptr);
  description->Release();
  feature->Release();
  existing->Release();
  factory->Release();
}

TEST_F(GetSubChapterTest, APointedObjectThatIsNoQueryResultIsLogged) {
  Pointing setup;
  setup.pointed = new ChapterDouble("not a result");
  EXPECT_EQ(Run(setup), E_FAIL);
  EXPECT_EQ(_out, nullptr);
  EXPECT_EQ(Log(), kNotAResult);
  setup.pointed->Release();
}

TEST_F(GetSubChapterTest, AQueryResultWithoutChapterIsLogged) {
  Pointing setup;
  // The object is a real query result this time, so the service gets past the type check and fails
  // only on the missing chapter.
  setup.pointed = NewQueryResult(nullptr);
  ASSERT_NE(setup.pointed, nullptr);
  EXPECT_EQ(Run(setup), E_FAIL);
  EXPECT_EQ(_out, nullptr);
  EXPECT_EQ(Log(), kNoChapter);
  setup.pointed->Release();
}

TEST_F(GetSubChapterTest, TheLogHoldsTheLastMessageOnlyWithoutLineEnd) {
  Pointing notAResult;
  notAResult.pointed = new ChapterDouble("not a result");
  Pointing broken;
  EXPECT_EQ(Run(notAResult), E_FAIL);
  EXPECT_EQ(Run(broken), E_FAIL);
  // The new message has 57 characters and the one before it 64, so without truncation the last
  // seven of the old text would still follow.
  EXPECT_EQ(Log(), kNullObject); // truncated, no line end
  EXPECT_EQ(Run(notAResult), E_FAIL);
  EXPECT_EQ(Log(), kNotAResult);
  notAResult.pointed->Release();
}

TEST_F(GetSubChapterTest, TheQueryResultsChapterIsHandedOutWithAReference) {
  QAXICatalogChapter* chapter = new ChapterDouble("Screws");
  Pointing setup;
  setup.pointed = NewQueryResult(chapter);
  // Counted after the query result is made, so whatever that holds is included and the one extra
  // reference below is the one in _out.
  const ULONG before = RefCount(chapter);
  EXPECT_EQ(Run(setup), S_OK);
  EXPECT_EQ(_out, chapter);
  EXPECT_EQ(RefCount(chapter), before + 1);
  EXPECT_FALSE(HasLog());
  setup.pointed->Release();
  Drop();
  chapter->Release();
}

// One row of the document test; registered tells whether the chapter's document is expected in
// both lists of the description's document.
struct DocumentCase {
  const char* what;
  const char* descriptionType; // null: the description has no document
  bool chapterElsewhere;       // false: the chapter lies in the description's document
  bool chapterLinkable;
  bool registered;
};

class GetSubChapterDocumentsTest : public GetSubChapterTest,
                                   public ::testing::WithParamInterface<DocumentCase> {};

// Runs the service twice on the same description: the lists must hold one entry and not two. A
// chapter is handed out in every row, registered document or not.
TEST_P(GetSubChapterDocumentsTest, AChapterOfAnotherDocumentGoesAlongWithTheCatalogOnce) {
  const DocumentCase& row = GetParam();
  QAXDocument* own = row.descriptionType ? NewDocument(row.descriptionType) : nullptr;
  QAXDocument* other = row.chapterElsewhere ? NewDocument("catalog") : own;
  // When not linkable, the chapter answers E_NOINTERFACE for QAXILinkableObject, so its document
  // cannot be reached and nothing is registered.
  QAXICatalogChapter* chapter = new LinkedChapter("Screws", other, row.chapterLinkable);
  Pointing setup;
  setup.pointed = NewQueryResult(chapter);
  setup.document = own;
  QAXICatalogDescription* description = new PointingDescription(setup);
  EXPECT_EQ(RunOn(description), S_OK) << row.what;
  EXPECT_EQ(RunOn(description), S_OK) << row.what;
  if (own) {
    const int expected = row.registered ? 1 : 0;
    EXPECT_EQ(own->GetListDocumentToSave().Size(), expected) << row.what;
    EXPECT_EQ(own->GetListDocForUndo().Size(), expected) << row.what;
    if (row.registered) {
      // These lists count from 1, so this is the first and only entry.
      EXPECT_EQ(own->GetListDocumentToSave()[1], other) << row.what;
      EXPECT_EQ(own->GetListDocForUndo()[1], other) << row.what;
    }
  }
  // Registration goes one way: the chapter's document gets no entry in its own save list.
  if (other && other != own) {
    EXPECT_EQ(other->GetListDocumentToSave().Size(), 0) << row.what;
  }
  Drop();
  description->Release();
  setup.pointed->Release();
  chapter->Release();
}

INSTANTIATE_TEST_SUITE_P(
    Documents, GetSubChapterDocumentsTest,
    ::testing::Values(DocumentCase{"other document, catalog", "catalog", true, true, true},
                      DocumentCase{"other document, not a catalog", "Part", true, true, false},
                      DocumentCase{"same document", "catalog", false, true, false},
                      DocumentCase{"chapter not linkable", "catalog", true, false, false},
                      DocumentCase{"description without document", nullptr, true, true, false}));

} // namespace
