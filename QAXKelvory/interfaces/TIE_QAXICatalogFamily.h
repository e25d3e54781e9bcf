// TIE adapter of QAXICatalogFamily: one forwarder per operation, in slot order.
#pragma once

#include "QAXICatalogFamily.h"
#include "QAXTie.h"

// Lets a class T serve as QAXICatalogFamily without deriving from it: each operation looks up the
// T behind the adapter with QAXTied, passes the arguments on as they came and returns T's HRESULT
// unchanged. T needs members that can be called with these names and arguments.
template <class T> class TIE_QAXICatalogFamily : public QAXICatalogFamily {
  T* QAXTied() { return qax::om::TiedAs<T>(this); }

public:
  HRESULT GetObject(QAXBaseUnknown*& oObject) override {
    // Stays alive until T's call has returned, since a local is destroyed only after the return
    // value is computed; the other forwarders do the same.
    Tie_StackCtx qaxCtx;
    return QAXTied()->GetObject(oObject);
  }
  HRESULT SetResolutionMode(QAXCatalogResolutionMode iMode) override {
    Tie_StackCtx qaxCtx;
    return QAXTied()->SetResolutionMode(iMode);
  }
  HRESULT GetResolutionMode(QAXCatalogResolutionMode& oMode) override {
    Tie_StackCtx qaxCtx;
    return QAXTied()->GetResolutionMode(oMode);
  }
  HRESULT SetSyncResolvedOnlyOnDT(unsigned char iFlag) override {
    Tie_StackCtx qaxCtx;
    return QAXTied()->SetSyncResolvedOnlyOnDT(iFlag);
  }
  HRESULT GetSyncResolvedOnlyOnDT(unsigned char& oFlag) override {
    Tie_StackCtx qaxCtx;
    return QAXTied()->GetSyncResolvedOnlyOnDT(oFlag);
  }
  HRESULT ListInstances(QAXListValQAXICatalogDescription_var*& oMembers) override {
    Tie_StackCtx qaxCtx;
    return QAXTied()->ListInstances(oMembers);
  }
  HRESULT GetDesignTable(QAXIDesignTable*& oTable, int iBindMode) override {
    Tie_StackCtx qaxCtx;
    return QAXTied()->GetDesignTable(oTable, iBindMode);
  }
  HRESULT SetDesignTable(QAXIDesignTable*& iTable) override {
    Tie_StackCtx qaxCtx;
    return QAXTied()->SetDesignTable(iTable);
  }
};
