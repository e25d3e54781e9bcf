// Header-only accessors of the test interfaces, so that test programs use their handles without
// linking the test library (which they load and unload at run time).
#pragma once

#include "QAXMetaClass.h"
#include "QAXTie.h"
#include "QAX_var.h"

// Keeps a symbol visible outside the shared library even when the build hides symbols by default.
#define QAXTestExport __attribute__((visibility("default")))

// Goes first in an interface class and leaves its access public for the methods that follow. IID_
// plus the interface name must already be declared: for QAXITestBoa, ClassId returns
// IID_QAXITestBoa and ClassName "QAXITestBoa". The bodies sit in the class and are therefore
// inline, which is what spares a test program the link to the library. The static pointer in
// MetaObject keeps its value between calls.
#define QAXTestInterfaceAccessors(I)                                                               \
public:                                                                                            \
  static const IID& ClassId() {                                                                    \
    return IID_##I;                                                                                \
  }                                                                                                \
  static const char* ClassName() {                                                                 \
    return #I;                                                                                     \
  }                                                                                                \
  static const QAXMetaClass* MetaObject() {                                                        \
    static QAXMetaClass* qaxMeta = nullptr;                                                        \
    return fct_RetrieveMetaObject(qaxMeta, IID_##I, #I, QAXBaseUnknown::MetaObject(),              \
                                  "KelvoryTest");                                                  \
  }
