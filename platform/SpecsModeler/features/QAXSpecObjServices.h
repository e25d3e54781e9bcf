// Services on features: their instances, re-referencing instances, time stamps, and the test
// hook that makes a feature outside any catalog.
#pragma once

#include <cstdint>

#include "QAXISpecObject.h"
#include "QAXSpecIterator.h"
#include "QAXTime.h"

class QAXSpecObjServices {
public:
  // The direct instances in creation order (null for a null or dead feature).
  static QAXSpecIterator* ListInstances(QAXISpecObject* iFeature);
  // Every instance, depth first, each followed by its own.
  static QAXSpecIterator* ListAllInstances(QAXISpecObject* iFeature);
  // The instance reads from iNewReference from now on; its local values stay; its components
  // are re-referenced to iNewReference's components of the same cut name. E_FAIL, nothing
  // changed, when iNewReference is the instance or one of its instances.
  static HRESULT ChangeReference(QAXISpecObject* iInstance, QAXISpecObject* iNewReference,
                                 int iMode = 0);
  // As ChangeReference, and the components of iReference the instance lacks are instantiated
  // into it.
  static HRESULT PlugInstanceToReference(QAXISpecObject* iInstance, QAXISpecObject* iReference,
                                         int iMode = 0);
  // Creation and last modification (current local time to the second at each change,
  // propagated to the fathers). E_FAIL for a null or dead feature.
  // A count of the changes of the feature model in this process, moved by every change that moves
  // a modification stamp or removes a feature (in any document, also while one loads). Readers
  // that keep what they read compare it to know that nothing changed since.
  static unsigned long long GetChangeCount();
  // Where that count is kept, for the life of the process: a reader comparing it at every read
  // reads it there without a call.
  static const std::uint64_t* GetChangeCountAddress();
  static HRESULT GetTimeStamps(QAXISpecObject* iFeature, QAXTime& oCreation,
                               QAXTime& oModification);
  // Test hook: a feature of late type iLateType whose start-up is itself, outside any catalog,
  // in the container (one reference); its attributes are those added to it. Null when the
  // container is not a feature container.
  static QAXISpecObject* CreateFreeFeature(QAXBaseUnknown* iContainer, const char* iLateType,
                                           const QAXUnicodeString& iName);
};
