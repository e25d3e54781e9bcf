// Record of one pointing relation: the pointing feature, its attribute access, the key of the
// pointing attribute and the pointed feature, each held with one reference, and a step for the
// record's user (0 at construction; the walks leave it alone). A plain class: its maker deletes
// it. Getters hand out one more reference; reading an unset field stops the program.
#pragma once

#include "QAXKelvoryExport.h"
#include "QAXSysTypes.h"

class QAXISpecAttrAccess;
class QAXISpecAttrKey;
class QAXISpecObject;
class QAXListPtrQAXPevPntngAttrAccess;
class QAXSysSimpleHashTable;

class ExportedByQAXKelvory QAXPevPntngAttrAccess {
public:
  QAXPevPntngAttrAccess(QAXISpecObject& iSpecObj, QAXISpecAttrAccess& iAttrAccess,
                        QAXISpecAttrKey& iAttrKey, QAXISpecObject& iPointedSpecObj);
  // A record owns its references: copying would release them twice.
  QAXPevPntngAttrAccess(const QAXPevPntngAttrAccess&) = delete;
  QAXPevPntngAttrAccess& operator=(const QAXPevPntngAttrAccess&) = delete;
  ~QAXPevPntngAttrAccess();

  QAXISpecObject* GetSpecObj() const;
  QAXISpecAttrAccess* GetAttrAccess() const;
  QAXISpecAttrKey* GetAttrKey() const;
  QAXISpecObject* GetPointedSpecObj() const;
  int GetStep() const;
  void SetStep(int iStep);

  // Orders records (or the feature probe of QAXCatalogServices::SetSpecObjPtrCriteria) by the
  // reference of the pointed feature (the probe: its feature itself), compared by
  // implementation. Records pointing to instances of one feature sort together.
  static int CompareOnPntdRef(void* iObj1, void* iObj2);

  // Appends to ioOrdered first, recursively, every record of iSorted (sorted with
  // CompareOnPntdRef) that points to an instance of iRecord's pointed feature, then iRecord.
  // ioVisited (a set of records) makes each record appended once. The feature probe is restored.
  static void AppendPntdInstThenPntdRef(QAXPevPntngAttrAccess& iRecord,
                                        const QAXListPtrQAXPevPntngAttrAccess& iSorted,
                                        QAXListPtrQAXPevPntngAttrAccess& ioOrdered,
                                        QAXSysSimpleHashTable& ioVisited);

private:
  QAXISpecObject* _pSpecObj = nullptr;
  QAXISpecAttrAccess* _pAttrAccess = nullptr;
  QAXISpecAttrKey* _pAttrKey = nullptr;
  QAXISpecObject* _pPointedSpecObj = nullptr;
  int _step = 0;
};
