// Registration block of the editor module: the document's editor extension and edition, the
// catalog container's cut and paste, and the tree nodes.
#include "QAXCATALOGDocEditAndInitExt.h"
#include "QAXCATALOGDocEditorExt.h"
#include "QAXCatalogChapterNode.h"
#include "QAXCatalogContCCPImpl.h"
#include "QAXCatalogDescriptionCCPImpl.h"
#include "QAXCatalogNode.h"
#include "QAXCatalogQueryResultNode.h"
#include "QAXINavigElement.h"
#include "QAXINavigModify.h"
#include "QAXJomChapterContextualSubMenu.h"
#include "QAXJomChapterInPlaceSite.h"
#include "QAXJomChapterUIActivate.h"
#include "QAXJomContainerGraphModify.h"
#include "QAXJomContainerInPlaceSite.h"
#include "QAXJomContainerNode.h"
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
// The tree: children and labels of chapters, query results and the container.
QAXKelvoryRow(QAXCatalogChapterNode, QAXINavigateObject, BOA);
QAXKelvoryRow(QAXCatalogQueryResultNode, QAXINavigateObject, BOA);
QAXKelvoryRow(QAXJomContainerNode, QAXINavigateObject, BOA);
// Their look: chapters and query results, and the container.
[[maybe_unused]] static const QAXMetaClass* const QAXCatalogQueryResultNodeType =
    QAXDeclareLateType("QAXCatalogQueryResult_node");
QAXKelvoryAlsoExtends(QAXCatalogNode, "QAXCatalogQueryResult_node");
QAXKelvoryRow(QAXCatalogNode, QAXINavigElement, TIE);
QAXKelvoryRow(QAXCatalogNode, QAXINavigModify, TIE);
QAXKelvoryRow(QAXJomContainerGraphModify, QAXINavigElement, TIE);
QAXKelvoryRow(QAXJomContainerGraphModify, QAXINavigModify, TIE);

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
