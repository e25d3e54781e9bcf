// TIE adapter of QAXIContainer: forwards every operation, in slot order.
#pragma once

#include "QAXIContainer.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXIContainer)
  QAXTie1(QAXListValQAXBaseUnknown_var*, ListMembers, const char*)
  QAXTie2(HRESULT, ListMembersHere, const IID&, QAXSeqOfBaseUnknown&)
  QAXTie3(HRESULT, FindMember, const QAXUnicodeString&, const IID&, void**)
QAXEndTIE
    // clang-format on
