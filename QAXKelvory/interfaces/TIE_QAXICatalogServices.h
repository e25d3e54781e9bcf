// TIE adapter of QAXICatalogServices.
#pragma once

#include "QAXICatalogServices.h"
#include "QAXTie.h"

// Passes the chapter and the caller's own list by reference to T, so changes T makes to the list
// reach the caller directly.
template <class T> class TIE_QAXICatalogServices : public QAXICatalogServices {
  T* QAXTied() const { return qax::om::TiedAs<T>(const_cast<TIE_QAXICatalogServices*>(this)); }

public:
  HRESULT GetRecListOfChapters(QAXICatalogChapter& iChapter,
                               QAXListValQAXICatalogChapter_var& ioChapters) override {
    Tie_StackCtx qaxCtx;
    return QAXTied()->GetRecListOfChapters(iChapter, ioChapters);
  }
};
