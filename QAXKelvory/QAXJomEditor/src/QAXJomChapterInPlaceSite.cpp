/*
 * Registers the in-place site for "QAXCatalogChapter" and leaves all behaviour to the base class
 * QAXExtInPlaceSite.
 */
#include "QAXJomChapterInPlaceSite.h"

#include "TIE_QAXInPlaceSite.h"

QAXKelvoryClass(QAXJomChapterInPlaceSite, 2, QAXExtInPlaceSite, "QAXCatalogChapter");
QAXImplementTIE(QAXInPlaceSite, QAXJomChapterInPlaceSite, 7);

QAXJomChapterInPlaceSite::QAXJomChapterInPlaceSite() = default;

QAXJomChapterInPlaceSite::~QAXJomChapterInPlaceSite() = default;
