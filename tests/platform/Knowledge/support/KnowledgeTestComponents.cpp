/*
 * Wraps the volatile factory of the type dictionary so that tests get parameters as handles with
 * no reference to release. The makers fetch the factory anew at each call and pass what it creates
 * through Take; OfMagnitude first turns a magnitude name into a type object and hands that to
 * Literal. Nothing is kept here between calls.
 */
#include "KnowledgeTestComponents.h"

#include "QAXGlobalFunctions.h"
#include "QAXIFepMagnitude.h"
#include "QAXParmDictionary.h"

namespace kelvory::test {

namespace {
// Takes over the reference that came with a creation. The handle is built first, so the parameter
// stays held when that reference is given back; a null pointer gives a null handle.
QAXIFepParm_var Take(QAXIFepParm* iParm) {
  QAXIFepParm_var handle(iParm);
  if (iParm)
    iParm->Release();
  return handle;
}
} // namespace

QAXIFepParmFactory_var VolatileParms() {
  QAXBaseUnknown* factory = QAXGlobalFunctions::GetTypeDictionary()->GetVolatileFactory();
  QAXIFepParmFactory_var parms(factory);
  factory->Release();
  return parms;
}

QAXIFepParm_var Literal(QAXIFepType* iType, const char* iName) {
  return Take(VolatileParms()->CreateLiteral(iType, iName));
}

QAXIFepParm_var Integer(int iValue, const char* iName) {
  return Take(VolatileParms()->CreateInteger(iName, iValue));
}

QAXIFepParm_var Real(double iValue, const char* iName) {
  return Take(VolatileParms()->CreateReal(iName, iValue));
}

QAXIFepParm_var Boolean(QAXFep::Boolean iValue, const char* iName) {
  return Take(VolatileParms()->CreateBoolean(iName, iValue));
}

QAXIFepParm_var String(const char* iValue, const char* iName) {
  return Take(VolatileParms()->CreateString(iName, iValue));
}

QAXIFepType* MagnitudeType(const char* iMagnitude) {
  QAXIFepMagnitude* m = QAXGlobalFunctions::GetTypeDictionary()->FindMagnitude(iMagnitude);
  if (!m)
    return nullptr;
  // The magnitude is its own type: building the handle from the base pointer asks the same object
  // for its QAXIFepType side.
  QAXIFepType_var type(static_cast<QAXBaseUnknown*>(m));
  m->Release();
  return type; // the magnitudes live for the process
}

QAXIFepParm_var OfMagnitude(const char* iMagnitude, const char* iName) {
  return Literal(MagnitudeType(iMagnitude), iName);
}

std::string Shown(QAXIFepParm* iParm) {
  return iParm ? iParm->Show().ToUTF8() : "(no parameter)";
}

} // namespace kelvory::test
