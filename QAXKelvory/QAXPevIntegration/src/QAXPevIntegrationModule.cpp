// Registration block of the document-integration module: its rows, in the order they are
// written, when the library loads; undone in reverse order when it unloads.
#include "QAXIBreak.h"
#include "QAXICatalogSynchronize.h"
#include "QAXIExternalLink.h"
#include "QAXIExternalLinkType.h"
#include "QAXIExternalLinkValuate.h"
#include "QAXIExternalLinks.h"
#include "QAXISynchronize.h"
#include "QAXKelvoryRegistration.h"
#include "QAXPevContainerExternalLinksExt.h"
#include "QAXPevDescPreviewExternalLink.h"
#include "QAXPevDescriptionCatalogSynchro.h"
#include "QAXPevDescriptionExternalLinkExt.h"
#include "QAXPevDescriptionSynchronizeExt.h"
#include "QAXPevQueryExternalLinkExt.h"
#include "QAXPevQuerySynchronizeExt.h"

QAXKelvoryRow(QAXPevDescriptionExternalLinkExt, QAXIExternalLink, TIE);
QAXKelvoryRow(QAXPevDescriptionExternalLinkExt, QAXIExternalLinkType, TIE);
QAXKelvoryRow(QAXPevDescriptionExternalLinkExt, QAXIExternalLinkValuate, TIE);
QAXKelvoryRow(QAXPevDescriptionSynchronizeExt, QAXIBreak, TIE);
QAXKelvoryRow(QAXPevDescriptionSynchronizeExt, QAXISynchronize, TIE);
QAXKelvoryRow(QAXPevDescriptionCatalogSynchro, QAXICatalogSynchronize, BOA);
QAXKelvoryRow(QAXPevQueryExternalLinkExt, QAXIExternalLink, BOA);
QAXKelvoryRow(QAXPevQuerySynchronizeExt, QAXISynchronize, BOA);
QAXKelvoryRow(QAXPevContainerExternalLinksExt, QAXIExternalLinks, TIE);
QAXKelvoryRow(QAXPevDescPreviewExternalLink, QAXIExternalLink, BOA);
QAXKelvoryRow(QAXPevDescPreviewExternalLink, QAXIBreak, TIE);
QAXKelvoryRow(QAXPevDescPreviewExternalLink, QAXIExternalLinkType, TIE);
