// TIE adapter of QAXIInstance: forwards every operation, in slot order.
#pragma once

#include "QAXIInstance.h"
#include "QAXKnowledgeTie.h"

// clang-format off
QAXBeginTIE(QAXIInstance)
  QAXTieConst0(QAXIType*, Type)
  QAXTieConst1(int, IsSupporting, const QAXIType*)
  QAXTieConst1(void, ListSupportedTypes, QAXListValQAXBaseUnknown_var&)
  QAXTie1(HRESULT, AddInstanceListener, QAXBaseUnknown*)
  QAXTie1(HRESULT, RemoveInstanceListener, QAXBaseUnknown*)
  QAXTie1(HRESULT, AdviseAttributeChanged, const QAXUnicodeString&)
  QAXTie1(HRESULT, AdviseDynamicAttributeAdded, const QAXUnicodeString&)
  QAXTie1(HRESULT, AdviseDynamicAttributeRemoved, const QAXUnicodeString&)
  QAXTie2(HRESULT, AdviseDynamicAttributeRenamed, const QAXUnicodeString&, const QAXUnicodeString&)
  QAXTie0(HRESULT, AdviseRemoved)
  QAXTie0(HRESULT, AdviseModification)
  QAXTie0(HRESULT, AdviseTypeChanged)
  QAXTie2(HRESULT, SetValue, const QAXUnicodeString&, const QAXIValue_var&)
  QAXTie1(QAXIValue*, GetValue, const QAXUnicodeString&)
  QAXTieConst0(QAXIInstance*, GetOwner)
  QAXTie2(HRESULT, AdviseSpecificEvent, const QAXUnicodeString&, QAXBaseUnknown*)
QAXEndTIE
    // clang-format on
