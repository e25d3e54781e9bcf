/*
 * Collects what a chapter walk submits, looking at neither the pointing chapter nor the
 * description. Submit answers S_OK and AcceptsMore stays true, so the filler neither holds the
 * walk back from a sub-chapter nor ends it.
 */
#include "QAXPevPntdChapterListFiller.h"

#include "QAXListValQAXICatalogChapter_var.h"
#include "QAXSysAssert.h"

QAXPevPntdChapterListFiller::QAXPevPntdChapterListFiller(
    QAXListValQAXICatalogChapter_var& ioListOfChapter)
    : _pListOfChapter(&ioListOfChapter) {}

QAXPevPntdChapterListFiller::~QAXPevPntdChapterListFiller() = default;

bool QAXPevPntdChapterListFiller::AcceptsMore() const {
  return true;
}

HRESULT QAXPevPntdChapterListFiller::Submit(QAXICatalogChapter&, QAXICatalogDescription&,
                                            QAXICatalogChapter& iSubChapter) {
  QAXAssert(_pListOfChapter != NULL);
  _pListOfChapter->Append(QAXICatalogChapter_var(&iSubChapter));
  return S_OK;
}
