// List of integers.
#pragma once

#include "QAXListVal.h"

// Gives a list of int its own class name; the converting constructor copies a plain
// QAXListVal<int> into it.
class QAXListValInt : public QAXListVal<int> {
public:
  using QAXListVal<int>::QAXListVal;
  QAXListValInt() = default;
  QAXListValInt(const QAXListVal<int>& iOther) : QAXListVal<int>(iOther) {}
};
