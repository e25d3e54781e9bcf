/*
 * Defines the parameter that lives outside documents, leaving values and valuations to
 * QAXFepParmBase. The macros tie QAXIValue and QAXIAlias to the class, and both Create methods
 * return a new object whose first reference is the caller's.
 */
#include "QAXFepVolatileParm.h"

#include "QAXDictionaryMacros.h"
#include "QAXIAlias.h"
#include "TIE_QAXIAlias.h"
#include "TIE_QAXIValue.h"

QAXImplementClassWithoutCreation(QAXFepVolatileParm, QAXMetaClass::Implementation, QAXFepParmBase,
                                 "VolatileLiteral", "Knowledge");
QAXImplementTIE(QAXIValue, QAXFepVolatileParm, 7);
QAXImplementTIE(QAXIAlias, QAXFepVolatileParm, 7);
QAXDictionaryRow(QAXFepVolatileParm, QAXIValue, TIE, nullptr);
QAXDictionaryRow(QAXFepVolatileParm, QAXIAlias, TIE, nullptr);

namespace {
// The initialiser is run for its effect: it registers the class with the base while statics are
// initialised. The variable itself is not read.
[[maybe_unused]] const bool registered = QAXFepParmBase::RegisterClass(typeid(QAXFepVolatileParm));
} // namespace

QAXFepVolatileParm::~QAXFepVolatileParm() = default;

QAXFepVolatileParm* QAXFepVolatileParm::Create(const qax::knowledge::Type& iType,
                                               QAXIFepType* iTypeObject,
                                               const QAXUnicodeString& iName) {
  return new QAXFepVolatileParm(iType, iTypeObject, iName);
}

QAXFepVolatileParm* QAXFepVolatileParm::CreateInstanceLiteral(const QAXUnicodeString& iName,
                                                              QAXIInstance* iInstance) {
  // An instance literal has no type of its own, hence Void and a null type object.
  auto* parm = new QAXFepVolatileParm(qax::knowledge::Type::Void(), nullptr, iName);
  parm->SetInstance(iInstance);
  return parm;
}

void QAXFepVolatileParm::GetLateTypeChain(std::vector<const char*>& oChain) const {
  oChain.push_back("VolatileLiteral");
}
