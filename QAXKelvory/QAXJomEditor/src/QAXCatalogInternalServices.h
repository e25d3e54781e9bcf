// Services of the catalog editor that the model calls.
//
// GetSubChapter: the chapter that a description leads to, with one reference for the caller in
// oChapter (null first). E_FAIL when the description is null, leads to no sub-chapter or its
// chapter cannot be found.
#pragma once

#include "QAXKelvoryExport.h"
#include "QAXSysTypes.h"

class QAXICatalogChapter;
class QAXICatalogDescription;

ExportedByQAXKelvory HRESULT GetSubChapter(QAXICatalogDescription* iDescription,
                                           QAXICatalogChapter*& oChapter);
