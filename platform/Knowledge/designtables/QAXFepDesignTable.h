// What the platform's design tables share (volatile ones and the features of documents): a
// file-backed sheet (QAXFepSheet) whose columns may be associated with parameters, which the table
// holds with one reference each. A table also answers QAXIFepRelation (its associated parameters
// as inputs) and QAXIExternalSourceControl (recorded). The statics serve every table.
#pragma once

#include <map>

#include "QAXFepSheet.h"
#include "QAXIDesignTable.h"
#include "QAXIFepParm.h"
#include "QAXListValQAXBaseUnknown_var.h"

class QAXFepDesignTable : public QAXIDesignTable {
  QAXDeclareClass;

public:
  // A sheet read from the file, with one reference; null, with the reason as the last error
  // ("DesignTableNotRead" of "QAXPlatformMsg"), when the file gives no usable sheet.
  static QAXFepSheet* ReadSheet(const QAXUnicodeString& iSourcePath, int iSheetCode);

  // The next AssociateColumn, of any table, does not check the column's cells.
  static void DisableTypeCheckingForNextUpdate();
  // 1 when the table's source file was modified after the last save (else the load) of the
  // document holding the table; 0 otherwise, and for tables in no document.
  virtual int IsDTFileModifiedSinceVelmoraSave();
  // The same for any design table object (any interface pointer of it).
  static int IsDTFileModifiedSinceVelmoraSave(QAXBaseUnknown* iTable);

  // QAXIDesignTable
  QAXIFepSheet* GetSheet() override;
  const QAXListValQAXUnicodeString* GetColumnNames() override;
  QAXUnicodeString GetCell(int iRow, int iColumn) override;
  QAXIFepParm* GetAssociatedParameter(int iColumn) override;
  QAXIFepType* GetColumnType(int iColumn) override;
  HRESULT AssociateColumn(int iColumn, QAXIFepParm* iParm) override;
  int GetCurrentConfiguration() override;
  HRESULT SetCurrentConfiguration(int iConfiguration) override;
  QAXFep::Boolean ReloadSheet(QAXFep::Boolean iForce, void* iReserved) override;

  // QAXIFepRelation
  void GetInputs(QAXListValQAXBaseUnknown_var& oInputs);
  QAXUnicodeString GetBody();
  void GetOutputs(QAXListValQAXBaseUnknown_var& oOutputs);
  QAXFep::Boolean IsActive();
  HRESULT Activate();
  HRESULT Deactivate();

  // QAXIExternalSourceControl
  HRESULT SetState(int iState);
  int GetState() { return _state; }

  // The source path as given; "" without sheet.
  QAXUnicodeString GetSourcePath();
  int GetSheetCode();
  // The associations, by column.
  const std::map<int, QAXIFepParm_var>& GetAssociations() {
    Sync();
    return _associated;
  }

protected:
  QAXFepDesignTable() = default;
  ~QAXFepDesignTable() override;

  // Takes over the sheet's reference.
  void SetSheet(QAXFepSheet* iSheet);
  // The removal of a table: it lets its parameters go; its sheet is freed at once while
  // QAXFepSheet::ForceMemoryCleanAtRemove is on.
  void Clear();
  // Called after a change of the associations or of the current configuration.
  virtual void AssociationsChanged() {}
  virtual void ConfigurationChanged() {}
  // Tables whose state lives elsewhere start unloaded: the first use calls Load once.
  void SetUnloaded() { _loaded = false; }
  // For a new one made here: nothing to load.
  void MarkLoaded() { _loaded = true; }
  virtual void Load() {}
  void Sync() {
    if (!_loaded) {
      _loaded = true;
      Load();
    }
  }

  std::map<int, QAXIFepParm_var> _associated;
  int _configuration = 0;

private:
  // The grid when it is usable (read without warning); null otherwise. iRefresh: look at the
  // file first.
  qax::knowledge::Sheet* UsableSheet(bool iRefresh);
  void RecordError(const QAXUnicodeString& iText);

  QAXFepSheet* _sheet = nullptr; // one reference
  int _state = 0;
  QAXListValQAXUnicodeString _names;
  unsigned _namesRead = 0; // the sheet read _names comes from
  bool _loaded = true;
};
