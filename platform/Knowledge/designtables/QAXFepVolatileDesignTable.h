// A design table of the volatile factory (late type "QAXDesignTable"), in no document. It also
// answers QAXIAlias (its name) and LifeCycleObject (removal: it lets its parameters go and
// becomes dead).
#pragma once

#include "QAXFepDesignTable.h"

class QAXFepVolatileDesignTable final : public QAXFepDesignTable {
  QAXDeclareClass;

public:
  // One reference for the caller; null, with the reason as the last error, when the file gives no
  // usable sheet.
  static QAXFepVolatileDesignTable* Create(const QAXUnicodeString& iName,
                                           const QAXUnicodeString& iComment,
                                           const QAXUnicodeString& iSourcePath, int iSheetCode);

  HRESULT QueryInterface(const IID& iIID, void** oPtr) override;
  void GetLateTypeChain(std::vector<const char*>& oChain) const override;

  // QAXIAlias
  void SetAlias(const QAXUnicodeString& iName) { _name = iName; }
  QAXUnicodeString GetAlias() { return _name; }

  // LifeCycleObject
  HRESULT remove(int iMode);

  const QAXUnicodeString& GetComment() const { return _comment; }

private:
  QAXFepVolatileDesignTable() = default;
  ~QAXFepVolatileDesignTable() override;

  QAXUnicodeString _name, _comment;
};
