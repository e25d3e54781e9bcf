/*
 * Backs a document's design table with the attributes of its feature. Create checks the file,
 * instantiates the feature and records path, sheet code and configuration; for a feature that
 * already exists, the first Sync runs Load, which rebuilds sheet, associations and configuration
 * from those attributes. Afterwards the change hooks write associations and configuration back.
 */
#include "QAXFepDesignTableExt.h"

#include <sys/stat.h>

#include "QAXDictionaryMacros.h"
#include "QAXDocument.h"
#include "QAXDocumentIntrospectionServices.h"
#include "QAXFepParmBase.h"
#include "QAXIDocId.h"
#include "QAXIExternalSourceControl.h"
#include "QAXIFepRelation.h"
#include "QAXKnowledgeDocumentParts.h"
#include "QAXKnowledgeFeatureRecord.h"
#include "QAXKnowledgeSheetReader.h"
#include "QAXOsmSUHandler.h"
#include "TIE_QAXIExternalSourceControl.h"
#include "TIE_QAXIFepRelation.h"

using namespace qax::knowledge;

QAXImplementClass(QAXFepDesignTableExt, QAXMetaClass::BOAExtension, QAXFepDesignTable,
                  "QAXDesignTable", "Knowledge");
QAXImplementBOA(QAXIDesignTable, QAXFepDesignTableExt);
QAXImplementTIE(QAXIFepRelation, QAXFepDesignTableExt, 7);
QAXImplementTIE(QAXIExternalSourceControl, QAXFepDesignTableExt, 7);
QAXDictionaryRow(QAXFepDesignTableExt, QAXIDesignTable, BOA, nullptr);
QAXDictionaryRow(QAXFepDesignTableExt, QAXIFepRelation, TIE, nullptr);
QAXDictionaryRow(QAXFepDesignTableExt, QAXIExternalSourceControl, TIE, nullptr);

QAXFepDesignTableExt::QAXFepDesignTableExt() {
  SetUnloaded();
}

QAXFepDesignTableExt::~QAXFepDesignTableExt() = default;

QAXIDesignTable* QAXFepDesignTableExt::Create(QAXBaseUnknown* iContainer,
                                              const QAXUnicodeString& iName,
                                              const QAXUnicodeString& iSourcePath, int iSheetCode) {
  // Read before anything is instantiated, so an unusable file leaves no feature in the container.
  QAXFepSheet* sheet = ReadSheet(iSourcePath, iSheetCode);
  if (!sheet)
    return nullptr;
  QAXOsmSUHandler handler("QAXDesignTable", "", "Literals.feat", 1);
  QAXISpecObject_var feature;
  if (FAILED(handler.Instanciate(feature, iContainer, iName)) || !feature) {
    sheet->Release();
    return nullptr;
  }
  FeatureRecord record(feature);
  record.SetString("SourcePath", iSourcePath);
  record.SetInteger("SheetCode", iSheetCode);
  record.SetInteger("Configuration", 0);
  QAXIDesignTable_var table(static_cast<QAXBaseUnknown*>(feature));
  auto* made = dynamic_cast<QAXFepDesignTableExt*>(static_cast<QAXIDesignTable*>(table));
  if (!made) {
    sheet->Release();
    return nullptr;
  }
  // Must precede any use of the table: the constructor left it unloaded, and the first Sync would
  // otherwise run Load and read the file a second time.
  made->MarkLoaded();
  made->_loadedAt = std::time(nullptr);
  made->SetSheet(sheet);
  // The smart pointer gives up its own reference on return; this one is the caller's.
  made->AddRef();
  return made;
}

void QAXFepDesignTableExt::Load() {
  _loadedAt = std::time(nullptr);
  FeatureRecord record(GetImpl());
  if (!record.IsValid())
    return;
  // Unlike ReadSheet, this keeps a sheet object even when the file is unusable, so the source path
  // stays known.
  SetSheet(QAXFepSheet::Create(record.GetString("SourcePath"), record.GetInteger("SheetCode")));
  const QAXListVal<int> columns = record.GetIntegers("AssocColumns");
  const std::vector<QAXISpecObject_var> parameters = record.GetFeatures("AssocParameters");
  // Columns count from 1, parameters from 0: with columns {2, 5}, i = 2 pairs column 5 with
  // parameters[1]. A parameter that no longer resolves is skipped without shifting the others.
  for (int i = 1; i <= columns.Size() && i <= (int)parameters.size(); ++i) {
    QAXIFepParm_var parm(static_cast<QAXBaseUnknown*>(parameters[i - 1]));
    if (parm)
      _associated[columns[i]] = parm;
  }
  _configuration = record.GetInteger("Configuration");
}

void QAXFepDesignTableExt::AssociationsChanged() {
  FeatureRecord record(GetImpl());
  QAXListVal<int> columns;
  std::vector<QAXISpecObject*> parameters;
  // Keeps a reference on each feature while the raw pointers in parameters are in use.
  std::vector<QAXISpecObject_var> held;
  for (const auto& [column, parm] : _associated) {
    QAXISpecObject_var feature(parm->GetImpl());
    if (!feature)
      continue; // a volatile parameter: associated for this session only
    columns.Append(column);
    held.push_back(feature);
    parameters.push_back(feature);
  }
  record.SetIntegers("AssocColumns", columns);
  record.SetFeatures("AssocParameters", parameters);
}

void QAXFepDesignTableExt::ConfigurationChanged() {
  FeatureRecord(GetImpl()).SetInteger("Configuration", _configuration);
}

int QAXFepDesignTableExt::IsDTFileModifiedSinceVelmoraSave() {
  // Load sets _loadedAt; without this, an unused table would compare the file with time 0.
  Sync();
  QAXDocument* document = DocumentParts::DocumentOf(GetImpl());
  if (!document)
    return 0;
  std::time_t reference = _loadedAt;
  QAXIDocId* id = nullptr;
  if (SUCCEEDED(document->GetDocId(id)) && id) {
    std::time_t saved = 0;
    if (SUCCEEDED(QAXDocumentIntrospectionServices::GetPropertyByKeyAstime_t(
            id, "Document.LastSaveTimeDueToAnApplicationModification", saved)))
      reference = saved;
    id->Release();
  }
  struct stat file;
  if (stat(SheetReader::NativePath(GetSourcePath()).c_str(), &file) != 0)
    return 0;
  // Strictly later: a file written in the same second as the save counts as unmodified.
  return file.st_mtime > reference ? 1 : 0;
}
