// The attributes of a feature. Positions are 0 for a single value and 1..n for list elements (0
// appends). A feature reads every attribute it does not valuate locally from its reference,
// recursively, then from its start-up's default. A read of the wrong kind, of a position out of
// range or of an attribute nobody valuates answers 0, 0.0, "", false or null; a write of the
// wrong kind or out of range answers E_FAIL; both change nothing. Objects handed out carry one
// reference; lists handed out are new and the caller deletes them.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXListValInt.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXString.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"
#include "_SEQUENCE_octet.h"

class QAXISpecAttrKey;
class QAXISpecObject;

extern const IID IID_QAXISpecAttrAccess;

class QAXISpecAttrAccess : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // The key of an attribute the feature has (its start-up's, its reference chain's or its own),
  // or null.
  virtual QAXISpecAttrKey* GetAttrKey(const char* iName) = 0;
  // Appends the keys of every attribute the feature has.
  virtual HRESULT ListAttrKeys(QAXListValQAXBaseUnknown_var& oKeys) = 0;
  virtual int GetType(QAXISpecAttrKey* iKey) = 0;
  virtual int GetListType(QAXISpecAttrKey* iKey) = 0;
  virtual int GetQuality(QAXISpecAttrKey* iKey) = 0;
  // "Integer", "Real", "Boolean", "String"; "" for other kinds.
  virtual QAXString GetKnowledgeTypeName(QAXISpecAttrKey* iKey) = 0;
  // 1 when the feature or its reference chain holds a value (a list: a list, even empty).
  virtual int IsValuated(QAXISpecAttrKey* iKey) = 0;
  // Removes the local value (a list reads its reference's again).
  virtual HRESULT Unset(QAXISpecAttrKey* iKey) = 0;
  virtual int GetInteger(QAXISpecAttrKey* iKey, int iPos = 0) = 0;
  virtual HRESULT SetInteger(QAXISpecAttrKey* iKey, int iValue, int iPos = 0) = 0;
  virtual double GetReal(QAXISpecAttrKey* iKey, int iPos = 0) = 0;
  virtual HRESULT SetReal(QAXISpecAttrKey* iKey, double iValue, int iPos = 0) = 0;
  virtual QAXUnicodeString GetString(QAXISpecAttrKey* iKey, int iPos = 0) = 0;
  virtual HRESULT SetString(QAXISpecAttrKey* iKey, const QAXUnicodeString& iValue,
                            int iPos = 0) = 0;
  // On an integer attribute: the integer itself, cast.
  virtual unsigned char GetBoolean(QAXISpecAttrKey* iKey, int iPos = 0) = 0;
  virtual HRESULT SetBoolean(QAXISpecAttrKey* iKey, unsigned char iValue, int iPos = 0) = 0;
  // Elements of a list (local, else the reference's); octets of an octet list; 0 otherwise.
  virtual int GetListSize(QAXISpecAttrKey* iKey) = 0;
  virtual QAXISpecObject* GetSpecObject(QAXISpecAttrKey* iKey, int iPos = 0) = 0;
  // Single: replaces (a replaced component is removed). List: 0 appends, 1..n replaces. A
  // component value makes this feature its father. Features of another document, start-ups,
  // this feature's own fathers and dead features are refused.
  virtual HRESULT SetSpecObject(QAXISpecAttrKey* iKey, QAXISpecObject* iValue, int iPos = 0) = 0;
  // Inserts before position iPos (1..n+1) of a list of features.
  virtual HRESULT InsertSpecObject(QAXISpecAttrKey* iKey, QAXISpecObject* iValue, int iPos) = 0;
  virtual QAXListValQAXBaseUnknown_var* ListSpecObjects(QAXISpecAttrKey* iKey) = 0;
  virtual QAXListValQAXBaseUnknown_var* ListSpecObjectsAnswering(QAXISpecAttrKey* iKey,
                                                                 const IID& iIID) = 0;
  // Removes the first occurrence (a component is removed with it: refused while it has instances
  // outside what is removed).
  virtual HRESULT RemoveValue(QAXISpecAttrKey* iKey, QAXISpecObject* iValue) = 0;
  // Removes the element at position 1..n of any list (a component is removed with it).
  virtual HRESULT RemovePosition(QAXISpecAttrKey* iKey, int iPos) = 0;
  // 1-based positions of the list before the move; equal: nothing; out of range: E_FAIL.
  virtual HRESULT MoveValue(QAXISpecAttrKey* iKey, int iFrom, int iTo) = 0;
  virtual HRESULT GetOctetList(QAXISpecAttrKey* iKey, _SEQUENCE_octet& oOctets) = 0;
  virtual HRESULT SetOctetList(QAXISpecAttrKey* iKey, const _SEQUENCE_octet& iOctets) = 0;
  // Null when never valuated.
  virtual QAXListValInt* GetListOfInt(QAXISpecAttrKey* iKey) = 0;
  // Resolves the link. Access modes 0 and 1 load the target document when needed; 2 answers
  // only a loaded one. Null when unresolved.
  virtual QAXBaseUnknown* GetExternalObject(QAXISpecAttrKey* iKey, int iAccessMode = 0,
                                            int iPos = 0) = 0;
  // E_FAIL: not valuated or unresolvable; S_OK with null: not loaded in mode 2.
  virtual HRESULT BindExternal(QAXISpecAttrKey* iKey, int iBindMode, QAXBaseUnknown*& oObject) = 0;
  // Stores the link name of an object answering QAXILinkableObject (iFlag is ignored).
  virtual HRESULT SetExternalObject(QAXISpecAttrKey* iKey, QAXBaseUnknown* iObject,
                                    int iFlag = 0) = 0;
  virtual HRESULT GetLinkName(QAXISpecAttrKey* iKey, _SEQUENCE_octet& oName, int iPos = 0) = 0;
  virtual HRESULT SetLinkName(QAXISpecAttrKey* iKey, const _SEQUENCE_octet& iName,
                              int iPos = 0) = 0;
  // The features of the same document holding a local value equal to this feature (in
  // iAttrName only, when given), answering iFilter, each once, in the order the values were set.
  virtual QAXListValQAXBaseUnknown_var* ListPointingObjects(const IID& iFilter,
                                                            const char* iAttrName = nullptr) = 0;
  // Marks the feature modified (stamp, notification). S_OK.
  virtual HRESULT Touch(int iFlag1, int iFlag2) = 0;

protected:
  ~QAXISpecAttrAccess() override;
};

typedef QAX_var<QAXISpecAttrAccess> QAXISpecAttrAccess_var;
