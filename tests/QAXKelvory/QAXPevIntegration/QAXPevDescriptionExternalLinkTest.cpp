// A description as an external link: its link type, and which links may be re-pointed.
#include "IntegrationFixture.h"
#include "QAXDocumentServices.h"
#include "QAXIDocId.h"
#include "QAXIExternalLink.h"
#include "QAXIExternalLinkType.h"
#include "QAXIExternalLinkValuate.h"
#include "QAXInit.h"
#include "QAXLinkTypeServices.h"

namespace kelvory::test::integration {
namespace {

// Exercises a catalog description through its external-link interfaces: what kind of link it is,
// whether it may be re-pointed, and what it points to afterwards. Each test adds descriptions to
// fixture chapters with a document, another description, a chapter or nothing as target, then asks
// them for the interface under test. The target alone decides the expected answers, so most tests
// differ only in what they hand to AddDescription. Re-pointing takes a document id, not a
// document, which is why the tests go through DocIdOf before calling CanBeValuatedWith and
// Valuate.
class DescriptionExternalLinkTest : public IntegrationTest {
protected:
  // Uses EXPECT and not ASSERT because the method returns a value; on failure it returns null, and
  // the caller's comparison then fails too. Link types are compared by address, so the services
  // must hand out the same object each time.
  const QAXLinkType* LinkType(QAXBaseUnknown* iDescription) {
    Ref<QAXIExternalLinkType> type =
        Ask<QAXIExternalLinkType>(iDescription, IID_QAXIExternalLinkType);
    const QAXLinkType* kind = nullptr;
    EXPECT_TRUE(type && SUCCEEDED(type->GetLinkType(kind)));
    return kind;
  }
  Ref<QAXIExternalLinkValuate> Valuate(QAXBaseUnknown* iDescription) {
    return Ask<QAXIExternalLinkValuate>(iDescription, IID_QAXIExternalLinkValuate);
  }
  // GetDocId hands out a reference through its argument, and the Ref takes charge of it, so
  // callers have nothing to release.
  Ref<QAXIDocId> DocIdOf(QAXDocument* iDocument) {
    QAXIDocId* id = nullptr;
    EXPECT_EQ(iDocument->GetDocId(id), S_OK);
    return Ref<QAXIDocId>(id);
  }
};

TEST_F(DescriptionExternalLinkTest, ASubChapterIsAComponentAndEveryOtherLinkAReference) {
  Ref<QAXICatalogChapter> folder = NewChapter("Folder");
  Ref<QAXICatalogDescription> sub = AddDescription(*folder, "Screws", _screws.get());
  // M3 is itself a description, so ToM3 points to a feature inside a chapter, while Screws under
  // Folder points to a whole chapter. That difference alone separates a component link from a
  // reference.
  Ref<QAXICatalogDescription> m3 = DescriptionNamed(*_screws, "M3");
  Ref<QAXICatalogDescription> toM3 = AddDescription(*_selection, "ToM3", m3.get());
  ASSERT_TRUE(sub && toM3);
  EXPECT_EQ(LinkType(sub.get()), QAXLinkTypeServices::GetIsComposedOf());
  EXPECT_EQ(LinkType(toM3.get()), QAXLinkTypeServices::GetReference());
  Ref<QAXIExternalLink> link = Ask<QAXIExternalLink>(sub.get(), IID_QAXIExternalLink);
  QAXUnicodeString text;
  EXPECT_EQ(link->GetLinkTypeName(text), S_OK);
  EXPECT_EQ(text.ToUTF8(), "Sub-Catalog");
}

TEST_F(DescriptionExternalLinkTest, OnlyALinkToADocumentOrASubChapterMayBeRepointed) {
  QAXDocument* part = Part("bracket.QAXPart");
  Ref<QAXICatalogDescription> m3 = DescriptionNamed(*_screws, "M3");
  struct Case {
    const char* name;
    QAXBaseUnknown* target;
    HRESULT answer;
  };
  // The three descriptions differ only in their target: a document gives S_OK, while a description
  // or no target gives E_FAIL. The sub-chapter half of the rule is checked in
  // DescriptionSourceTest, on a link that has just been cut.
  for (const Case& c : {Case{"ToDocument", part, S_OK}, Case{"ToDescription", m3.get(), E_FAIL},
                        Case{"ToNothing", nullptr, E_FAIL}}) {
    Ref<QAXICatalogDescription> description = AddDescription(*_selection, c.name, c.target);
    Ref<QAXIExternalLinkValuate> valuate = Valuate(description.get());
    ASSERT_TRUE(valuate) << c.name;
    QAXUnicodeString message;
    EXPECT_EQ(valuate->CanBeValuated(message), c.answer) << c.name;
  }
}

TEST_F(DescriptionExternalLinkTest, ADocumentLinkIsRepointedToTheTargetDocument) {
  QAXDocument* first = Part("first.QAXPart");
  QAXDocument* second = Part("second.QAXPart");
  ASSERT_TRUE(first && second);
  Ref<QAXICatalogDescription> description = AddDescription(*_selection, "Part", first);
  Ref<QAXIExternalLinkValuate> valuate = Valuate(description.get());
  ASSERT_TRUE(valuate);
  Ref<QAXIDocId> target = DocIdOf(second);
  QAXUnicodeString message;
  EXPECT_EQ(valuate->CanBeValuatedWith(target.get(), message), S_OK);
  // A null target is refused when asked about, and asking leaves the link usable: the Valuate that
  // follows still succeeds.
  EXPECT_EQ(valuate->CanBeValuatedWith(nullptr, message), E_FAIL);
  EXPECT_EQ(valuate->Valuate(target.get()), S_OK);
  Ref<QAXIExternalLink> link = Ask<QAXIExternalLink>(description.get(), IID_QAXIExternalLink);
  QAXBaseUnknown* pointed = nullptr;
  EXPECT_EQ(link->GetPointedElement(pointed, 1), S_OK);
  // GetPointedElement hands over a reference, so held must own it before the comparison; pointed
  // stays a plain pointer to the same object.
  Ref<QAXBaseUnknown> held(pointed);
  EXPECT_TRUE(SameObject(pointed, second));
}

TEST_F(DescriptionExternalLinkTest, ASubChapterLinkIsRepointedToTheChapterOfItsNameElseTheRoot) {
  QAXDocument* other = nullptr;
  ASSERT_EQ(QAXDocumentServices::New("catalog", other), S_OK);
  ASSERT_EQ(QAXDocumentServices::SaveAs(other, _dir.File("other.catalog").c_str()), S_OK);
  // Declared outside the block so that the factory outlives the init and container wrappers, which
  // are needed only to reach it.
  Ref<QAXICatalogChapterFactory> factory;
  {
    QAXInit_var init(static_cast<QAXBaseUnknown*>(other));
    ASSERT_TRUE(!!init);
    Ref<QAXBaseUnknown> container(init->GetRootContainer("QAXIContainer"));
    factory = Ask<QAXICatalogChapterFactory>(container.get(), "IID_QAXICatalogChapterFactory");
    ASSERT_TRUE(factory);
  }
  Ref<QAXICatalogChapter> otherRoot, otherScrews;
  // Both chapters are made with the same arguments apart from the name. Folder comes first, and
  // the Nuts case below relies on it being the root of the other catalog; swapping the two would
  // change the expected results.
  for (auto [name, chapter] : {std::pair{"Folder", &otherRoot}, {"Screws", &otherScrews}}) {
    QAXICatalogChapter* made = nullptr;
    ASSERT_EQ(factory->CreateChapter(name, 1, made), S_OK);
    chapter->reset(made);
  }

  Ref<QAXICatalogChapter> folder = NewChapter("Folder");
  Ref<QAXICatalogDescription> screws = AddDescription(*folder, "Screws", _screws.get());
  // The other catalog has a Screws chapter but neither a Nuts nor a Selection one, so this link
  // finds no chapter of its name and must fall back to the root.
  Ref<QAXICatalogDescription> nuts = AddDescription(*folder, "Nuts", _selection.get());
  ASSERT_TRUE(screws && nuts);
  Ref<QAXIDocId> target = DocIdOf(other);
  struct Case {
    QAXICatalogDescription* description;
    QAXICatalogChapter* expected;
    HRESULT allowed; // the root chapter bears the holding chapter's name
  };
  // Traced through: Screws finds otherScrews, and the check answers S_OK. Nuts falls back to the
  // other root, which is called Folder just like the chapter holding the description, so the check
  // answers E_FAIL.
  for (const Case& c :
       {Case{screws.get(), otherScrews.get(), S_OK}, Case{nuts.get(), otherRoot.get(), E_FAIL}}) {
    Ref<QAXIExternalLinkValuate> valuate = Valuate(c.description);
    ASSERT_TRUE(valuate);
    QAXUnicodeString message;
    EXPECT_EQ(valuate->CanBeValuatedWith(target.get(), message), c.allowed)
        << NameOf(*c.description);
    // Valuate succeeds in both cases, even where CanBeValuatedWith has answered E_FAIL: the check
    // only advises the caller and does not block the re-pointing.
    EXPECT_EQ(valuate->Valuate(target.get()), S_OK);
    Ref<QAXICatalogChapter> pointed(c.description->GetSubChapter());
    EXPECT_TRUE(SameObject(pointed.get(), c.expected)) << NameOf(*c.description);
  }
}

} // namespace
} // namespace kelvory::test::integration
