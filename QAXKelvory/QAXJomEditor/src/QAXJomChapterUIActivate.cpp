/*
 * Sets the inherited workshop and command names at construction, as they depend on nothing in the
 * chapter.
 */
#include "QAXJomChapterUIActivate.h"

#include "TIE_QAXIUIActivate.h"

QAXKelvoryClass(QAXJomChapterUIActivate, 2, QAXExtIUIActivate, "QAXCatalogChapter");
QAXImplementTIE(QAXIUIActivate, QAXJomChapterUIActivate, 7);

QAXJomChapterUIActivate::QAXJomChapterUIActivate() {
  _workshop = "CATALOGWorkshop";
  _defaultCommand = "SelectHeader";
}

QAXJomChapterUIActivate::~QAXJomChapterUIActivate() = default;
