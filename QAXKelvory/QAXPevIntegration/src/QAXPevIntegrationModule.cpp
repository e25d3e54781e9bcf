// Registration block of the document-integration module: its rows, in the order they are
// written, when the library loads; undone in reverse order when it unloads.
#include "QAXCATALOGDocAliasExt.h"
#include "QAXIAlias.h"
#include "QAXIBreak.h"
#include "QAXICatalogNewFromDocument.h"
#include "QAXICatalogResolveEnable.h"
#include "QAXICatalogResolvedDocument.h"
#include "QAXICatalogSynchronize.h"
#include "QAXIExternalLink.h"
#include "QAXIExternalLinkType.h"
#include "QAXIExternalLinkValuate.h"
#include "QAXIDocAlias.h"
#include "QAXIDocRoots.h"
#include "QAXIExternalLinks.h"
#include "QAXILiteralsRoot.h"
#include "QAXIParmPublisher.h"
#include "QAXIParmValuator.h"
#include "QAXISynchronize.h"
#include "QAXKelvoryRegistration.h"
#include "QAXPevChapterExternalLinksExt.h"
#include "QAXPevChapterParmPublisher.h"
#include "QAXPevContainerExternalLinksExt.h"
#include "QAXPevDescPreviewExternalLink.h"
#include "QAXPevDescriptionCatalogSynchro.h"
#include "QAXPevDescriptionExternalLinkExt.h"
#include "QAXPevDescriptionSynchronizeExt.h"
#include "QAXPevDocRoots.h"
#include "QAXPevLiteralsRoot.h"
#include "QAXPevNewFromDocumentQAXPartTemporary.h"
#include "QAXPevQueryExternalLinkExt.h"
#include "QAXPevQuerySynchronizeExt.h"
#include "QAXPevResolvedDocumentQAXPartTemporary.h"
#include "QAXPevSupportDocumentExternalLink.h"

QAXKelvoryRow(QAXPevDescriptionExternalLinkExt, QAXIExternalLink, TIE);
QAXKelvoryRow(QAXPevDescriptionExternalLinkExt, QAXIExternalLinkType, TIE);
QAXKelvoryRow(QAXPevDescriptionExternalLinkExt, QAXIExternalLinkValuate, TIE);
QAXKelvoryRow(QAXPevDescriptionSynchronizeExt, QAXIBreak, TIE);
QAXKelvoryRow(QAXPevDescriptionSynchronizeExt, QAXISynchronize, TIE);
QAXKelvoryRow(QAXPevDescriptionCatalogSynchro, QAXICatalogSynchronize, BOA);
QAXKelvoryRow(QAXPevQueryExternalLinkExt, QAXIExternalLink, BOA);
QAXKelvoryRow(QAXPevQuerySynchronizeExt, QAXISynchronize, BOA);
QAXKelvoryRow(QAXPevChapterExternalLinksExt, QAXIExternalLinks, BOA);
QAXKelvoryRow(QAXPevContainerExternalLinksExt, QAXIExternalLinks, TIE);
// Objects of their own share the late type "QAXNull": each link class answers under its own name
// first, so that neither takes the other's requests.
QAXKelvoryAlsoExtends(QAXPevSupportDocumentExternalLink, "QAXPevSupportDocumentExternalLink");
QAXKelvoryRow(QAXPevSupportDocumentExternalLink, QAXIExternalLink, BOA);
QAXKelvoryRow(QAXPevSupportDocumentExternalLink, QAXIExternalLinkType, TIE);
QAXKelvoryRow(QAXPevSupportDocumentExternalLink, QAXIExternalLinkValuate, TIE);
QAXKelvoryAlsoExtends(QAXPevDescPreviewExternalLink, "QAXPevDescPreviewExternalLink");
QAXKelvoryRow(QAXPevDescPreviewExternalLink, QAXIExternalLink, BOA);
QAXKelvoryRow(QAXPevDescPreviewExternalLink, QAXIBreak, TIE);
QAXKelvoryRow(QAXPevDescPreviewExternalLink, QAXIExternalLinkType, TIE);
QAXKelvoryRow(QAXPevChapterParmPublisher, QAXIParmPublisher, TIE);
QAXKelvoryRow(QAXPevChapterParmPublisher, QAXIParmValuator, TIE);
QAXKelvoryRow(QAXPevDocRoots, QAXIAlias, TIE);
QAXKelvoryRow(QAXPevDocRoots, QAXIDocRoots, TIE);
QAXKelvoryRow(QAXPevLiteralsRoot, QAXILiteralsRoot, BOA);
// The document's type alias belongs with the editor's document extensions; it is entered here,
// with the other answers to the host's document protocols.
QAXKelvoryRow(QAXCATALOGDocAliasExt, QAXIDocAlias, BOA);
// The part document type's NewFrom and resolved-part extensions (of the family services).
QAXKelvoryRow(QAXPevNewFromDocumentQAXPartTemporary, QAXICatalogNewFromDocument, TIE);
QAXKelvoryRow(QAXPevNewFromDocumentQAXPartTemporary, QAXICatalogResolveEnable, TIE);
QAXKelvoryRow(QAXPevResolvedDocumentQAXPartTemporary, QAXICatalogResolvedDocument, TIE);
