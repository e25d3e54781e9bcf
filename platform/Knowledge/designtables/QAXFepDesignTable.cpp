/*
 * Applies rows of a sheet to parameters associated with its columns. Row 1 is no configuration, so
 * configuration n is row n + 1. Operations that answer from the sheet or the associations first
 * call Sync, then get the sheet through UsableSheet, which gives null when there is none or its
 * source reports a reason for failure. AssociateColumn checks a column's cells against the
 * parameter's type in advance, and SetCurrentConfiguration later valuates the parameters from one
 * row.
 */
#include "QAXFepDesignTable.h"

#include "QAXError.h"
#include "QAXFepParmBase.h"
#include "QAXIAlias.h"
#include "QAXIFepRelation.h"
#include "QAXIFepType.h"
#include "QAXKnowledgeDictionaryTypes.h"
#include "QAXKnowledgeNumberText.h"
#include "QAXKnowledgeValueText.h"
#include "QAXLifErrorManager.h"

using namespace qax::knowledge;

QAXImplementClassWithoutCreation(QAXFepDesignTable, QAXMetaClass::Implementation, QAXBaseUnknown,
                                 nullptr, "Knowledge");

namespace {
// One flag for the whole process, not per table: the next AssociateColumn uses it up, whichever
// table it is called on.
bool& TypeCheckingDisabled() {
  static bool disabled = false;
  return disabled;
}

// The parameter's type as the engine sees it; false for an instance literal.
bool ParameterType(QAXIFepParm* iParm, Type& oType) {
  if (QAXFepParmBase* parm = QAXFepParmBase::From(iParm)) {
    oType = parm->GetKnowledgeType();
    return oType.GetKind() != TypeKind::Object && oType.GetKind() != TypeKind::Void;
  }
  QAXIFepType* type = iParm->GetType();
  const bool typed = TypeObjects::ToType(type, oType);
  // GetType hands over a reference, which is given back once the engine type has been filled in.
  if (type)
    type->Release();
  return typed;
}
} // namespace

// Gives the new sheet with its reference to the caller, or null after reporting an error with the
// path and the source's reason.
QAXFepSheet* QAXFepDesignTable::ReadSheet(const QAXUnicodeString& iSourcePath, int iSheetCode) {
  QAXFepSheet* sheet = QAXFepSheet::Create(iSourcePath, iSheetCode);
  SheetSource& source = sheet->GetSource();
  // Having a sheet is not enough: one that comes with a reason counts as unread.
  if (source.GetCurrentSheet() && source.GetReason().IsEmpty())
    return sheet;
  QAXInternalError* error = new QAXInternalError("DesignTableNotRead", "QAXPlatformMsg");
  const QAXUnicodeString params[2] = {iSourcePath, source.GetReason()};
  error->SetNLSParameters(2, params);
  QAXError::GetReturn(error);
  error->Release();
  sheet->Release();
  return nullptr;
}

QAXFepDesignTable::~QAXFepDesignTable() {
  if (_sheet)
    _sheet->Release();
}

// Takes over the caller's reference without adding one; the destructor or the next SetSheet
// releases it.
void QAXFepDesignTable::SetSheet(QAXFepSheet* iSheet) {
  if (_sheet)
    _sheet->Release();
  _sheet = iSheet;
  // Two sources can have the same read count, so without this reset the names of the old sheet
  // could be taken for those of the new one.
  _namesRead = 0;
}

void QAXFepDesignTable::DisableTypeCheckingForNextUpdate() {
  TypeCheckingDisabled() = true;
}

int QAXFepDesignTable::IsDTFileModifiedSinceVelmoraSave() {
  return 0; // a volatile table belongs to no document
}

int QAXFepDesignTable::IsDTFileModifiedSinceVelmoraSave(QAXBaseUnknown* iTable) {
  QAXIDesignTable_var table(iTable);
  QAXBaseUnknown* tied = table ? table->GetTiedObject() : nullptr;
  // A table of another class, or an object that is no design table, gives null here and is
  // answered with 0.
  auto* known = dynamic_cast<QAXFepDesignTable*>(tied);
  return known ? known->IsDTFileModifiedSinceVelmoraSave() : 0;
}

QAXUnicodeString QAXFepDesignTable::GetSourcePath() {
  Sync();
  return _sheet ? _sheet->GetSource().GetSourceFilePath() : QAXUnicodeString();
}

int QAXFepDesignTable::GetSheetCode() {
  Sync();
  return _sheet ? _sheet->GetSource().GetSheetCode() : 0;
}

Sheet* QAXFepDesignTable::UsableSheet(bool iRefresh) {
  if (!_sheet || IsNull())
    return nullptr;
  SheetSource& source = _sheet->GetSource();
  // With iRefresh the source is asked through GetSheet, otherwise for the sheet it currently has.
  // The reason is tested afterwards because the request may change it.
  Sheet* sheet = iRefresh ? source.GetSheet() : source.GetCurrentSheet();
  return sheet && source.GetReason().IsEmpty() ? sheet : nullptr;
}

QAXIFepSheet* QAXFepDesignTable::GetSheet() {
  Sync();
  if (!UsableSheet(true))
    return nullptr;
  _sheet->AddRef();
  return _sheet;
}

const QAXListValQAXUnicodeString* QAXFepDesignTable::GetColumnNames() {
  Sync();
  const Sheet* sheet = UsableSheet(false);
  if (!sheet)
    return nullptr;
  const unsigned read = _sheet->GetSource().GetReadCount();
  // The names are copied again only after another read. The returned list belongs to the table,
  // and a later call may refill it.
  if (_namesRead != read) {
    _names.RemoveAll();
    for (const QAXUnicodeString& name : sheet->GetColumnNames())
      _names.Append(name);
    _namesRead = read;
  }
  return &_names;
}

QAXUnicodeString QAXFepDesignTable::GetCell(int iRow, int iColumn) {
  Sync();
  const Sheet* sheet = UsableSheet(false);
  return sheet ? sheet->GetCell(iRow, iColumn) : QAXUnicodeString();
}

QAXIFepParm* QAXFepDesignTable::GetAssociatedParameter(int iColumn) {
  Sync();
  auto it = _associated.find(iColumn);
  if (it == _associated.end())
    return nullptr;
  QAXIFepParm* parm = it->second;
  parm->AddRef();
  return parm;
}

QAXIFepType* QAXFepDesignTable::GetColumnType(int iColumn) {
  Sync();
  // An associated parameter decides the column's type; the type found from the sheet is used only
  // without one.
  if (QAXIFepParm* parm = GetAssociatedParameter(iColumn)) {
    QAXIFepType* type = parm->GetType();
    parm->Release();
    return type;
  }
  const Sheet* sheet = UsableSheet(false);
  const std::optional<Type> type = sheet ? sheet->GetColumnType(iColumn) : std::nullopt;
  QAXIFepType* object = type ? TypeObjects::For(*type) : nullptr;
  // For gives its object without a reference, so one is added to match the path above, where the
  // caller receives the reference from GetType.
  if (object)
    object->AddRef();
  return object;
}

HRESULT QAXFepDesignTable::AssociateColumn(int iColumn, QAXIFepParm* iParm) {
  Sync();
  const bool check = !TypeCheckingDisabled();
  // Cleared before any check can fail, so a refused association uses up the exemption too.
  TypeCheckingDisabled() = false;
  const Sheet* sheet = UsableSheet(false);
  if (!sheet || iColumn < 1 || iColumn > sheet->GetColumnCount())
    return E_FAIL;
  if (!iParm) {
    // A null parameter removes the association. Removing one that does not exist also succeeds,
    // but without a notification.
    if (_associated.erase(iColumn))
      AssociationsChanged();
    return S_OK;
  }
  Type type;
  if (!ParameterType(iParm, type))
    return E_FAIL;
  // All cells below row 1 must read as the parameter's type before the map changes: with 4 rows,
  // rows 2 to 4 are tried, and one bad cell leaves the earlier association in place.
  if (check)
    for (int row = 2; row <= sheet->GetRowCount(); ++row) {
      Value read;
      if (!ValueText::Read(type, sheet->GetCell(row, iColumn), read))
        return E_FAIL;
    }
  _associated[iColumn] = iParm;
  AssociationsChanged();
  return S_OK;
}

int QAXFepDesignTable::GetCurrentConfiguration() {
  Sync();
  return _configuration;
}

HRESULT QAXFepDesignTable::SetCurrentConfiguration(int iConfiguration) {
  Sync();
  const Sheet* sheet = UsableSheet(true);
  // A sheet of 5 rows has configurations 1 to 4, and configuration 3 is read from row 4.
  if (!sheet || iConfiguration < 1 || iConfiguration > sheet->GetRowCount() - 1)
    return E_FAIL;
  // The alias serves only the error texts; without one the name is left empty.
  QAXIAlias_var alias(GetImpl());
  const QAXUnicodeString name = alias ? alias->GetAlias() : QAXUnicodeString();
  const int row = iConfiguration + 1;
  for (const auto& [column, parm] : _associated) {
    const QAXUnicodeString& cell = sheet->GetCell(row, column);
    // A cell that does not fit is recorded and the other columns still get their values, so S_OK
    // does not mean that every parameter was set.
    if (FAILED(parm->Valuate(cell)))
      RecordError(QAXUnicodeString("design table \"") + name + QAXUnicodeString("\": cell \"") +
                  cell + QAXUnicodeString("\" of row ") + NumberText::FormatInteger(row) +
                  QAXUnicodeString(", column ") + NumberText::FormatInteger(column) +
                  QAXUnicodeString(" does not valuate parameter \"") + parm->GetName() +
                  QAXUnicodeString("\""));
  }
  // Choosing the current configuration again still valuates the parameters, which brings in
  // changed cells; only the notification is skipped.
  if (_configuration != iConfiguration) {
    _configuration = iConfiguration;
    ConfigurationChanged();
  }
  return S_OK;
}

QAXFep::Boolean QAXFepDesignTable::ReloadSheet(QAXFep::Boolean iForce, void*) {
  Sync();
  if (!_sheet || IsNull())
    return QAXFep::False;
  return _sheet->GetSource().Reload(iForce != QAXFep::False) ? QAXFep::True : QAXFep::False;
}

void QAXFepDesignTable::RecordError(const QAXUnicodeString& iText) {
  if (QAXLifErrorManager* manager = QAXLifErrorManager::Instance())
    manager->AddError("QAXLifDesignTableError", 2, iText);
}

void QAXFepDesignTable::GetInputs(QAXListValQAXBaseUnknown_var& oInputs) {
  Sync();
  // Adds one entry for each associated column, so a parameter tied to two columns appears twice.
  for (const auto& [column, parm] : _associated)
    oInputs.Append(QAXBaseUnknown_var(static_cast<QAXIFepParm*>(parm)));
}

QAXUnicodeString QAXFepDesignTable::GetBody() {
  return GetSourcePath();
}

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

void QAXFepDesignTable::Clear() {
  Sync();
  _associated.clear();
  // The source is dropped only when the setting is exactly 1. The sheet object itself stays with
  // the table until SetSheet or the destructor releases it.
  if (QAXFepSheet::GetForceMemoryCleanAtRemove() == 1 && _sheet)
    _sheet->GetSource().Drop();
}
