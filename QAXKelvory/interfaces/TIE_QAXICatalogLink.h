// TIE adapter of QAXICatalogLink. The getters are const members of the interface: their
// forwarders reach the extension object through the adapter itself, which the call does not
// change.
#pragma once

#include "QAXICatalogLink.h"
#include "QAXTie.h"

// Presents a class T as QAXICatalogLink by forwarding each getter and setter to the T found by
// QAXTied. Getters call T through a const pointer and setters through a plain one, so the
// constness of the interface carries over to T. Results and output arguments pass through
// untouched.
template <class T> class TIE_QAXICatalogLink : public QAXICatalogLink {
  // Const so that the const getters can call it too; the cast takes const off the adapter because
  // setters need a T they can change.
  T* QAXTied() const { return qax::om::TiedAs<T>(const_cast<TIE_QAXICatalogLink*>(this)); }

public:
  HRESULT GetPointedDescription(QAXICatalogDescription** oDescription) const override {
    Tie_StackCtx qaxCtx;
    // The cast to const T* picks T's const member, so a T whose getter is not const does not
    // compile here.
    return static_cast<const T*>(QAXTied())->GetPointedDescription(oDescription);
  }
  HRESULT GetRootPointedCatalog(QAXILinkableObject** oCatalog) const override {
    Tie_StackCtx qaxCtx;
    return static_cast<const T*>(QAXTied())->GetRootPointedCatalog(oCatalog);
  }
  HRESULT GetPointedCatalogDocId(QAXIDocId** oDocId) const override {
    Tie_StackCtx qaxCtx;
    return static_cast<const T*>(QAXTied())->GetPointedCatalogDocId(oDocId);
  }
  HRESULT SetPointedDescription(const QAXICatalogDescription* iDescription) override {
    Tie_StackCtx qaxCtx;
    return QAXTied()->SetPointedDescription(iDescription);
  }
  HRESULT SetRootPointedCatalog(const QAXILinkableObject* iCatalog) override {
    Tie_StackCtx qaxCtx;
    return QAXTied()->SetRootPointedCatalog(iCatalog);
  }
  HRESULT GetPointedChapterString(QAXListValQAXUnicodeString** oPath) const override {
    Tie_StackCtx qaxCtx;
    return static_cast<const T*>(QAXTied())->GetPointedChapterString(oPath);
  }
  HRESULT SetPointedChapterString(const QAXListValQAXUnicodeString* iPath) override {
    Tie_StackCtx qaxCtx;
    return QAXTied()->SetPointedChapterString(iPath);
  }
  HRESULT GetCatalogQuery(QAXUnicodeString& oQuery) const override {
    Tie_StackCtx qaxCtx;
    return static_cast<const T*>(QAXTied())->GetCatalogQuery(oQuery);
  }
  HRESULT SetCatalogQuery(const QAXUnicodeString* iQuery) override {
    Tie_StackCtx qaxCtx;
    return QAXTied()->SetCatalogQuery(iQuery);
  }
  HRESULT GetKeywordValues(QAXListValQAXBaseUnknown_var** oValues) const override {
    Tie_StackCtx qaxCtx;
    return static_cast<const T*>(QAXTied())->GetKeywordValues(oValues);
  }
};
