// The answer of a query: the chapter queried, the query text, the selected descriptions in the
// order of selection, the query mode, and the range of descriptions that an icon view draws. A
// component of its own, whose class name "QAXCatalogQueryResult" is its first late type (then
// "QAXnull"); it answers QAXICatalogQueryResult through a TIE adapter, and the extensions of that
// late type make it act as a chapter. Contracts of the interface's operations: see
// QAXICatalogQueryResult.h.
//
// Made only with the constructor, which gives the maker one reference; the object modeler never
// makes one (CreateItself answers null). A snapshot: it holds one reference on its chapter and a
// copy of the descriptions given, and does not follow later changes of the chapter.
#pragma once

#include <memory>

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogDescription.h"
#include "QAXKelvoryExport.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXUnicodeString.h"

class ExportedByQAXKelvory QAXCatalogQueryResult : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  // iChapter may be null; iDescriptions (may be null) is copied, the caller keeps its list. iMode
  // is a QAXCatalogQueryMode.
  QAXCatalogQueryResult(QAXICatalogChapter* iChapter, const QAXUnicodeString& iQuery,
                        QAXListValQAXICatalogDescription_var* iDescriptions, int iMode);
  // The same, taking over the descriptions given.
  QAXCatalogQueryResult(QAXICatalogChapter* iChapter, const QAXUnicodeString& iQuery,
                        QAXListValQAXICatalogDescription_var&& iDescriptions, int iMode);
  // The class identifier; no interface request answers it.
  static const IID& ClassId();

  QAXICatalogChapter* GetChapter() const;
  HRESULT GetChapter(QAXICatalogChapter*& oChapter) const;
  QAXUnicodeString GetQuery() const;
  int Size() const;
  int GetQueryMode() const;
  QAXListValQAXICatalogDescription_var* AsAList() const;
  HRESULT AsAList(QAXListValQAXICatalogDescription_var*& ioList) const;
  QAXICatalogDescription* DescriptionAt(int iPosition) const;

  // The range an icon view draws, positions from 1. Stored as given; read back clamped: a first
  // index below 1 reads 1, a last index outside 1 to Size reads Size. Nothing keeps the first at
  // or below the last.
  void SetFirstPreviewIdx(int iIndex);
  void SetLastPreviewIdx(int iIndex);
  int GetFirstPreviewIdx() const;
  int GetLastPreviewIdx() const;
  // 1 when a first index above 0 was set.
  unsigned char VisuIsLimited() const;

protected:
  // Results die with their last reference.
  ~QAXCatalogQueryResult() override;

private:
  QAXICatalogChapter_var _chapter;
  QAXUnicodeString _query;
  std::unique_ptr<QAXListValQAXICatalogDescription_var> _descriptions;
  int _mode;
  int _firstPreviewIdx = -1;
  int _lastPreviewIdx = -1;
};
