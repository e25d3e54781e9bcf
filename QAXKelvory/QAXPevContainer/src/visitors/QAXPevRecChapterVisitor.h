// The walk visitor of the sub-chapter walk: handed each description of the chapter being walked,
// it offers each sub-chapter not met before to the caller's chapter visitor and collects the
// accepted ones for the next level. Nothing it refers to is owned; a missing caller visitor, set
// or next-level list is a broken invariant.
#pragma once

#include "QAXICatalogChapter.h"
#include "QAXPevPntdSpecObjVisitor.h"

class QAXListValQAXICatalogChapter_var;
class QAXPevPntdChapterVisitor;
class QAXSysSimpleHashTable;

class QAXPevRecChapterVisitor : public QAXPevPntdSpecObjVisitor {
public:
  QAXPevRecChapterVisitor(QAXPevPntdChapterVisitor& iVisitor, QAXSysSimpleHashTable& iMet);
  QAXPevRecChapterVisitor(const QAXPevRecChapterVisitor&) = delete;
  QAXPevRecChapterVisitor& operator=(const QAXPevRecChapterVisitor&) = delete;
  ~QAXPevRecChapterVisitor() override;

  bool AcceptsMore() const override;
  // S_OK when the sub-chapter was met before, taken (appended) or refused (S_FALSE of the caller's
  // visitor); another result of the caller's visitor is the answer; a failed read of the
  // chapter or description is its failure.
  HRESULT Submit(QAXISpecObject& iPointingSpecObj, QAXISpecAttrAccess& iAttrAccess,
                 QAXISpecAttrKey& iAttrKey, QAXISpecObject& iPointedSpecObj) override;
  void SetCurrent(QAXICatalogChapter* iChapter, QAXListValQAXICatalogChapter_var* iNextLevel);

private:
  QAXPevPntdChapterVisitor* _pVisitor;
  QAXSysSimpleHashTable* _pHTableOfNewSubChapter;
  QAXICatalogChapter_var _currentChapter;
  QAXListValQAXICatalogChapter_var* _pListOfNewSubChapter = nullptr;
};
