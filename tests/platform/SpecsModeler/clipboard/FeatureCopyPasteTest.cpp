// Cut, copy and paste of features: formats, boundary and extraction, snapshots that later edits
// do not change, copies with their components and associations, and the clipboard.
#include "../FeatureTestFixture.h"
#include "ImplementationCCP_SPEC.h"
#include "QAXFormat.h"
#include "QAXICutAndPastable.h"
#include "QAXSpecClipboard.h"
#include "QAXSpecDUAServices.h"

namespace {

// Tests how features are copied through the container's QAXICutAndPastable interface, and the
// clipboard of the process. SetUp binds one format, which the tests pass to each call. In the
// paste tests Extract turns a list of objects into a snapshot, a second list carries that snapshot
// into Paste, and the copies come back in a list counted from 1. The associations of the last
// paste are shared state, read right after it to match sources with copies. The clipboard test
// keeps its own order: open, set, close, then read.
class CopyPasteTest : public FeatureTest {
protected:
  void SetUp() override {
    FeatureTest::SetUp();
    // No format may be left over from an earlier test: with the name still registered, the bind
    // below would give S_FALSE instead of S_OK.
    ASSERT_EQ(QAXFormat::GetRegisteredFormat("QAXCtlgChapterFormat"), nullptr);
    ASSERT_EQ(SpecBindNativeFormat("QAXCtlgChapterFormat"), S_OK);
    _format = QAXFormat::GetRegisteredFormat("QAXCtlgChapterFormat");
    ASSERT_NE(_format, nullptr);
  }
  QAXICutAndPastable_var Ccp() { return QAXICutAndPastable_var(_container); }
  // A chapter holding default values (with one component) and two of their instances.
  QAXISpecObject_var MakeChapter(const char* iName) {
    QAXISpecObject_var chapter = Make("Part", iName);
    QAXISpecAttrAccess_var a(chapter);
    QAXISpecObject_var dv = Make("Part", "DV");
    a->SetSpecObject(Key(chapter, "Child"), dv);
    QAXISpecAttrAccess_var(dv)->SetSpecObject(Key(dv, "Children"), Make("Part", "KV"));
    QAXISpecAttrAccess_var(dv)->SetString(Key(dv, "Label"), QAXUnicodeString("default"));
    // The instances are made after DV has its component, so each gets a component of its own. The
    // set to copy then counts 7 features: the chapter, DV and KV, and two instances with one
    // component each.
    for (int i = 0; i < 2; ++i) {
      QAXISpecObject_var d = Adopt(dv->Instanciate(QAXUnicodeString()));
      a->SetSpecObject(Key(chapter, "Children"), d);
    }
    // Outside is linked only through Pointer and is not among the copies, so it shows what a paste
    // does with a link that leaves the copied set.
    a->SetSpecObject(Key(chapter, "Pointer"), Make("Part", "Outside"));
    return chapter;
  }
  const QAXFormat* _format = nullptr;
};

TEST_F(CopyPasteTest, FormatsAreBoundOnceAndListed) {
  // Binding a known name again is no error but gives S_FALSE, while an empty name is refused.
  EXPECT_EQ(SpecBindNativeFormat("QAXCtlgChapterFormat"), S_FALSE);
  EXPECT_EQ(SpecBindNativeFormat("QAXDescriptionFormat"), S_OK);
  EXPECT_EQ(SpecBindNativeFormat(""), E_FAIL);
  EXPECT_STREQ(_format->GetName(), "QAXCtlgChapterFormat");
  // The caller owns the returned list, hence the unique_ptr.
  std::unique_ptr<QAXListPtrQAXFormat> formats(Ccp()->ListExtractFormats());
  ASSERT_EQ(formats->Size(), 2);
  EXPECT_EQ((*formats)[1], _format);
  std::unique_ptr<QAXListPtrQAXFormat> none(Ccp()->ListRemoveFormats());
  EXPECT_EQ(none->Size(), 0);
  // A reset forgets the name but not the object behind it: binding the name again gives the same
  // pointer.
  QAXSession::ResetForTests();
  EXPECT_EQ(QAXFormat::GetRegisteredFormat("QAXCtlgChapterFormat"), nullptr);
  EXPECT_EQ(SpecBindNativeFormat("QAXCtlgChapterFormat"), S_OK);
  EXPECT_EQ(QAXFormat::GetRegisteredFormat("QAXCtlgChapterFormat"), _format) << "same object";
}

TEST_F(CopyPasteTest, BoundaryKeepsFeaturesOfTheContainerOnceInOrder) {
  QAXISpecObject_var a = Make("Part", "A");
  QAXISpecObject_var b = Make("Part", "B");
  // The fixture moves on to the new document, so Foreign is made there while A and B stay in the
  // first. The container is therefore taken from A below.
  QAXDocument* other = NewCatalogDocument();
  QAXISpecObject_var foreign = Make("Part", "Foreign");
  (void)other;
  QAXListValQAXBaseUnknown_var boundary, out;
  for (QAXBaseUnknown* o :
       {(QAXBaseUnknown*)b, (QAXBaseUnknown*)a, (QAXBaseUnknown*)b, (QAXBaseUnknown*)foreign})
    boundary.Append(QAXBaseUnknown_var(o));
  QAXIContainer* container = a->GetFeatContainer();
  QAXICutAndPastable_var ccp(container);
  // The _var holds its own reference, so the one handed out by GetFeatContainer is given back at
  // once.
  container->Release();
  // Four entries shrink to two: the second B is a duplicate and Foreign lives in another
  // container. B stays before A because the order is that of the boundary, not of creation.
  EXPECT_EQ(ccp->BoundaryExtract(out, &boundary, _format), 2);
  ASSERT_EQ(out.Size(), 2);
  EXPECT_EQ(NameOf(out[1]), "B");
  EXPECT_EQ(NameOf(out[2]), "A");
  EXPECT_EQ(ccp->BoundaryExtract(out, nullptr, _format), 0);
}

TEST_F(CopyPasteTest, PasteCopiesTheSnapshotNotTheLaterSource) {
  QAXISpecObject_var chapter = MakeChapter("Chapter");
  QAXListValQAXBaseUnknown_var objects;
  objects.Append(QAXBaseUnknown_var(static_cast<QAXBaseUnknown*>(chapter)));
  // The state is frozen here. Label is edited only afterwards, so reading "default" from the copy
  // proves that Paste works from the snapshot.
  QAXBaseUnknown* snapshot = Ccp()->Extract(objects, _format);
  ASSERT_NE(snapshot, nullptr);
  QAXISpecAttrAccess_var a(chapter);
  QAXISpecObject_var dv = Adopt(a->GetSpecObject(Key(chapter, "Child")));
  QAXISpecAttrAccess_var(dv)->SetString(Key(dv, "Label"), QAXUnicodeString("edited later"));

  QAXListValQAXBaseUnknown_var carried;
  carried.Append(QAXBaseUnknown_var(snapshot));
  // The list has taken its own reference by now, so the snapshot outlives this release.
  snapshot->Release();
  QAXListValQAXBaseUnknown_var pasted = Ccp()->Paste(carried, nullptr, _format);
  ASSERT_EQ(pasted.Size(), 1);
  QAXISpecObject_var copy(pasted[1]);
  EXPECT_EQ(copy->GetName().ToUTF8(), "Chapter");
  // The copy keeps the name of its source, so only the implementation pointers can tell the two
  // apart.
  EXPECT_NE(copy->GetImpl(), chapter->GetImpl());
  QAXISpecAttrAccess_var ca(copy);
  QAXISpecObject_var dvCopy = Adopt(ca->GetSpecObject(Key(copy, "Child")));
  EXPECT_NE(dvCopy->GetImpl(), dv->GetImpl());
  EXPECT_EQ(QAXISpecAttrAccess_var(dvCopy)->GetString(Key(dvCopy, "Label")).ToUTF8(), "default");
  EXPECT_EQ(Adopt(dvCopy->GetFather())->GetImpl(), copy->GetImpl());
  EXPECT_EQ(ca->GetListSize(Key(copy, "Children")), 2);
  QAXISpecObject_var outside = Adopt(a->GetSpecObject(Key(chapter, "Pointer")));
  EXPECT_EQ(Adopt(ca->GetSpecObject(Key(copy, "Pointer")))->GetImpl(), outside->GetImpl())
      << "a pointer outside the copied set is kept";

  // Copied instances keep their original references until Update re-points them.
  QAXISpecObject_var d1 = Adopt(ca->GetSpecObject(Key(copy, "Children"), 1));
  EXPECT_EQ(Adopt(QAXSpecDUAServices::GetReference(d1))->GetImpl(), dv->GetImpl());

  QAXBaseUnknown_Associations& assoc = ImplementationCCP_SPEC::LastAssociations();
  // The associations are read both ways: IsAssociatedTo leads from a source to its copy,
  // WasAssociatedTo from a copy back to its source. Both hand out a reference that must be
  // released.
  QAXBaseUnknown* c = assoc.IsAssociatedTo(chapter);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->GetImpl(), copy->GetImpl());
  c->Release();
  QAXBaseUnknown* s = assoc.WasAssociatedTo(dvCopy);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->GetImpl(), dv->GetImpl());
  s->Release();
  QAXListValQAXBaseUnknown_var copies = assoc.GetIsAssociatedTo();
  EXPECT_EQ(copies.Size(), 7) << "the chapter, its default values with their component, the "
                                 "two descriptions with theirs";
  EXPECT_EQ(NameOf(copies[1]), "Chapter");
  // The result is not a count of copies: it is 1 for these seven associations and also 1 for the
  // empty set in FeaturesCutAndPasteThemselves.
  EXPECT_EQ(Ccp()->Update(assoc, _format, nullptr), 1);
  EXPECT_EQ(Ccp()->Create(carried, nullptr, _format), nullptr);
}

TEST_F(CopyPasteTest, PasteIntoAnotherDocumentDropsWhatLiesOutside) {
  QAXISpecObject_var chapter = MakeChapter("Chapter");
  // Keeps the first document's container, since NewCatalogDocument replaces _container.
  QAXBaseUnknown_var source = _container;
  QAXListValQAXBaseUnknown_var objects;
  objects.Append(QAXBaseUnknown_var(static_cast<QAXBaseUnknown*>(chapter)));
  QAXBaseUnknown* snapshot = QAXICutAndPastable_var(source)->Extract(objects, _format);
  NewCatalogDocument();
  QAXListValQAXBaseUnknown_var carried, targets;
  carried.Append(QAXBaseUnknown_var(snapshot));
  snapshot->Release();
  targets.Append(_container);
  QAXListValQAXBaseUnknown_var pasted =
      QAXICutAndPastable_var(source)->Paste(carried, &targets, _format);
  ASSERT_EQ(pasted.Size(), 1);
  QAXISpecObject_var copy(pasted[1]);
  QAXIContainer* c = copy->GetFeatContainer();
  EXPECT_EQ(c->GetImpl(), _container->GetImpl()) << "the first target's container";
  c->Release();
  QAXISpecAttrAccess_var ca(copy);
  // Within one document this link was kept; across documents it is null, because Outside stays
  // behind in the source document.
  EXPECT_EQ(ca->GetSpecObject(Key(copy, "Pointer")), nullptr);
  QAXISpecObject_var d1 = Adopt(ca->GetSpecObject(Key(copy, "Children"), 1));
  // The instance's reference lay in the source document and is dropped as well; without a call to
  // Update it does not point to the copied DV either.
  EXPECT_EQ(QAXSpecDUAServices::GetReference(d1), nullptr);
}

TEST_F(CopyPasteTest, FeaturesCutAndPasteThemselves) {
  QAXISpecObject_var a = Make("Part", "A");
  // A feature offers the interface itself, so the whole cycle runs here without asking its
  // container.
  QAXICutAndPastable_var ccp(a);
  ASSERT_NE(ccp, NULL_var);
  QAXListValQAXBaseUnknown_var boundary, out;
  boundary.Append(QAXBaseUnknown_var(static_cast<QAXBaseUnknown*>(a)));
  EXPECT_EQ(ccp->BoundaryExtract(out, &boundary, _format), 1);
  QAXBaseUnknown* snapshot = ccp->Extract(out, _format);
  QAXListValQAXBaseUnknown_var carried;
  carried.Append(QAXBaseUnknown_var(snapshot));
  snapshot->Release();
  QAXListValQAXBaseUnknown_var pasted = ccp->Paste(carried, nullptr, _format);
  ASSERT_EQ(pasted.Size(), 1);
  QAXBaseUnknown_Associations assoc;
  EXPECT_EQ(ccp->Update(assoc, _format, nullptr), 1);
  EXPECT_EQ(ccp->Remove(pasted, _format), 1);
  // The list still holds the object after Remove, so it can be asked, and IsNull reports that its
  // feature is gone.
  EXPECT_EQ(static_cast<QAXBaseUnknown*>(pasted[1])->IsNull(), 1);
}

TEST_F(CopyPasteTest, ClipboardHoldsOneObjectInOneFormat) {
  QAXISpecObject_var a = Make("Part", "A");
  // Content can be set only between open and close, and neither open nor close may be repeated.
  EXPECT_EQ(QAXSetClipboard(a, _format), E_FAIL) << "not open";
  ASSERT_EQ(QAXOpenClipboard(), S_OK);
  EXPECT_EQ(QAXOpenClipboard(), E_FAIL);
  EXPECT_EQ(QAXSetClipboard(a, _format), S_OK);
  EXPECT_EQ(QAXCloseClipboard(), S_OK);
  EXPECT_EQ(QAXCloseClipboard(), E_FAIL);
  QAXBaseUnknown* got = QAXGetClipboard(_format);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->GetImpl(), a->GetImpl());
  got->Release();
  SpecBindNativeFormat("QAXDescriptionFormat");
  // A registered format other than the one stored gives null: nothing is converted.
  EXPECT_EQ(QAXGetClipboard(QAXFormat::GetRegisteredFormat("QAXDescriptionFormat")), nullptr);
  QAXString format;
  // This call asks for no format: it returns whatever is held and writes the format's name into
  // its argument, which is empty once the session is reset.
  QAXBaseUnknown* content = QAXClipboardContent(format);
  EXPECT_STREQ(format, "QAXCtlgChapterFormat");
  content->Release();
  QAXSession::ResetForTests();
  content = QAXClipboardContent(format);
  EXPECT_EQ(content, nullptr);
  EXPECT_STREQ(format, "");
}

} // namespace
