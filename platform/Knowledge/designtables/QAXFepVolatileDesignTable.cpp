/*
 * Provides design tables that live only in memory, with name and comment held in the object.
 * Create reads the sheet first and builds the table around it; QueryInterface then hands out the
 * table itself or an adapter made for the requested interface. Removal drops what the table holds
 * and marks the component dead, after which QueryInterface leaves requests to the base class.
 */
#include "QAXFepVolatileDesignTable.h"

#include "LifeCycleObject.h"
#include "QAXIAlias.h"
#include "QAXIExternalSourceControl.h"
#include "QAXIFepRelation.h"
#include "TIE_LifeCycleObject.h"
#include "TIE_QAXIAlias.h"
#include "TIE_QAXIExternalSourceControl.h"
#include "TIE_QAXIFepRelation.h"

QAXImplementClassWithoutCreation(QAXFepVolatileDesignTable, QAXMetaClass::Implementation,
                                 QAXFepDesignTable, nullptr, "Knowledge");
// Made on request by QueryInterface, without dictionary rows: the late type "QAXDesignTable"
// stays free for the entries of document design tables.
QAXImplementTIE(QAXIFepRelation, QAXFepVolatileDesignTable, 7);
QAXImplementTIE(QAXIAlias, QAXFepVolatileDesignTable, 7);
QAXImplementTIE(QAXIExternalSourceControl, QAXFepVolatileDesignTable, 7);
QAXImplementTIE(LifeCycleObject, QAXFepVolatileDesignTable, 7);

QAXFepVolatileDesignTable* QAXFepVolatileDesignTable::Create(const QAXUnicodeString& iName,
                                                             const QAXUnicodeString& iComment,
                                                             const QAXUnicodeString& iSourcePath,
                                                             int iSheetCode) {
  // Nothing else has been allocated yet, so a failed read needs no cleanup.
  QAXFepSheet* sheet = ReadSheet(iSourcePath, iSheetCode);
  if (!sheet)
    return nullptr;
  auto* table = new QAXFepVolatileDesignTable;
  table->_name = iName;
  table->_comment = iComment;
  // The sheet's reference passes to the table, so it is not released here.
  table->SetSheet(sheet);
  return table;
}

QAXFepVolatileDesignTable::~QAXFepVolatileDesignTable() = default;

HRESULT QAXFepVolatileDesignTable::QueryInterface(const IID& iIID, void** oPtr) {
  if (!oPtr)
    return E_INVALIDARG;
  *oPtr = nullptr;
  // Tested before the interfaces below, so a removed table gives out no new adapters.
  if (IsNull())
    return QAXBaseUnknown::QueryInterface(iIID, oPtr);
  if (iIID == IID_QAXIDesignTable) {
    AddRef();
    *oPtr = static_cast<QAXIDesignTable*>(this);
    return S_OK;
  }
  QAXBaseUnknown* adapter = nullptr;
  if (iIID == IID_QAXIFepRelation)
    adapter = CreateTIEQAXIFepRelationQAXFepVolatileDesignTable(this, nullptr);
  else if (iIID == IID_QAXIAlias)
    adapter = CreateTIEQAXIAliasQAXFepVolatileDesignTable(this, nullptr);
  else if (iIID == IID_QAXIExternalSourceControl)
    adapter = CreateTIEQAXIExternalSourceControlQAXFepVolatileDesignTable(this, nullptr);
  else if (iIID == IID_LifeCycleObject)
    adapter = CreateTIELifeCycleObjectQAXFepVolatileDesignTable(this, nullptr);
  else
    return QAXBaseUnknown::QueryInterface(iIID, oPtr);
  *oPtr = adapter;
  // A failed adapter creation leaves the null set above in the output.
  return adapter ? S_OK : E_NOINTERFACE;
}

void QAXFepVolatileDesignTable::GetLateTypeChain(std::vector<const char*>& oChain) const {
  oChain.push_back("QAXDesignTable");
}

// The mode is ignored. Clear comes first, while the component is still alive; a table already dead
// is refused with E_FAIL.
HRESULT QAXFepVolatileDesignTable::remove(int) {
  if (IsNull())
    return E_FAIL;
  Clear();
  QAXSetComponentDead(this);
  return S_OK;
}
