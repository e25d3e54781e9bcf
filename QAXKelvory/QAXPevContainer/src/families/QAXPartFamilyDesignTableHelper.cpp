/*
 * Carries a design table over its own removal, in two steps that share the fields of one object.
 * The store step reads the alias, sheet, configuration and container's factory, and walks the
 * columns to record each associated parameter beside its column name. The restore step creates a
 * new table from the same source file and sheet code, then associates the recorded parameters by
 * column name. The store has to run first, since without a factory the restore returns null.
 */
#include "QAXPartFamilyDesignTableHelper.h"

#include "QAXFepDesignTable.h"
#include "QAXFepParmServices.h"
#include "QAXIAlias.h"
#include "QAXIContainer.h"
#include "QAXIFepParm.h"
#include "QAXIFepRelation.h"
#include "QAXIFepSheet.h"
#include "QAXIProxyObject.h"
#include "QAXISpecObject.h"

QAXPartFamilyDesignTableHelper::QAXPartFamilyDesignTableHelper() = default;

QAXPartFamilyDesignTableHelper::~QAXPartFamilyDesignTableHelper() = default;

void QAXPartFamilyDesignTableHelper::StoreDesignTableInfo(const QAXIDesignTable_var& iDesignTable) {
  if (!iDesignTable)
    return;
  QAXIFepRelation_var relation(iDesignTable);
  QAXISpecObject_var feature(iDesignTable);
  if (!relation || !feature)
    return;
  // The checks up to here leave the fields untouched, so a table that is refused does not wipe
  // information stored earlier.
  QAXIFepSheet* sheet = iDesignTable->GetSheet();
  if (!sheet)
    return;

  QAXIAlias_var alias(iDesignTable);
  if (!!alias)
    _alias = alias->GetAlias();

  // Only the columns that carry a parameter are kept, paired with it, so that the restore
  // associates stored column i with stored parameter i.
  _parameters.RemoveAll();
  _columns.RemoveAll();
  const QAXListValQAXUnicodeString* names = iDesignTable->GetColumnNames();
  for (int c = 1; names && c <= names->Size(); c++) {
    QAXIFepParm* associated = iDesignTable->GetAssociatedParameter(c);
    if (!associated)
      continue;
    QAXBaseUnknown_var object(static_cast<QAXBaseUnknown*>(associated));
    associated->Release();
    // A proxy is replaced by the object it stands for, so the real parameter is kept. The handle
    // is assigned before the raw pointer is released.
    QAXIProxyObject_var proxy(object);
    if (!!proxy) {
      QAXBaseUnknown* standsFor = proxy->GetObject();
      object = standsFor;
      if (standsFor)
        standsFor->Release();
    }
    // Both lists grow together; the restore depends on their equal length and order.
    _parameters.Append(QAXBaseUnknown_var(QAXIFepParm_var(object)));
    _columns.Append((*names)[c]);
  }

  _sheetCode = sheet->GetSheetCode();
  _sourcePath = sheet->GetSourceFilePath();
  sheet->Release();
  _configuration = iDesignTable->GetCurrentConfiguration();
  QAXIContainer* container = feature->GetFeatContainer();
  _relationFactory = QAXIFepRelationFactory_var(static_cast<QAXBaseUnknown*>(container));
  if (container)
    container->Release();
}

QAXIDesignTable_var QAXPartFamilyDesignTableHelper::RestoreDesignTable() {
  QAXIDesignTable_var restored;
  if (!_relationFactory || _columns.Size() != _parameters.Size())
    return restored;
  QAXFepDesignTable::DisableTypeCheckingForNextUpdate();
  QAXIDesignTable* table = _relationFactory->CreateDesignTable(
      QAXUnicodeString(), QAXUnicodeString(), _sourcePath, _sheetCode, 0);
  if (!table)
    return restored;
  // The handle takes over the table, so the reference from the creation can be given back.
  restored = table;
  table->Release();
  QAXIAlias_var alias(restored);
  if (!!alias)
    alias->SetAlias(_alias);
  QAXFepParmServices::AddToCurrentRelationSet(restored, nullptr);
  const QAXListValQAXUnicodeString* names = restored->GetColumnNames();
  for (int i = 1; i <= _columns.Size(); i++) {
    // The column of that name in the new table; the stored order follows the parameters.
    int column = 0;
    // Matching goes by name because unassociated columns were not stored: with "A" and "B" stored
    // and the new table listing "X", "A", "B", they go to columns 2 and 3. The first match ends
    // the search.
    for (int c = 1; names && c <= names->Size() && !column; c++)
      if ((*names)[c] == _columns[i])
        column = c;
    QAXFepDesignTable::DisableTypeCheckingForNextUpdate();
    restored->AssociateColumn(column, QAXIFepParm_var(_parameters[i]));
    restored->SetCurrentConfiguration(_configuration);
  }
  return restored;
}
