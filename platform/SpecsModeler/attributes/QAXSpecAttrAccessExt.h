// QAXISpecAttrAccess of every feature: the typed reads and writes of its attributes, links,
// pointing features and touch. The reads are QAXSpecFeatureReader's, the typed scalar and link
// writes QAXSpecFeatureWriter's. The model operations are QAXSpecComponents' (feature values).
#pragma once

#include <optional>

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXListValInt.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXSpecFeatureReader.h"
#include "QAXSpecValue.h"
#include "QAXString.h"
#include "QAXUnicodeString.h"
#include "_SEQUENCE_octet.h"

class QAXISpecAttrKey;
class QAXISpecObject;
class QAXSpecAttrKeyImpl;
class QAXSpecFeature;

// The operations are plain members with the signatures of QAXISpecAttrAccess but without its
// default arguments, since calls arrive through the TIE adapter. A signature changed here has to
// change in the interface and in the adapter as well.
class QAXSpecAttrAccessExt : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  QAXISpecAttrKey* GetAttrKey(const char* iName);
  // Adds to what oKeys already holds; E_FAIL, with nothing added, when there is no live feature.
  HRESULT ListAttrKeys(QAXListValQAXBaseUnknown_var& oKeys);
  int GetType(QAXISpecAttrKey* iKey);
  int GetListType(QAXISpecAttrKey* iKey);
  int GetQuality(QAXISpecAttrKey* iKey);
  QAXString GetKnowledgeTypeName(QAXISpecAttrKey* iKey);
  int IsValuated(QAXISpecAttrKey* iKey);
  HRESULT Unset(QAXISpecAttrKey* iKey);
  int GetInteger(QAXISpecAttrKey* iKey, int iPos);
  HRESULT SetInteger(QAXISpecAttrKey* iKey, int iValue, int iPos);
  double GetReal(QAXISpecAttrKey* iKey, int iPos);
  HRESULT SetReal(QAXISpecAttrKey* iKey, double iValue, int iPos);
  QAXUnicodeString GetString(QAXISpecAttrKey* iKey, int iPos);
  HRESULT SetString(QAXISpecAttrKey* iKey, const QAXUnicodeString& iValue, int iPos);
  unsigned char GetBoolean(QAXISpecAttrKey* iKey, int iPos);
  HRESULT SetBoolean(QAXISpecAttrKey* iKey, unsigned char iValue, int iPos);
  int GetListSize(QAXISpecAttrKey* iKey);
  QAXISpecObject* GetSpecObject(QAXISpecAttrKey* iKey, int iPos);
  HRESULT SetSpecObject(QAXISpecAttrKey* iKey, QAXISpecObject* iValue, int iPos);
  HRESULT InsertSpecObject(QAXISpecAttrKey* iKey, QAXISpecObject* iValue, int iPos);
  QAXListValQAXBaseUnknown_var* ListSpecObjects(QAXISpecAttrKey* iKey);
  QAXListValQAXBaseUnknown_var* ListSpecObjectsAnswering(QAXISpecAttrKey* iKey, const IID& iIID);
  HRESULT RemoveValue(QAXISpecAttrKey* iKey, QAXISpecObject* iValue);
  HRESULT RemovePosition(QAXISpecAttrKey* iKey, int iPos);
  HRESULT MoveValue(QAXISpecAttrKey* iKey, int iFrom, int iTo);
  // On E_FAIL oOctets keeps its former content.
  HRESULT GetOctetList(QAXISpecAttrKey* iKey, _SEQUENCE_octet& oOctets);
  // Replaces all the octets at once; there is no position to write a single one.
  HRESULT SetOctetList(QAXISpecAttrKey* iKey, const _SEQUENCE_octet& iOctets);
  // Null both for an attribute that is not a list of integers and for a list without a value.
  QAXListValInt* GetListOfInt(QAXISpecAttrKey* iKey);
  QAXBaseUnknown* GetExternalObject(QAXISpecAttrKey* iKey, int iAccessMode, int iPos);
  HRESULT BindExternal(QAXISpecAttrKey* iKey, int iBindMode, QAXBaseUnknown*& oObject);
  // Fails for a null object and for one that does not answer QAXILinkableObject; iFlag is not
  // read.
  HRESULT SetExternalObject(QAXISpecAttrKey* iKey, QAXBaseUnknown* iObject, int iFlag);
  HRESULT GetLinkName(QAXISpecAttrKey* iKey, _SEQUENCE_octet& oName, int iPos);
  HRESULT SetLinkName(QAXISpecAttrKey* iKey, const _SEQUENCE_octet& iName, int iPos);
  // A null iAttrName accepts pointers through any attribute. The answer is null only when there is
  // no live feature; no match gives an empty list.
  QAXListValQAXBaseUnknown_var* ListPointingObjects(const IID& iFilter, const char* iAttrName);
  HRESULT Touch(int iFlag1, int iFlag2);

protected:
  ~QAXSpecAttrAccessExt() override;

private:
  // The reads of the feature behind this extension.
  QAXSpecFeatureReader Reader() { return QAXSpecFeatureReader(GetImpl()); }
  // The live feature and its key of the caller's key's name; false when either is missing.
  bool Resolve(QAXISpecAttrKey* iKey, QAXSpecFeature*& oFeature, const QAXSpecAttrKeyImpl*& oKey);
  // iKind is the kind that iValue was built as, passed on to the writer with it. SetExternalObject
  // uses this to store a link name.
  HRESULT Write(QAXISpecAttrKey* iKey, qax::spec::Element iValue, int iPos, int iKind);
  // Shared body of ListSpecObjects and ListSpecObjectsAnswering; a null iIID lists the features
  // without asking them for an interface.
  QAXListValQAXBaseUnknown_var* ListFeatures(QAXISpecAttrKey* iKey, const IID* iIID);
};
