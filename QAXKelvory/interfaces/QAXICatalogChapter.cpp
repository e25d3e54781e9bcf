/*
 * Defines the identifier for chapters, query results included, and names QAXBaseUnknown as the
 * base.
 */
#include "QAXICatalogChapter.h"

#include "QAXKelvoryRegistration.h"

// {BE95C94C-09CC-49A2-840B-BAFA792F7ACA}
const IID IID_QAXICatalogChapter = {
    0xBE95C94C, 0x09CC, 0x49A2, {0x84, 0x0B, 0xBA, 0xFA, 0x79, 0x2F, 0x7A, 0xCA}};

QAXKelvoryInterface(QAXICatalogChapter, QAXBaseUnknown);
