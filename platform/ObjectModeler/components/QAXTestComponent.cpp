/*
 * Ties a dictionary entry's lifetime to an object: the constructor wraps the factory in an entry
 * and hands it to the registry, and the destructor takes it out again, logging both steps.
 */
#include "QAXTestComponent.h"

#include "QAXOmRegistry.h"
#include "QAXRegistrationLog.h"

QAXTestComponent::QAXTestComponent(const char* iLateType, const IID& iIID, Factory iFactory,
                                   bool iFirst) {
  // Nothing is registered here, so _entry stays null and the destructor has nothing to undo.
  if (!iLateType || !iFactory)
    return;
  QAXDeclareLateType(iLateType);
  auto entry = std::make_unique<qax::om::Entry>();
  entry->iid = iIID;
  qax::om::Registry& registry = qax::om::Registry::Get();
  const qax::om::InterfaceRecord* itf = registry.FindInterface(iIID);
  // An interface not registered by name is shown by the text of its identifier.
  entry->interfaceName = itf ? itf->name : QAXIIDToString(iIID);
  entry->className = "test double";
  entry->lateTypes.push_back(iLateType);
  entry->factory = std::move(iFactory);
  qax::om::Entry* added = registry.AddEntry(std::move(entry), iFirst);
  QAXRegistrationLog::Record(true, "entry", added->className + " " + added->interfaceName, "");
  _entry = added;
}

QAXTestComponent::~QAXTestComponent() {
  if (auto* entry = static_cast<qax::om::Entry*>(_entry)) {
    // Logged first because RemoveEntry destroys the entry whose names are read here.
    QAXRegistrationLog::Record(false, "entry", entry->className + " " + entry->interfaceName, "");
    qax::om::Registry::Get().RemoveEntry(entry);
  }
}

std::unique_ptr<QAXTestComponent> QAXTestRegisterComponent(const char* iLateType, const IID& iIID,
                                                           QAXTestComponent::Factory iFactory,
                                                           bool iFirst) {
  return std::make_unique<QAXTestComponent>(iLateType, iIID, std::move(iFactory), iFirst);
}
