// Reordering of an object's navigation children. Positions count from 1; ioChildren is the list
// of children the caller shows, updated by a successful Move or Sort. The platform declares the
// contract only; the objects that can be reordered implement it.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

class QAXListValQAXBaseUnknown_var;
class QAXListValQAXUnicodeString;

extern const IID IID_QAXINavigateObjectMove;

class QAXINavigateObjectMove : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // 0 (S_OK) when the move from iFrom to iTo may go on.
  virtual HRESULT CanMove(int iFrom, int iTo, int iFromParam, int iToParam) = 0;
  virtual HRESULT Move(int iFrom, int iTo, QAXListValQAXBaseUnknown_var& ioChildren) = 0;
  // Fills oCriteria with the criteria that Sort accepts, in display order.
  virtual HRESULT GetSortCriteria(QAXListValQAXUnicodeString& oCriteria) = 0;
  virtual HRESULT Sort(const QAXUnicodeString& iCriterion,
                       QAXListValQAXBaseUnknown_var& ioChildren) = 0;

protected:
  ~QAXINavigateObjectMove() override;
};

typedef QAX_var<QAXINavigateObjectMove> QAXINavigateObjectMove_var;
