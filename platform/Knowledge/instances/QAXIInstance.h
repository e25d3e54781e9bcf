// A knowledge instance: an object whose attributes knowledge expressions read by name (x."K").
// The operations stand in slot order. GetValue hands out a new value object with one reference,
// or null when the attribute has no value; the listener and Advise operations tell listeners of
// changes.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXIValue.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

class QAXIType;

extern const IID IID_QAXIInstance;

class QAXIInstance : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // The instance's type, with one reference; null when none.
  virtual QAXIType* Type() const = 0;
  virtual int IsSupporting(const QAXIType* iType) const = 0;
  // Appends the types the instance supports besides its own.
  virtual void ListSupportedTypes(QAXListValQAXBaseUnknown_var& oTypes) const = 0;
  virtual HRESULT AddInstanceListener(QAXBaseUnknown* iListener) = 0;
  virtual HRESULT RemoveInstanceListener(QAXBaseUnknown* iListener) = 0;
  virtual HRESULT AdviseAttributeChanged(const QAXUnicodeString& iName) = 0;
  virtual HRESULT AdviseDynamicAttributeAdded(const QAXUnicodeString& iName) = 0;
  virtual HRESULT AdviseDynamicAttributeRemoved(const QAXUnicodeString& iName) = 0;
  virtual HRESULT AdviseDynamicAttributeRenamed(const QAXUnicodeString& iOldName,
                                                const QAXUnicodeString& iNewName) = 0;
  virtual HRESULT AdviseRemoved() = 0;
  virtual HRESULT AdviseModification() = 0;
  virtual HRESULT AdviseTypeChanged() = 0;
  // Writes the value as the attribute's value.
  virtual HRESULT SetValue(const QAXUnicodeString& iName, const QAXIValue_var& iValue) = 0;
  // The attribute's value, with one reference; null when it has none.
  virtual QAXIValue* GetValue(const QAXUnicodeString& iName) = 0;
  // The instance that owns this one, with one reference; null when none.
  virtual QAXIInstance* GetOwner() const = 0;
  virtual HRESULT AdviseSpecificEvent(const QAXUnicodeString& iEvent, QAXBaseUnknown* iData) = 0;

protected:
  ~QAXIInstance() override;
};

typedef QAX_var<QAXIInstance> QAXIInstance_var;
