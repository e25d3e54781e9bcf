/*
 * Each getter returns the address of its own function-local static, built on first call.
 */
#include "QAXLinkTypeServices.h"

const QAXLinkType* QAXLinkTypeServices::GetReference() {
  static const QAXLinkType type("Reference");
  return &type;
}

const QAXLinkType* QAXLinkTypeServices::GetIsComposedOf() {
  static const QAXLinkType type("IsComposedOf");
  return &type;
}
