// Objects made from a class name and a library name (the commands the library starts by name).
// A library registers its classes with QAXRegisterExternalClass when it loads; the registration
// goes when it unloads. QAXCreateExternalObject loads lib<iLibrary>.so when no factory of the
// class is registered, then calls the factory with iArgument. The caller neither keeps nor
// releases the answer: the platform holds it until the object ends itself
// (QAXEndExternalObject) or QAXEndAllExternalObjects (end of the session).
#pragma once

#include <string>

#include "QAXBaseUnknown.h"

// Answers a new object with one reference (which the platform takes over), or null.
typedef QAXBaseUnknown* (*QAXExternalFactory)(void* iArgument);

// iArgumentKind: "int" when the argument points to an int (its value is logged), else null or "".
// S_OK; E_INVALIDARG for a missing name or factory. A second registration of a class replaces it.
HRESULT QAXRegisterExternalClass(const char* iClassName, const char* iLibrary,
                                 QAXExternalFactory iFactory, const char* iArgumentKind);
HRESULT QAXUnregisterExternalClass(const char* iClassName);

// Null when the class has no factory (after trying to load the library) or the factory made
// nothing. Every call is logged (QAXExternalObjectLog).
QAXBaseUnknown* QAXCreateExternalObject(const char* iClassName, void* iReserved,
                                        const char* iLibrary, void* iArgument);
// The object ends itself: the platform drops its reference. S_FALSE when it holds no such object.
HRESULT QAXEndExternalObject(QAXBaseUnknown* iObject);
void QAXEndAllExternalObjects();
// External objects the platform holds.
int QAXCountExternalObjects();

namespace qax::om {
void ForgetExternalClassesOf(const std::string& iLibrary);
} // namespace qax::om
