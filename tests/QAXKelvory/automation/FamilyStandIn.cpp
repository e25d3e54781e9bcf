/*
 * Lets a test decide which families a chapter reports, by registering a component that answers the
 * chapter's private interface. Creating a FamilyStandIn registers a factory, which makes one
 * ChapterPrivateStandIn per request. SetFamilies fills a map keyed by the chapter's implementation
 * object, and ListFamilies looks its own chapter up in it. The map is shared between the holder
 * and the objects it made, so families set after an object was made are still seen.
 */
#include "FamilyStandIn.h"

#include "QAXICatalogChapterPrivate.h"
#include "QAXListValQAXBaseUnknown_var.h"

namespace kelvory::test::exporttest {
namespace {

class ChapterPrivateStandIn : public QAXICatalogChapterPrivate {
public:
  // The implementation pointer is the key because SetFamilies uses the same one, whichever
  // interface the caller holds. It is not counted as a reference.
  ChapterPrivateStandIn(QAXBaseUnknown* iChapter, std::shared_ptr<FamilyStandIn::Families> iAll)
      : _chapter(iChapter->GetImpl()), _all(std::move(iAll)) {}

  HRESULT QueryInterface(const IID& iIID, void** oPtr) override {
    if (iIID == LibraryIID("IID_QAXICatalogChapterPrivate")) {
      // The caller receives its own reference; other identifiers go to the base class.
      AddRef();
      *oPtr = static_cast<QAXICatalogChapterPrivate*>(this);
      return S_OK;
    }
    return QAXBaseUnknown::QueryInterface(iIID, oPtr);
  }

  HRESULT ListFamilies(QAXListValQAXBaseUnknown_var*& ioFamilies) override {
    // The list passed in is deleted and replaced, so the pointer must be null or come from new.
    delete ioFamilies;
    ioFamilies = new QAXListValQAXBaseUnknown_var;
    // Using find keeps a mere question from adding an entry for an unknown chapter.
    auto found = _all->find(_chapter);
    if (found != _all->end())
      for (const Ref<QAXBaseUnknown>& family : found->second)
        ioFamilies->Append(QAXBaseUnknown_var(family.get()));
    // With no families the answer is E_FAIL, yet the empty list is still handed out and the caller
    // must delete it.
    return ioFamilies->Size() ? S_OK : E_FAIL;
  }

  HRESULT CreateFamilyFromDesignTable(QAXIDesignTable*, QAXUnicodeString&,
                                      QAXListValQAXICatalogDescription_var*,
                                      QAXCatalogResolutionMode, unsigned char) override {
    return E_NOTIMPL;
  }
  HRESULT CreateKeywordsFromDesignTable(QAXIDesignTable*, QAXUnicodeString&) override {
    return E_NOTIMPL;
  }
  QAXICatalogDescription* AddFamilyDescription(QAXICatalogDescription*,
                                               const QAXUnicodeString&) override {
    return nullptr;
  }
  HRESULT SetIntermediateChapter() override { return E_NOTIMPL; }
  HRESULT IsIntermediateChapter() override { return E_NOTIMPL; }
  HRESULT SetSupportDocument(QAXIDocId*&) override { return E_NOTIMPL; }
  HRESULT GetSupportDocument(QAXIDocId*&) override { return E_NOTIMPL; }
  HRESULT SetPreview(QAXIDocId*&) override { return E_NOTIMPL; }
  HRESULT GetPreview(QAXPixelImage**) override { return E_NOTIMPL; }
  HRESULT FindSubChapter(QAXICatalogChapter*&, QAXUnicodeString) override { return E_NOTIMPL; }
  HRESULT CreateFamily(QAXIDesignTable*, QAXICatalogFamily*&, QAXUnicodeString&) override {
    return E_NOTIMPL;
  }
  HRESULT CreateFamilyWithDescriptions(QAXIDesignTable*, QAXICatalogFamily*&) override {
    return E_NOTIMPL;
  }
  HRESULT ResolveFamilies() override { return E_NOTIMPL; }
  HRESULT UpdateFamilies(QAXListValQAXBaseUnknown_var*) override { return E_NOTIMPL; }

protected:
  // Being protected, the destructor keeps outside code from deleting the object directly; its life
  // follows the reference count.
  ~ChapterPrivateStandIn() override = default;

private:
  QAXBaseUnknown* _chapter;
  std::shared_ptr<FamilyStandIn::Families> _all;
};

} // namespace

FamilyStandIn::FamilyStandIn() : _families(std::make_shared<Families>()) {
  // The factory captures the shared map rather than this, so it does not depend on the holder's
  // address.
  std::shared_ptr<Families> families = _families;
  _row = QAXTestRegisterComponent(
      "QAXCatalogChapter", LibraryIID("IID_QAXICatalogChapterPrivate"),
      [families](QAXBaseUnknown* iChapter) -> QAXBaseUnknown* {
        return new ChapterPrivateStandIn(iChapter, families);
      },
      /*iFirst=*/true);
}

FamilyStandIn::~FamilyStandIn() {
  _row.reset();
  _families->clear();
}

void FamilyStandIn::SetFamilies(QAXICatalogChapter& iChapter,
                                const std::vector<QAXICatalogDescription*>& iFamilies) {
  // A second call for the same chapter adds to its families instead of replacing them.
  std::vector<Ref<QAXBaseUnknown>>& held = (*_families)[iChapter.GetImpl()];
  for (QAXICatalogDescription* family : iFamilies) {
    // The Ref takes over a reference without adding one, so one is added for it here.
    family->AddRef();
    held.emplace_back(family);
  }
}

} // namespace kelvory::test::exporttest
