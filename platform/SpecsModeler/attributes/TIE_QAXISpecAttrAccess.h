// TIE adapter of QAXISpecAttrAccess: forwards every operation, in slot order.
#pragma once

#include "QAXISpecAttrAccess.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXISpecAttrAccess)
  QAXTie1(QAXISpecAttrKey*, GetAttrKey, const char*)
  QAXTie1(HRESULT, ListAttrKeys, QAXListValQAXBaseUnknown_var&)
  QAXTie1(int, GetType, QAXISpecAttrKey*)
  QAXTie1(int, GetListType, QAXISpecAttrKey*)
  QAXTie1(int, GetQuality, QAXISpecAttrKey*)
  QAXTie1(QAXString, GetKnowledgeTypeName, QAXISpecAttrKey*)
  QAXTie1(int, IsValuated, QAXISpecAttrKey*)
  QAXTie1(HRESULT, Unset, QAXISpecAttrKey*)
  QAXTie2(int, GetInteger, QAXISpecAttrKey*, int)
  QAXTie3(HRESULT, SetInteger, QAXISpecAttrKey*, int, int)
  QAXTie2(double, GetReal, QAXISpecAttrKey*, int)
  QAXTie3(HRESULT, SetReal, QAXISpecAttrKey*, double, int)
  QAXTie2(QAXUnicodeString, GetString, QAXISpecAttrKey*, int)
  QAXTie3(HRESULT, SetString, QAXISpecAttrKey*, const QAXUnicodeString&, int)
  QAXTie2(unsigned char, GetBoolean, QAXISpecAttrKey*, int)
  QAXTie3(HRESULT, SetBoolean, QAXISpecAttrKey*, unsigned char, int)
  QAXTie1(int, GetListSize, QAXISpecAttrKey*)
  QAXTie2(QAXISpecObject*, GetSpecObject, QAXISpecAttrKey*, int)
  QAXTie3(HRESULT, SetSpecObject, QAXISpecAttrKey*, QAXISpecObject*, int)
  QAXTie3(HRESULT, InsertSpecObject, QAXISpecAttrKey*, QAXISpecObject*, int)
  QAXTie1(QAXListValQAXBaseUnknown_var*, ListSpecObjects, QAXISpecAttrKey*)
  QAXTie2(QAXListValQAXBaseUnknown_var*, ListSpecObjectsAnswering, QAXISpecAttrKey*, const IID&)
  QAXTie2(HRESULT, RemoveValue, QAXISpecAttrKey*, QAXISpecObject*)
  QAXTie2(HRESULT, RemovePosition, QAXISpecAttrKey*, int)
  QAXTie3(HRESULT, MoveValue, QAXISpecAttrKey*, int, int)
  QAXTie2(HRESULT, GetOctetList, QAXISpecAttrKey*, _SEQUENCE_octet&)
  QAXTie2(HRESULT, SetOctetList, QAXISpecAttrKey*, const _SEQUENCE_octet&)
  QAXTie1(QAXListValInt*, GetListOfInt, QAXISpecAttrKey*)
  QAXTie3(QAXBaseUnknown*, GetExternalObject, QAXISpecAttrKey*, int, int)
  QAXTie3(HRESULT, BindExternal, QAXISpecAttrKey*, int, QAXBaseUnknown*&)
  QAXTie3(HRESULT, SetExternalObject, QAXISpecAttrKey*, QAXBaseUnknown*, int)
  QAXTie3(HRESULT, GetLinkName, QAXISpecAttrKey*, _SEQUENCE_octet&, int)
  QAXTie3(HRESULT, SetLinkName, QAXISpecAttrKey*, const _SEQUENCE_octet&, int)
  QAXTie2(QAXListValQAXBaseUnknown_var*, ListPointingObjects, const IID&, const char*)
  QAXTie2(HRESULT, Touch, int, int)
QAXEndTIE
    // clang-format on
