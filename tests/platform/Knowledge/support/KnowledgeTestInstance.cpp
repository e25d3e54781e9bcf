/*
 * Implements a test instance as a data extension: the macros tie the adapter's interfaces to the
 * late type "KnowledgeTestInstance", MakeInstance creates an object of that type, and Attributes
 * leads from its interface back to the extension. A test fills the attribute map with Set; reads
 * and writes through the instance then go to the parameters held there. The read counter lets a
 * test see how often values were fetched.
 */
#include "KnowledgeTestInstance.h"

#include "QAXDictionaryMacros.h"
#include "QAXGlobalFunctions.h"
#include "QAXIAllowUserInfo.h"
#include "QAXIAttributesDescription.h"
#include "QAXIInstanceAttributes.h"
#include "QAXIParmPublisher.h"
#include "QAXIParmValuator.h"
#include "QAXObject.h"
#include "QAXParmDictionary.h"
#include "TIE_QAXIAllowUserInfo.h"
#include "TIE_QAXIAttributesDescription.h"
#include "TIE_QAXIInstance.h"
#include "TIE_QAXIInstanceAttributes.h"
#include "TIE_QAXIParmPublisher.h"
#include "TIE_QAXIParmValuator.h"

QAXImplementClass(KnowledgeTestInstanceExt, QAXMetaClass::DataExtension, QAXFepInstanceAdapter,
                  "KnowledgeTestInstance", "KnowledgeTest");
// An interface is answered through a pair of macros, a TIE and a dictionary row naming the same
// class and interface; a further interface needs both.
QAXImplementTIE(QAXIInstance, KnowledgeTestInstanceExt, 7);
QAXImplementTIE(QAXIInstanceAttributes, KnowledgeTestInstanceExt, 7);
QAXImplementTIE(QAXIAttributesDescription, KnowledgeTestInstanceExt, 7);
QAXImplementTIE(QAXIAllowUserInfo, KnowledgeTestInstanceExt, 7);
QAXDictionaryRow(KnowledgeTestInstanceExt, QAXIInstance, TIE, nullptr);
QAXDictionaryRow(KnowledgeTestInstanceExt, QAXIInstanceAttributes, TIE, nullptr);
QAXDictionaryRow(KnowledgeTestInstanceExt, QAXIAttributesDescription, TIE, nullptr);
QAXDictionaryRow(KnowledgeTestInstanceExt, QAXIAllowUserInfo, TIE, nullptr);
QAXImplementTIE(QAXIParmPublisher, KnowledgeTestInstanceExt, 6);
QAXImplementTIE(QAXIParmValuator, KnowledgeTestInstanceExt, 6);
QAXDictionaryRow(KnowledgeTestInstanceExt, QAXIParmPublisher, TIE, nullptr);
QAXDictionaryRow(KnowledgeTestInstanceExt, QAXIParmValuator, TIE, nullptr);

// Setting a name again replaces its parameter, and null for a name that is not there changes
// nothing.
void KnowledgeTestInstanceExt::Set(const QAXUnicodeString& iName, QAXIFepParm* iParm) {
  if (iParm)
    _attributes[iName] = iParm;
  else
    _attributes.erase(iName);
}

QAXIType* KnowledgeTestInstanceExt::Type() const {
  QAXIType* type = nullptr;
  QAXGlobalFunctions::GetTypeDictionary()->FindType("QAXCatalogChapter", type);
  return type;
}

// The counter goes up before the lookup, so a read of a missing attribute counts too: one hit and
// one miss make two reads.
QAXIValue* KnowledgeTestInstanceExt::GetValue(const QAXUnicodeString& iName) {
  ++_reads;
  auto it = _attributes.find(iName);
  return it == _attributes.end() ? nullptr : it->second->GetValue();
}

// Writes into an existing attribute by way of the value's text, which the parameter parses in
// Valuate. An unknown name or a null value gives E_FAIL, and no attribute is created; the read
// counter stays as it is.
HRESULT KnowledgeTestInstanceExt::SetValue(const QAXUnicodeString& iName,
                                           const QAXIValue_var& iValue) {
  auto it = _attributes.find(iName);
  if (it == _attributes.end() || !iValue)
    return E_FAIL;
  return it->second->Valuate(iValue->AsString());
}

namespace kelvory::test {

QAXIInstance_var MakeInstance() {
  QAXObject* object = new QAXObject("KnowledgeTestInstance");
  QAXIInstance_var instance(static_cast<QAXBaseUnknown*>(object));
  // The handle already holds the object here, so giving back the reference from new leaves the
  // handle's as the one that keeps it alive.
  object->Release();
  return instance;
}

// The cast is unchecked: the instance must come from MakeInstance or otherwise be tied to this
// extension. The reference is valid as long as the instance is.
KnowledgeTestInstanceExt& Attributes(QAXIInstance* iInstance) {
  return *static_cast<KnowledgeTestInstanceExt*>(iInstance->GetTiedObject());
}

} // namespace kelvory::test
