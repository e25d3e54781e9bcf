// Registration block of the editor module: the document's editor extension and the catalog
// container's cut and paste.
#include "QAXCATALOGDocEditAndInitExt.h"
#include "QAXCATALOGDocEditorExt.h"
#include "QAXCatalogContCCPImpl.h"
#include "QAXCatalogDescriptionCCPImpl.h"
#include "QAXKelvoryRegistration.h"
#include "QAXIDocumentEdit.h"
#include "TIE_QAXICutAndPastable.h"
#include "TIE_QAXIEditor.h"

QAXKelvoryRow(QAXCATALOGDocEditorExt, QAXIEditor, TIE);
QAXKelvoryRow(QAXCatalogContCCPImpl, QAXICutAndPastable, TIE);
QAXKelvoryRow(QAXCatalogDescriptionCCPImpl, QAXICutAndPastable, BOA);
QAXKelvoryAlsoExtends(QAXCatalogDescriptionCCPImpl, "QAXCatalogValue");
QAXKelvoryRow(QAXCATALOGDocEditAndInitExt, QAXIDocumentEdit, TIE);
