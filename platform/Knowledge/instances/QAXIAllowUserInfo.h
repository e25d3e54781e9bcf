// A comment and named URLs the user attached to an object, in slot order. URL positions count
// from 1.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

extern const IID IID_QAXIAllowUserInfo;

class QAXIAllowUserInfo : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual QAXUnicodeString GetComment() const = 0;
  virtual HRESULT SetComment(const QAXUnicodeString& iComment) = 0;
  // Replace the lists' contents with the URLs, and their names, in order.
  virtual HRESULT GetURLs(QAXListValQAXUnicodeString& oURLs) const = 0;
  virtual HRESULT GetNameOfURLs(QAXListValQAXUnicodeString& oNames) const = 0;
  // "" out of range.
  virtual QAXUnicodeString GetNameOfURL(int iPosition) const = 0;
  virtual QAXUnicodeString GetURL(int iPosition) const = 0;
  // Appends the URL, or renames it when it is there already.
  virtual HRESULT SetURL(const QAXUnicodeString& iURL, const QAXUnicodeString& iName) = 0;
  // E_FAIL when there is no such URL.
  virtual HRESULT RemoveURL(int iPosition) = 0;
  virtual HRESULT RemoveURL(const QAXUnicodeString& iURL) = 0;
  virtual HRESULT RemoveURLByName(const QAXUnicodeString& iName) = 0;

protected:
  ~QAXIAllowUserInfo() override;
};

typedef QAX_var<QAXIAllowUserInfo> QAXIAllowUserInfo_var;
