// A design table of the volatile factory (late type "QAXDesignTable"): a file-backed sheet
// (QAXFepSheet) whose columns may be associated with parameters, which it holds with one
// reference each. It also answers QAXIFepRelation (its associated parameters as inputs), QAXIAlias
// (its name), QAXIExternalSourceControl (recorded) and LifeCycleObject (removal).
#pragma once

#include <map>

#include "QAXFepSheet.h"
#include "QAXIDesignTable.h"
#include "QAXIFepParm.h"
#include "QAXListValQAXBaseUnknown_var.h"

class QAXFepDesignTable final : public QAXIDesignTable {
  QAXDeclareClass;

public:
  // One reference for the caller; null, with the reason as the last error ("DesignTableNotRead"
  // of "QAXPlatformMsg"), when the file gives no usable sheet.
  static QAXFepDesignTable* Create(const QAXUnicodeString& iName, const QAXUnicodeString& iComment,
                                   const QAXUnicodeString& iSourcePath, int iSheetCode);

  // The next AssociateColumn, of any table, does not check the column's cells.
  static void DisableTypeCheckingForNextUpdate();
  // 1 when the table's source file was modified after the last save (else the load) of the
  // document holding the table; 0 otherwise, and for tables in no document.
  int IsDTFileModifiedSinceVelmoraSave();
  // The same for any design table object (any interface pointer of it).
  static int IsDTFileModifiedSinceVelmoraSave(QAXBaseUnknown* iTable);

  HRESULT QueryInterface(const IID& iIID, void** oPtr) override;
  void GetLateTypeChain(std::vector<const char*>& oChain) const override;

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

  // QAXIAlias
  void SetAlias(const QAXUnicodeString& iName) { _name = iName; }
  QAXUnicodeString GetAlias() { return _name; }

  // QAXIExternalSourceControl
  HRESULT SetState(int iState);
  int GetState() { return _state; }

  // LifeCycleObject: the table lets its parameters go and becomes dead; its sheet is freed at
  // once while QAXFepSheet::ForceMemoryCleanAtRemove is on.
  HRESULT remove(int iMode);

  const QAXUnicodeString& GetComment() const { return _comment; }
  const QAXUnicodeString& GetSourcePath() const;
  int GetSheetCode() const;

private:
  QAXFepDesignTable() = default;
  ~QAXFepDesignTable() override;

  // The grid when it is usable (read without warning); null otherwise. iRefresh: look at the
  // file first.
  qax::knowledge::Sheet* UsableSheet(bool iRefresh);
  void RecordError(const QAXUnicodeString& iText) const;

  QAXUnicodeString _name, _comment;
  QAXFepSheet* _sheet = nullptr; // one reference
  std::map<int, QAXIFepParm_var> _associated;
  int _configuration = 0;
  int _state = 0;
  QAXListValQAXUnicodeString _names;
  unsigned _namesRead = 0; // the sheet read _names comes from
};
