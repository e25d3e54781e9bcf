// The moves and sorts behind the two reorder extensions of a chapter, on one of its stored
// feature lists ("Descriptions" or "Keywords"). Positions count from 1 in the caller's list of
// children; each caller element is found by identity in the stored list, so a list of children
// that leaves stored elements out (descriptions pointing to sub-chapters) still moves the right
// features.
//
// Move: S_OK at once for equal positions; E_FAIL, nothing changed, without attribute access or
// list, for a position outside the caller's list or an element not stored, or when the model
// refuses the move. Sort: S_OK at once for an empty list; E_FAIL, nothing changed, for a
// criterion not among iCriteria (compared exactly) or an element without QAXIAlias; a chapter
// without that stored list gets only the caller's list sorted. Every successful Move and every
// Sort of a non-empty list sends a modification event about the chapter and asks for a redraw.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXUnicodeString.h"

class QAXListValQAXBaseUnknown_var;
class QAXListValQAXUnicodeString;

class QAXCatalogChapterReorder {
public:
  struct Criterion {
    const char* name;
    bool descending;
  };

  QAXCatalogChapterReorder(QAXBaseUnknown* iChapter, const QAXUnicodeString& iListName,
                           const Criterion* iCriteria, int iCriteriaCount);

  HRESULT Move(int iFrom, int iTo, QAXListValQAXBaseUnknown_var& ioChildren,
               bool iResetKeywordCache);
  HRESULT GetSortCriteria(QAXListValQAXUnicodeString& oCriteria) const;
  HRESULT Sort(const QAXUnicodeString& iCriterion, QAXListValQAXBaseUnknown_var& ioChildren);

private:
  void Notify();

  QAXBaseUnknown* _chapter; // observed
  QAXUnicodeString _listName;
  const Criterion* _criteria;
  int _criteriaCount;
};
