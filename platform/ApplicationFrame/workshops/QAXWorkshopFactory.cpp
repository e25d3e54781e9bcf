/*
 * Default factory that refuses every name and creates nothing, so a derived class must override
 * both operations to offer a workshop.
 */
#include "QAXWorkshopFactory.h"

QAXImplementClass(QAXWorkshopFactory, QAXMetaClass::CodeExtension, QAXBaseUnknown, nullptr,
                  "ApplicationFrame");

QAXWorkshopFactory::QAXWorkshopFactory() = default;

QAXWorkshopFactory::~QAXWorkshopFactory() = default;

unsigned char QAXWorkshopFactory::CanCreate(const QAXUnicodeString&) {
  return 0;
}

QAXBaseUnknown* QAXWorkshopFactory::CreateObject(const QAXUnicodeString&) {
  return nullptr;
}
