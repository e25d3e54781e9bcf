// Lists only the sub-chapters stored in a given document: a sub-chapter of another document (or
// of none) is refused with S_FALSE and not appended. Always accepts more. The document and the
// list are the caller's and must outlive the filler.
#pragma once

#include "QAXPevPntdChapterExceptExtVisitor.h"

class QAXDocument;
class QAXListValQAXICatalogChapter_var;

class ExportedByQAXKelvory QAXPevPntdChapterExceptExtListFiller
    : public QAXPevPntdChapterExceptExtVisitor {
public:
  QAXPevPntdChapterExceptExtListFiller(QAXListValQAXICatalogChapter_var& ioListOfChapter,
                                       const QAXDocument& iDocument);
  QAXPevPntdChapterExceptExtListFiller(const QAXPevPntdChapterExceptExtListFiller&) = default;
  QAXPevPntdChapterExceptExtListFiller&
  operator=(const QAXPevPntdChapterExceptExtListFiller&) = default;
  ~QAXPevPntdChapterExceptExtListFiller() override;

  bool AcceptsMore() const override;
  // S_OK after appending a sub-chapter of the document, S_FALSE otherwise; a filler without its
  // list stops the program.
  HRESULT Submit(QAXICatalogChapter& iChapter, QAXICatalogDescription& iDescription,
                 QAXICatalogChapter& iSubChapter) override;

private:
  const QAXDocument* _pDocument;
  QAXListValQAXICatalogChapter_var* _pListOfChapter;
};
