/*
 * Keeps the submitted sub-chapters that live in the document given at construction. Since S_FALSE
 * tells the walk not to descend, a chapter of that document reached only through a foreign
 * sub-chapter is not listed either.
 */
#include "QAXPevPntdChapterExceptExtListFiller.h"

#include "QAXILinkableObject.h"
#include "QAXListValQAXICatalogChapter_var.h"
#include "QAXSysAssert.h"

QAXPevPntdChapterExceptExtListFiller::QAXPevPntdChapterExceptExtListFiller(
    QAXListValQAXICatalogChapter_var& ioListOfChapter, const QAXDocument& iDocument)
    : _pDocument(&iDocument), _pListOfChapter(&ioListOfChapter) {}

QAXPevPntdChapterExceptExtListFiller::~QAXPevPntdChapterExceptExtListFiller() = default;

bool QAXPevPntdChapterExceptExtListFiller::AcceptsMore() const {
  return true;
}

HRESULT QAXPevPntdChapterExceptExtListFiller::Submit(QAXICatalogChapter&, QAXICatalogDescription&,
                                                     QAXICatalogChapter& iSubChapter) {
  QAXAssert(_pListOfChapter != NULL);
  QAXILinkableObject_var linkable(&iSubChapter);
  const QAXDocument* document = linkable ? linkable->GetDocument() : nullptr;
  // Documents are compared by address. A sub-chapter without the linkable interface gives a null
  // document and is refused as well.
  if (!document || document != _pDocument)
    return S_FALSE;
  _pListOfChapter->Append(QAXICatalogChapter_var(&iSubChapter));
  return S_OK;
}
