/*
 * Links the columns of a file-backed sheet to parameters and valuates those parameters from the
 * row of a chosen configuration. Create accepts only a sheet that was read without a reason
 * against it, AssociateColumn ties a parameter to a column, and SetCurrentConfiguration then
 * pushes the cells into the parameters. Access to the grid passes through UsableSheet, which
 * refuses a dead table or a sheet with a reading problem. Other interfaces are served by adapters
 * that QueryInterface makes on request, and remove ends the table's life while callers may still
 * hold it.
 */
#include "QAXFepDesignTable.h"

#include "LifeCycleObject.h"
#include "QAXError.h"
#include "QAXFepParmBase.h"
#include "QAXIAlias.h"
#include "QAXIExternalSourceControl.h"
#include "QAXIFepRelation.h"
#include "QAXIFepType.h"
#include "QAXKnowledgeDictionaryTypes.h"
#include "QAXKnowledgeNumberText.h"
#include "QAXKnowledgeValueText.h"
#include "QAXLifErrorManager.h"
#include "TIE_LifeCycleObject.h"
#include "TIE_QAXIAlias.h"
#include "TIE_QAXIExternalSourceControl.h"
#include "TIE_QAXIFepRelation.h"

using namespace qax::knowledge;

QAXImplementClassWithoutCreation(QAXFepDesignTable, QAXMetaClass::Implementation, QAXBaseUnknown,
                                 nullptr, "Knowledge");
// Made on request by QueryInterface, without dictionary rows: the late type "QAXDesignTable"
// stays free for the entries of document design tables.
QAXImplementTIE(QAXIFepRelation, QAXFepDesignTable, 7);
QAXImplementTIE(QAXIAlias, QAXFepDesignTable, 7);
QAXImplementTIE(QAXIExternalSourceControl, QAXFepDesignTable, 7);
QAXImplementTIE(LifeCycleObject, QAXFepDesignTable, 7);

namespace {
// One flag serves all tables; it is set by DisableTypeCheckingForNextUpdate and used up by the
// next AssociateColumn.
bool& TypeCheckingDisabled() {
  static bool disabled = false;
  return disabled;
}

// The parameter's type as the engine sees it; false for an instance literal.
bool ParameterType(QAXIFepParm* iParm, Type& oType) {
  if (QAXFepParmBase* parm = QAXFepParmBase::From(iParm)) {
    oType = parm->GetKnowledgeType();
    // Object and Void parameters are refused because a cell's text has to be read as a value of
    // the type; oType is filled in even then.
    return oType.GetKind() != TypeKind::Object && oType.GetKind() != TypeKind::Void;
  }
  QAXIFepType* type = iParm->GetType();
  const bool typed = TypeObjects::ToType(type, oType);
  // GetType hands over a reference, which is released once the type has been converted.
  if (type)
    type->Release();
  return typed;
}
} // namespace

QAXFepDesignTable* QAXFepDesignTable::Create(const QAXUnicodeString& iName,
                                             const QAXUnicodeString& iComment,
                                             const QAXUnicodeString& iSourcePath, int iSheetCode) {
  QAXFepSheet* sheet = QAXFepSheet::Create(iSourcePath, iSheetCode);
  SheetSource& source = sheet->GetSource();
  // A grid alone is not enough: a sheet that was read but has a reason recorded is refused as
  // well.
  if (!source.GetCurrentSheet() || !source.GetReason().IsEmpty()) {
    QAXInternalError* error = new QAXInternalError("DesignTableNotRead", "QAXPlatformMsg");
    const QAXUnicodeString params[2] = {iSourcePath, source.GetReason()};
    error->SetNLSParameters(2, params);
    // The error is registered as the last error before the local reference is dropped; the sheet
    // is released too, as no table will own it.
    QAXError::GetReturn(error);
    error->Release();
    sheet->Release();
    return nullptr;
  }
  auto* table = new QAXFepDesignTable;
  table->_name = iName;
  table->_comment = iComment;
  // The reference from QAXFepSheet::Create passes to the table, and the destructor releases it.
  table->_sheet = sheet;
  return table;
}

QAXFepDesignTable::~QAXFepDesignTable() {
  if (_sheet)
    _sheet->Release();
}

HRESULT QAXFepDesignTable::QueryInterface(const IID& iIID, void** oPtr) {
  if (!oPtr)
    return E_INVALIDARG;
  *oPtr = nullptr;
  // A dead table gives out no new adapters; the base class answers instead.
  if (IsNull())
    return QAXBaseUnknown::QueryInterface(iIID, oPtr);
  if (iIID == IID_QAXIDesignTable) {
    // This interface is the object itself, so the caller's reference is added here by hand.
    AddRef();
    *oPtr = static_cast<QAXIDesignTable*>(this);
    return S_OK;
  }
  QAXBaseUnknown* adapter = nullptr;
  if (iIID == IID_QAXIFepRelation)
    adapter = CreateTIEQAXIFepRelationQAXFepDesignTable(this, nullptr);
  else if (iIID == IID_QAXIAlias)
    adapter = CreateTIEQAXIAliasQAXFepDesignTable(this, nullptr);
  else if (iIID == IID_QAXIExternalSourceControl)
    adapter = CreateTIEQAXIExternalSourceControlQAXFepDesignTable(this, nullptr);
  else if (iIID == IID_LifeCycleObject)
    adapter = CreateTIELifeCycleObjectQAXFepDesignTable(this, nullptr);
  else
    return QAXBaseUnknown::QueryInterface(iIID, oPtr);
  *oPtr = adapter;
  return adapter ? S_OK : E_NOINTERFACE;
}

void QAXFepDesignTable::GetLateTypeChain(std::vector<const char*>& oChain) const {
  oChain.push_back("QAXDesignTable");
}

void QAXFepDesignTable::DisableTypeCheckingForNextUpdate() {
  TypeCheckingDisabled() = true;
}

int QAXFepDesignTable::IsDTFileModifiedSinceVelmoraSave() {
  return 0; // a volatile table belongs to no document
}

int QAXFepDesignTable::IsDTFileModifiedSinceVelmoraSave(QAXBaseUnknown* iTable) {
  QAXBaseUnknown* impl = iTable ? iTable->GetImpl() : nullptr;
  // The metaclass comparison is what makes the cast below valid. The class is final, so an exact
  // match misses no derived table.
  if (!impl || impl->GetMetaObject() != MetaObject())
    return 0;
  return static_cast<QAXFepDesignTable*>(impl)->IsDTFileModifiedSinceVelmoraSave();
}

const QAXUnicodeString& QAXFepDesignTable::GetSourcePath() const {
  // Needs the sheet that Create sets before it returns the table.
  return _sheet->GetSource().GetSourceFilePath();
}

int QAXFepDesignTable::GetSheetCode() const {
  return _sheet->GetSource().GetSheetCode();
}

Sheet* QAXFepDesignTable::UsableSheet(bool iRefresh) {
  if (!_sheet || IsNull())
    return nullptr;
  SheetSource& source = _sheet->GetSource();
  // A refresh lets the source look at the file, as GetSheet and SetCurrentConfiguration ask for;
  // names, cells and column types use the grid already in memory.
  Sheet* sheet = iRefresh ? source.GetSheet() : source.GetCurrentSheet();
  // The reason is tested after the grid is fetched, because a refresh can change it.
  return sheet && source.GetReason().IsEmpty() ? sheet : nullptr;
}

QAXIFepSheet* QAXFepDesignTable::GetSheet() {
  if (!UsableSheet(true))
    return nullptr;
  _sheet->AddRef();
  return _sheet;
}

const QAXListValQAXUnicodeString* QAXFepDesignTable::GetColumnNames() {
  const Sheet* sheet = UsableSheet(false);
  if (!sheet)
    return nullptr;
  const unsigned read = _sheet->GetSource().GetReadCount();
  // The list is rebuilt only when the sheet has been read again. The returned pointer belongs to
  // the table, and its content changes with such a rebuild.
  if (_namesRead != read) {
    _names.RemoveAll();
    for (const QAXUnicodeString& name : sheet->GetColumnNames())
      _names.Append(name);
    _namesRead = read;
  }
  return &_names;
}

QAXUnicodeString QAXFepDesignTable::GetCell(int iRow, int iColumn) {
  const Sheet* sheet = UsableSheet(false);
  return sheet ? sheet->GetCell(iRow, iColumn) : QAXUnicodeString();
}

QAXIFepParm* QAXFepDesignTable::GetAssociatedParameter(int iColumn) {
  auto it = _associated.find(iColumn);
  if (it == _associated.end())
    return nullptr;
  QAXIFepParm* parm = it->second;
  parm->AddRef();
  return parm;
}

QAXIFepType* QAXFepDesignTable::GetColumnType(int iColumn) {
  // An associated parameter decides the type before the cells do. On both paths the caller
  // receives one reference.
  if (QAXIFepParm* parm = GetAssociatedParameter(iColumn)) {
    QAXIFepType* type = parm->GetType();
    parm->Release();
    return type;
  }
  const Sheet* sheet = UsableSheet(false);
  const std::optional<Type> type = sheet ? sheet->GetColumnType(iColumn) : std::nullopt;
  QAXIFepType* object = type ? TypeObjects::For(*type) : nullptr;
  if (object)
    object->AddRef();
  return object;
}

HRESULT QAXFepDesignTable::AssociateColumn(int iColumn, QAXIFepParm* iParm) {
  const bool check = !TypeCheckingDisabled();
  // Cleared before anything is checked, so a call that fails or only removes an association uses
  // up the exemption too.
  TypeCheckingDisabled() = false;
  const Sheet* sheet = UsableSheet(false);
  if (!sheet || iColumn < 1 || iColumn > sheet->GetColumnCount())
    return E_FAIL;
  // A null parameter removes the association and succeeds even if the column had none.
  if (!iParm) {
    _associated.erase(iColumn);
    return S_OK;
  }
  Type type;
  if (!ParameterType(iParm, type))
    return E_FAIL;
  if (check)
    for (int row = 2; row <= sheet->GetRowCount(); ++row) {
      Value read;
      if (!ValueText::Read(type, sheet->GetCell(row, iColumn), read))
        return E_FAIL;
    }
  _associated[iColumn] = iParm;
  return S_OK;
}

int QAXFepDesignTable::GetCurrentConfiguration() {
  return _configuration;
}

HRESULT QAXFepDesignTable::SetCurrentConfiguration(int iConfiguration) {
  const Sheet* sheet = UsableSheet(true);
  // The first row is not a configuration: 4 rows allow configurations 1 to 3, and a sheet with one
  // row allows none.
  if (!sheet || iConfiguration < 1 || iConfiguration > sheet->GetRowCount() - 1)
    return E_FAIL;
  // Configuration 3 therefore takes its cells from row 4.
  const int row = iConfiguration + 1;
  for (const auto& [column, parm] : _associated) {
    const QAXUnicodeString& cell = sheet->GetCell(row, column);
    // A cell that its parameter refuses is recorded and the loop goes on. The other columns are
    // still valuated, the configuration becomes current and the result is S_OK, so callers learn
    // of such cells from the error manager only.
    if (FAILED(parm->Valuate(cell)))
      RecordError(QAXUnicodeString("design table \"") + _name + QAXUnicodeString("\": cell \"") +
                  cell + QAXUnicodeString("\" of row ") + NumberText::FormatInteger(row) +
                  QAXUnicodeString(", column ") + NumberText::FormatInteger(column) +
                  QAXUnicodeString(" does not valuate parameter \"") + parm->GetName() +
                  QAXUnicodeString("\""));
  }
  _configuration = iConfiguration;
  return S_OK;
}

QAXFep::Boolean QAXFepDesignTable::ReloadSheet(QAXFep::Boolean iForce, void*) {
  if (!_sheet || IsNull())
    return QAXFep::False;
  // A reload does not valuate the parameters again; they keep their values until
  // SetCurrentConfiguration is called.
  return _sheet->GetSource().Reload(iForce != QAXFep::False) ? QAXFep::True : QAXFep::False;
}

void QAXFepDesignTable::RecordError(const QAXUnicodeString& iText) const {
  // Without an error manager the text is dropped.
  if (QAXLifErrorManager* manager = QAXLifErrorManager::Instance())
    manager->AddError("QAXLifDesignTableError", 2, iText);
}

void QAXFepDesignTable::GetInputs(QAXListValQAXBaseUnknown_var& oInputs) {
  // The map yields the parameters in ascending column order.
  for (const auto& [column, parm] : _associated)
    oInputs.Append(QAXBaseUnknown_var(static_cast<QAXIFepParm*>(parm)));
}

QAXUnicodeString QAXFepDesignTable::GetBody() {
  return GetSourcePath();
}

// Leaves the list as it came, because the associated parameters are reported as inputs.
void QAXFepDesignTable::GetOutputs(QAXListValQAXBaseUnknown_var&) {}

QAXFep::Boolean QAXFepDesignTable::IsActive() {
  return QAXFep::True;
}

HRESULT QAXFepDesignTable::Activate() {
  return S_OK;
}

HRESULT QAXFepDesignTable::Deactivate() {
  return S_OK;
}

HRESULT QAXFepDesignTable::SetState(int iState) {
  _state = iState;
  return S_OK;
}

HRESULT QAXFepDesignTable::remove(int) {
  // A second removal fails here, since the first one left the table dead.
  if (IsNull())
    return E_FAIL;
  // The parameters are let go now rather than in the destructor, which may run much later if
  // someone still holds the table.
  _associated.clear();
  // Drop acts on the source's data; the sheet object keeps its reference until the destructor.
  if (QAXFepSheet::GetForceMemoryCleanAtRemove() == 1 && _sheet)
    _sheet->GetSource().Drop();
  QAXSetComponentDead(this);
  return S_OK;
}
