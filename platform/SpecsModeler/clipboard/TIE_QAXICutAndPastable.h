// TIE adapter of QAXICutAndPastable: forwards every operation, in slot order.
#pragma once

#include "QAXICutAndPastable.h"
#include "QAXTie.h"

// clang-format off
QAXBeginTIE(QAXICutAndPastable)
  QAXTie0(QAXListPtrQAXFormat*, ListExtractFormats)
  QAXTie3(int, BoundaryExtract, QAXListValQAXBaseUnknown_var&, const QAXListValQAXBaseUnknown_var*, const QAXFormat*)
  QAXTie2(QAXBaseUnknown*, Extract, const QAXListValQAXBaseUnknown_var&, const QAXFormat*)
  QAXTie0(QAXListPtrQAXFormat*, ListPasteFormats)
  QAXTie3(QAXListValQAXBaseUnknown_var, Paste, QAXListValQAXBaseUnknown_var&, QAXListValQAXBaseUnknown_var*, const QAXFormat*)
  QAXTie3(QAXBaseUnknown*, Create, QAXListValQAXBaseUnknown_var&, QAXListValQAXBaseUnknown_var*, const QAXFormat*)
  QAXTie3(int, Update, QAXBaseUnknown_Associations&, const QAXFormat*, QAXListValQAXBaseUnknown_var*)
  QAXTie0(QAXListPtrQAXFormat*, ListLinkFormats)
  QAXTie3(QAXBaseUnknown*, Link, QAXListValQAXBaseUnknown_var&, QAXListValQAXBaseUnknown_var*, const QAXFormat*)
  QAXTie0(QAXListPtrQAXFormat*, ListRemoveFormats)
  QAXTie3(int, BoundaryRemove, QAXListValQAXBaseUnknown_var&, const QAXListValQAXBaseUnknown_var*, const QAXFormat*)
  QAXTie2(int, Remove, QAXListValQAXBaseUnknown_var&, const QAXFormat*)
QAXEndTIE
    // clang-format on
