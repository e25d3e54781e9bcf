// Registration block of the document-integration module: its rows, in the order they are
// written, when the library loads; undone in reverse order when it unloads.
#include "QAXIBreak.h"
#include "QAXICatalogSynchronize.h"
#include "QAXISynchronize.h"
#include "QAXKelvoryRegistration.h"
#include "QAXPevDescriptionCatalogSynchro.h"
#include "QAXPevDescriptionSynchronizeExt.h"

QAXKelvoryRow(QAXPevDescriptionSynchronizeExt, QAXIBreak, TIE);
QAXKelvoryRow(QAXPevDescriptionSynchronizeExt, QAXISynchronize, TIE);
QAXKelvoryRow(QAXPevDescriptionCatalogSynchro, QAXICatalogSynchronize, BOA);
