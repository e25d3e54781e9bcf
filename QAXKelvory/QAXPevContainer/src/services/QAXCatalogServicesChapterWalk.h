// The walk from a chapter down its sub-chapter descriptions to the end chapters below it, in the
// order of the descriptions, a chapter reached along two paths counted each time. A chapter
// already on the path from the start is not entered again, so a cycle of sub-chapter links ends.
// A chapter whose part of the walk met no such cycle gives the same end chapters along every
// path; they are kept and replayed, so shared sub-chapters are not walked again.
#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "QAXBaseUnknown.h"
#include "QAXICatalogChapter.h"

class QAXCatalogServicesChapterWalk {
public:
  // iIntoEndChapters: the descriptions of end chapters are followed too. A chapter whose
  // descriptions cannot be listed leads nowhere.
  explicit QAXCatalogServicesChapterWalk(bool iIntoEndChapters);

  // Appends the end chapters met from iChapter, in walk order, with one reference each. E_FAIL for
  // a null chapter.
  HRESULT Run(QAXICatalogChapter* iChapter, std::vector<QAXICatalogChapter_var>& ioEndChapters);

private:
  void Visit(QAXICatalogChapter* iChapter, std::vector<QAXICatalogChapter_var>& ioEndChapters,
             bool& ioCut);

  bool _intoEndChapters;
  std::unordered_set<QAXBaseUnknown*> _onPath;
  std::unordered_map<QAXBaseUnknown*, std::vector<QAXICatalogChapter_var>> _done;
};
