// Registration block of the editor module: the document's editor extension and edition, the
// catalog container's cut and paste, and the tree nodes.
#include "QAXCATALOGDocEditAndInitExt.h"
#include "QAXCATALOGDocEditorExt.h"
#include "QAXCatalogChapterNode.h"
#include "QAXCatalogContCCPImpl.h"
#include "QAXCatalogDescriptionCCPImpl.h"
#include "QAXCatalogNode.h"
#include "QAXCatalogQueryResultNode.h"
#include "QAXJomContainerGraphModify.h"
#include "QAXJomContainerNode.h"
#include "QAXINavigElement.h"
#include "QAXINavigModify.h"
#include "QAXKelvoryRegistration.h"
#include "QAXIDocumentEdit.h"
#include "TIE_QAXICutAndPastable.h"
#include "TIE_QAXIEditor.h"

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
