// Registration block of the editor module: the document's editor extension and the catalog
// container's cut and paste.
#include "QAXCATALOGDocEditAndInitExt.h"
#include "QAXCATALOGDocEditorExt.h"
#include "QAXCatalogContCCPImpl.h"
#include "QAXCatalogDescriptionCCPImpl.h"
#include "QAXJomChapterContextualSubMenu.h"
#include "QAXJomChapterInPlaceSite.h"
#include "QAXJomChapterUIActivate.h"
#include "QAXJomContainerInPlaceSite.h"
#include "QAXJomContainerUIActivate.h"
#include "QAXJomDescContextualSubMenu.h"
#include "QAXKelvoryRegistration.h"
#include "QAXIDocumentEdit.h"
#include "TIE_QAXIContextualSubMenu.h"
#include "TIE_QAXICutAndPastable.h"
#include "TIE_QAXIEditor.h"
#include "TIE_QAXIUIActivate.h"
#include "TIE_QAXInPlaceSite.h"

QAXKelvoryRow(QAXCATALOGDocEditorExt, QAXIEditor, TIE);
QAXKelvoryRow(QAXCatalogContCCPImpl, QAXICutAndPastable, TIE);
QAXKelvoryRow(QAXCatalogDescriptionCCPImpl, QAXICutAndPastable, BOA);
QAXKelvoryAlsoExtends(QAXCatalogDescriptionCCPImpl, "QAXCatalogValue");
QAXKelvoryRow(QAXCATALOGDocEditAndInitExt, QAXIDocumentEdit, TIE);

// UI activation and in-place sites of chapters, query results and the catalog container. The
// query result's late type is its class, which may not be made yet: declared so that it can be
// named.
[[maybe_unused]] static const QAXMetaClass* const kQueryResultLateType =
    QAXDeclareLateType("QAXCatalogQueryResult");
QAXKelvoryAlsoExtends(QAXJomChapterInPlaceSite, "QAXCatalogQueryResult");
QAXKelvoryRow(QAXJomChapterInPlaceSite, QAXInPlaceSite, TIE);
QAXKelvoryAlsoExtends(QAXJomChapterUIActivate, "QAXCatalogQueryResult");
QAXKelvoryRow(QAXJomChapterUIActivate, QAXIUIActivate, TIE);
QAXKelvoryRow(QAXJomContainerInPlaceSite, QAXInPlaceSite, TIE);
QAXKelvoryRow(QAXJomContainerUIActivate, QAXIUIActivate, TIE);

// The contextual sub-menus of chapters and descriptions.
QAXKelvoryRow(QAXJomChapterContextualSubMenu, QAXIContextualSubMenu, TIE);
QAXKelvoryRow(QAXJomDescContextualSubMenu, QAXIContextualSubMenu, TIE);
