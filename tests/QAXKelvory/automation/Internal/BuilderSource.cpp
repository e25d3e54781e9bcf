// The catalog builder has no exported name: its sources, and the interface identifiers they ask
// for, are built into this program, which never loads the library.
#include "../../../../QAXKelvory/automation/src/QAXCatalogBatchBuilder.cpp"
#include "../../../../QAXKelvory/automation/src/QAXCatalogBatchBuilderChapter.cpp"
#include "../../../../QAXKelvory/automation/src/QAXCatalogBatchBuilderLinks.cpp"
#include "../../../../QAXKelvory/automation/src/QAXCatalogBatchBuilderRow.cpp"
#include "../../../../QAXKelvory/automation/src/QAXCatalogBuildPaths.cpp"
#include "../../../../QAXKelvory/automation/src/QAXCatalogBuildReport.cpp"
#include "../../../../QAXKelvory/automation/src/QAXPevAUTOTrace.cpp"
#include "../../../../QAXKelvory/automation/src/QAXPevDescriptionLines.cpp"
#include "../../../../QAXKelvory/automation/src/QAXPevDescriptionReader.cpp"
#include "../../../../QAXKelvory/automation/src/QAXPevDescriptionValues.cpp"
#include "../../../../QAXKelvory/interfaces/QAXICatalogChapter.cpp"
#include "../../../../QAXKelvory/interfaces/QAXICatalogChapterFactory.cpp"
#include "../../../../QAXKelvory/interfaces/QAXICatalogDescription.cpp"
#include "../../../../QAXKelvory/interfaces/QAXICatalogKeyword.cpp"

const QAXString& QAXCatalogBuildMessages() {
  static const QAXString name("QAXCatalogBatchBuilder_msg");
  return name;
}

void QAXKelvoryMarker() {}
