// The locked scope of the operations that re-resolve or update family members for a user
// command: the current editor's transactions are locked and the platform frees a removed design
// table's sheet at once. Both are undone on every way out; the sheet setting goes back to what
// it was, so that a scope opened inside another leaves the outer one's setting in force.
#pragma once

#include "QAXDiaNoEngine.h"
#include "QAXFepSheet.h"
#include "QAXFrmEditor.h"

class QAXCatalogFamilyScope {
public:
  QAXCatalogFamilyScope() : _clean(QAXFepSheet::GetForceMemoryCleanAtRemove()) {
    QAXFrmEditor* editor = QAXFrmEditor::GetCurrentEditor();
    _engine = editor ? editor->GetNoEngine() : nullptr;
    if (_engine)
      _engine->LockTransactions(0);
    QAXFepSheet::ForceMemoryCleanAtRemove(1);
  }
  ~QAXCatalogFamilyScope() {
    if (_engine)
      _engine->UnlockTransactions();
    QAXFepSheet::ForceMemoryCleanAtRemove(_clean);
  }
  QAXCatalogFamilyScope(const QAXCatalogFamilyScope&) = delete;
  QAXCatalogFamilyScope& operator=(const QAXCatalogFamilyScope&) = delete;

private:
  QAXDiaNoEngine* _engine = nullptr;
  int _clean = 0;
};
