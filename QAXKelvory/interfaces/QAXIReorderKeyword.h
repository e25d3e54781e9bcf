// Reordering of a chapter's keywords ("Keywords"): positions count from 1 in the stored list.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXKelvoryExport.h"
#include "QAXUnicodeString.h"

class QAXListValQAXBaseUnknown_var;
class QAXListValQAXUnicodeString;

ExportedByQAXKelvory extern const IID IID_QAXIReorderKeyword;

class ExportedByQAXKelvory QAXIReorderKeyword : public QAXBaseUnknown {
  QAXDeclareInterface public :
      // Answers 0 whatever the arguments.
      virtual HRESULT
      CanMove(int iFrom, int iTo, int iFromParam, int iToParam) = 0;
  // Moves the stored element at iFrom to iTo, in the caller's list too.
  virtual HRESULT Move(int iFrom, int iTo, QAXListValQAXBaseUnknown_var& ioChildren) = 0;
  // Replaces the list by the sort criteria, in order.
  virtual HRESULT GetSortCriteria(QAXListValQAXUnicodeString& oCriteria) = 0;
  // E_FAIL, nothing changed, for a criterion that GetSortCriteria does not list.
  virtual HRESULT Sort(const QAXUnicodeString& iCriterion,
                       QAXListValQAXBaseUnknown_var& ioChildren) = 0;

protected:
  ~QAXIReorderKeyword() override = default;
};
