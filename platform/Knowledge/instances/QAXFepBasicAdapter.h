// The base of knowledge-instance extensions: it serves every operation of QAXIInstance,
// QAXIInstanceAttributes, QAXIAttributesDescription and QAXIAllowUserInfo (through the TIE
// adapters of a derived class) that the class does not override. The defaults: no type, no
// supported types, no attributes (GetValue null, SetValue E_FAIL, FindByName E_FAIL), no owner;
// listeners and Advise operations answer S_OK and do nothing; the comment and the URLs are kept
// here (empty at first).
#pragma once

#include <vector>

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXIValue.h"
#include "QAXListVal.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXUnicodeString.h"

class QAXAttributeInfos;
class QAXIInstance;
class QAXIType;

class QAXFepBasicAdapter : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  QAXFepBasicAdapter();

  // QAXIInstance, in its slot order (SetValue, GetValue and GetOwner also serve
  // QAXIInstanceAttributes).
  virtual QAXIType* Type() const;
  virtual int IsSupporting(const QAXIType* iType) const;
  virtual void ListSupportedTypes(QAXListValQAXBaseUnknown_var& oTypes) const;
  virtual HRESULT AddInstanceListener(QAXBaseUnknown* iListener);
  virtual HRESULT RemoveInstanceListener(QAXBaseUnknown* iListener);
  virtual HRESULT AdviseAttributeChanged(const QAXUnicodeString& iName);
  virtual HRESULT AdviseDynamicAttributeAdded(const QAXUnicodeString& iName);
  virtual HRESULT AdviseDynamicAttributeRemoved(const QAXUnicodeString& iName);
  virtual HRESULT AdviseDynamicAttributeRenamed(const QAXUnicodeString& iOldName,
                                                const QAXUnicodeString& iNewName);
  virtual HRESULT AdviseRemoved();
  virtual HRESULT AdviseModification();
  virtual HRESULT AdviseTypeChanged();
  virtual HRESULT SetValue(const QAXUnicodeString& iName, const QAXIValue_var& iValue);
  virtual QAXIValue* GetValue(const QAXUnicodeString& iName);
  virtual QAXIInstance* GetOwner() const;
  virtual HRESULT AdviseSpecificEvent(const QAXUnicodeString& iEvent, QAXBaseUnknown* iData);

  // QAXIAttributesDescription, in its slot order.
  virtual void List(QAXListVal<QAXAttributeInfos*>& oAttributes) const;
  virtual HRESULT FindByName(const QAXUnicodeString& iName, QAXAttributeInfos*& ioAttribute) const;
  virtual HRESULT FindByNLSName(const QAXUnicodeString& iShownName,
                                QAXAttributeInfos*& ioAttribute) const;

  // QAXIAllowUserInfo, in its slot order.
  virtual QAXUnicodeString GetComment() const;
  virtual HRESULT SetComment(const QAXUnicodeString& iComment);
  virtual HRESULT GetURLs(QAXListValQAXUnicodeString& oURLs) const;
  virtual HRESULT GetNameOfURLs(QAXListValQAXUnicodeString& oNames) const;
  virtual QAXUnicodeString GetNameOfURL(int iPosition) const;
  virtual QAXUnicodeString GetURL(int iPosition) const;
  virtual HRESULT SetURL(const QAXUnicodeString& iURL, const QAXUnicodeString& iName);
  virtual HRESULT RemoveURL(int iPosition);
  virtual HRESULT RemoveURL(const QAXUnicodeString& iURL);
  virtual HRESULT RemoveURLByName(const QAXUnicodeString& iName);

protected:
  ~QAXFepBasicAdapter() override;

private:
  struct Link {
    QAXUnicodeString url;
    QAXUnicodeString name;
  };
  QAXUnicodeString _comment;
  std::vector<Link> _links;
};
