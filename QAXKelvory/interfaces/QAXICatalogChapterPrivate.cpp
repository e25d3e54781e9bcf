/*
 * Defines the private chapter interface's own identifier; its base is QAXBaseUnknown, not the
 * public QAXICatalogChapter.
 */
#include "QAXICatalogChapterPrivate.h"

#include "QAXKelvoryRegistration.h"

// {9A9900D4-41BD-11D4-8587-0000863342BE}
const IID IID_QAXICatalogChapterPrivate = {
    0x9A9900D4, 0x41BD, 0x11D4, {0x85, 0x87, 0x00, 0x00, 0x86, 0x33, 0x42, 0xBE}};

QAXKelvoryInterface(QAXICatalogChapterPrivate, QAXBaseUnknown);
