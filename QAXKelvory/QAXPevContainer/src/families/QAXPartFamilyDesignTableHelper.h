// Keeps what is needed to make a family's design table again: its alias, the parameters
// associated with its columns and those columns' names (in the parameters' order), its sheet
// layout and source file, its configuration and the relation factory of its container.
//
// StoreDesignTableInfo does nothing for a null table, one that is no relation, has no sheet or is
// no feature. RestoreDesignTable makes a new table from what was stored (it may run more than
// once); null when nothing was stored, when a parameter has no column, or when the factory cannot
// make the table.
#pragma once

#include "QAXIDesignTable.h"
#include "QAXIFepRelationFactory.h"
#include "QAXKelvoryExport.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXListValQAXUnicodeString.h"
#include "QAXUnicodeString.h"

class ExportedByQAXKelvory QAXPartFamilyDesignTableHelper {
public:
  QAXPartFamilyDesignTableHelper();
  QAXPartFamilyDesignTableHelper(const QAXPartFamilyDesignTableHelper&) = delete;
  QAXPartFamilyDesignTableHelper& operator=(const QAXPartFamilyDesignTableHelper&) = delete;
  virtual ~QAXPartFamilyDesignTableHelper();

  void StoreDesignTableInfo(const QAXIDesignTable_var& iDesignTable);
  QAXIDesignTable_var RestoreDesignTable();

private:
  QAXUnicodeString _alias;
  QAXListValQAXBaseUnknown_var _parameters;
  QAXListValQAXUnicodeString _columns;
  int _sheetCode = 0;
  QAXUnicodeString _sourcePath;
  QAXIFepRelationFactory_var _relationFactory;
  int _configuration = 0;
};
