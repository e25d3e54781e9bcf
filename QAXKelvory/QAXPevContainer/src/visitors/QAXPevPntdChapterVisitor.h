// Visitor of sub-chapters reached through descriptions: the chapter walk submits (chapter, one of
// its descriptions, the sub-chapter that description points to). A plain class, not a component.
//
// Submit: S_OK takes the sub-chapter, S_FALSE refuses it (the walk does not descend into it), a
// negative result ends the walk. The arguments are only borrowed for the call.
#pragma once

#include "QAXKelvoryExport.h"
#include "QAXSysTypes.h"

class QAXICatalogChapter;
class QAXICatalogDescription;

class ExportedByQAXKelvory QAXPevPntdChapterVisitor {
public:
  QAXPevPntdChapterVisitor() = default;
  QAXPevPntdChapterVisitor(const QAXPevPntdChapterVisitor&) = default;
  QAXPevPntdChapterVisitor& operator=(const QAXPevPntdChapterVisitor&) = default;
  virtual ~QAXPevPntdChapterVisitor() = default;

  virtual bool AcceptsMore() const = 0;
  virtual HRESULT Submit(QAXICatalogChapter& iChapter, QAXICatalogDescription& iDescription,
                         QAXICatalogChapter& iSubChapter) = 0;
};
