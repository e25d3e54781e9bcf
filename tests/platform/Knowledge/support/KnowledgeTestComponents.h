// Helpers of the component-level knowledge tests: the volatile factories, and parameters made
// through them held by handles.
#pragma once

#include <string>

#include "QAXFep.h"
#include "QAXIFepParm.h"
#include "QAXIFepParmFactory.h"
#include "QAXIFepType.h"

namespace kelvory::test {

// The volatile parameter factory of the dictionary.
QAXIFepParmFactory_var VolatileParms();

// Parameters of the volatile factory; each handle holds the only reference.
QAXIFepParm_var Literal(QAXIFepType* iType, const char* iName = "p");
QAXIFepParm_var Integer(int iValue, const char* iName = "i");
QAXIFepParm_var Real(double iValue, const char* iName = "r");
QAXIFepParm_var Boolean(QAXFep::Boolean iValue, const char* iName = "b");
QAXIFepParm_var String(const char* iValue, const char* iName = "s");
// A parameter of that magnitude ("Length", ...), unset.
QAXIFepParm_var OfMagnitude(const char* iMagnitude, const char* iName = "m");
// The magnitude's type object, without reference (it lives for the process).
QAXIFepType* MagnitudeType(const char* iMagnitude);

// "<Unset>", or the parameter's Show().
std::string Shown(QAXIFepParm* iParm);

} // namespace kelvory::test
