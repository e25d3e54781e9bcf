// Registration block of the interface module: the interfaces the library declares, in the order
// of its registration table.
#include "QAXICATALOGWorkshopWorkshopFactory.h"
#include "QAXICatalogChapterPrivate.h"
#include "QAXICatalogDescriptionPrivate.h"
#include "QAXICatalogEditorFactory.h"
#include "QAXICatalogKeywordFactory.h"
#include "QAXICatalogLinkFactory.h"
#include "QAXICatalogProduct.h"
#include "QAXICatalogVisu.h"
#include "QAXINavigateDescription.h"
#include "QAXINavigateKeyword.h"
#include "QAXIReorderDescription.h"
#include "QAXIReorderKeyword.h"
#include "QAXKelvoryRegistration.h"

// These lines give only interface names; the IID and base are stated elsewhere, as
// QAXICatalogProduct.cpp does for QAXICatalogProduct. QAXICatalogQuery and QAXICatalogLink, for
// example, use QAXKelvoryInterface in their own files and have no line here.
QAXKelvoryDeclaredInterface(QAXICATALOGWorkshopWorkshopFactory);
QAXKelvoryDeclaredInterface(QAXICatalogChapterPrivate);
QAXKelvoryDeclaredInterface(QAXICatalogDescriptionPrivate);
QAXKelvoryDeclaredInterface(QAXICatalogEditorFactory);
QAXKelvoryDeclaredInterface(QAXICatalogKeywordFactory);
QAXKelvoryDeclaredInterface(QAXICatalogLinkFactory);
QAXKelvoryDeclaredInterface(QAXICatalogProduct);
QAXKelvoryDeclaredInterface(QAXICatalogVisu);
// The two navigation interfaces have QAXINavigateObject as base, and the two reorder interfaces
// below have QAXINavigateObjectMove.
QAXKelvoryDeclaredInterface(QAXINavigateDescription);
QAXKelvoryDeclaredInterface(QAXINavigateKeyword);
QAXKelvoryDeclaredInterface(QAXIReorderDescription);
QAXKelvoryDeclaredInterface(QAXIReorderKeyword);
