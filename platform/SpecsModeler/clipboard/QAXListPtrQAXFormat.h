// A list of clipboard formats; formats belong to the process, the list frees nothing.
#pragma once

#include "QAXListVal.h"

class QAXFormat;

class QAXListPtrQAXFormat : public QAXListVal<const QAXFormat*> {
public:
  using QAXListVal<const QAXFormat*>::QAXListVal;
  QAXListPtrQAXFormat() = default;
};
