// A document design table: a feature of start-up "QAXDesignTable" of "Literals.feat"
// ("SourcePath", "SheetCode", "Configuration", "AssocColumns", "AssocParameters") whose
// QAXIDesignTable is this BOA extension (with QAXIFepRelation and QAXIExternalSourceControl
// through TIE adapters; its QAXIAlias, QAXISpecObject and QAXILinkableObject are its feature's).
// The file is read on first use; associations and the configuration are written back at every
// change.
#pragma once

#include <ctime>

#include "QAXFepDesignTable.h"

class QAXFepDesignTableExt final : public QAXFepDesignTable {
  QAXDeclareClass;

public:
  QAXFepDesignTableExt();

  // A new design-table feature in the container; one reference for the caller. Null, with the
  // reason as the last error, when the file gives no usable sheet.
  static QAXIDesignTable* Create(QAXBaseUnknown* iContainer, const QAXUnicodeString& iName,
                                 const QAXUnicodeString& iSourcePath, int iSheetCode);

  // 1 when the source file was modified after the last save of the table's document (else after
  // the table was first used in this session, which follows its document's load).
  int IsDTFileModifiedSinceVelmoraSave() override;

protected:
  void Load() override;
  void AssociationsChanged() override;
  void ConfigurationChanged() override;

private:
  ~QAXFepDesignTableExt() override;

  std::time_t _loadedAt = 0;
};
