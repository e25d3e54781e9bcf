// The class, its registration, its lifetime and the operations built elsewhere.
#include "QAXCatalogChapterExt.h"

#include "QAXKelvoryRegistration.h"

QAXKelvoryClass(QAXCatalogChapterExt, 2, QAXICatalogChapter, "QAXCatalogChapter");
QAXImplementBOA(QAXICatalogChapter, QAXCatalogChapterExt);

QAXCatalogChapterExt::QAXCatalogChapterExt() : _index(10) {}

QAXCatalogChapterExt::~QAXCatalogChapterExt() {
  ClearIndex();
}
