// Appends every submitted sub-chapter to the caller's list, duplicates included; always accepts
// more. The list is the caller's and must outlive the filler.
#pragma once

#include "QAXPevPntdChapterVisitor.h"

class QAXListValQAXICatalogChapter_var;

class ExportedByQAXKelvory QAXPevPntdChapterListFiller : public QAXPevPntdChapterVisitor {
public:
  explicit QAXPevPntdChapterListFiller(QAXListValQAXICatalogChapter_var& ioListOfChapter);
  QAXPevPntdChapterListFiller(const QAXPevPntdChapterListFiller&) = default;
  QAXPevPntdChapterListFiller& operator=(const QAXPevPntdChapterListFiller&) = default;
  ~QAXPevPntdChapterListFiller() override;

  bool AcceptsMore() const override;
  // S_OK after appending; a filler without its list stops the program.
  HRESULT Submit(QAXICatalogChapter& iChapter, QAXICatalogDescription& iDescription,
                 QAXICatalogChapter& iSubChapter) override;

private:
  QAXListValQAXICatalogChapter_var* _pListOfChapter;
};
