// Registration block of the model module. Its steps run in this order when the library loads and
// are undone in reverse order when it unloads:
//   the trace QAXCATALOGTrace;
//   the rows of the registration table, in its order, with after the row of QAXCatalogMigration
//   the two message-catalog names, and after the row of QAXCatalogRootExt the scratch texts and
//   the 52 names of the persistent model (before the row of QAXECatalogServices).
// Each class adds its row at its place in the table when it is written (QAXKelvoryRow).
#include "QAXCATALOGTrace.h"
#include "QAXCatalogAddLibrary.h"
#include "QAXCatalogAddLibraryExt.h"
#include "QAXCatalogChapterAndDescAlias.h"
#include "QAXCatalogChapterBuildExt.h"
#include "QAXCatalogChapterExt.h"
#include "QAXCatalogChapterExtForExpr.h"
#include "QAXCatalogChapterPrivateExt.h"
#include "QAXCatalogChapterReorderDescriptionExt.h"
#include "QAXCatalogChapterReorderKeywordExt.h"
#include "QAXCatalogDescriptionExt.h"
#include "QAXCatalogDescriptionPrivateExt.h"
#include "QAXCatalogFamily.h"
#include "QAXCatalogKWFactoryExt.h"
#include "QAXCatalogKeywordExt.h"
#include "QAXCatalogLink.h"
#include "QAXCatalogMigration.h"
#include "QAXCatalogNavigateDescriptionChap.h"
#include "QAXCatalogNavigateDescriptionDesc.h"
#include "QAXCatalogNavigateKeywordChap.h"
#include "QAXCatalogNavigateKeywordKwd.h"
#include "QAXCatalogPersistentQueryExt.h"
#include "QAXCatalogQueryExt.h"
#include "QAXICatalogNewFromDocument.h"
#include "QAXICatalogResolveEnable.h"
#include "QAXICatalogResolvedDocument.h"
#include "QAXCatalogQueryResult.h"
#include "QAXTRZInstantiation.h"
#include "QAXCatalogQueryResultExt.h"
#include "QAXCatalogRootExt.h"
#include "QAXECatalogServices.h"
#include "QAXIAddLibrary.h"
#include "QAXIAlias.h"
#include "QAXIAllowUserInfo.h"
#include "QAXIAttributesDescription.h"
#include "QAXIBuild.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogDescriptionPrivate.h"
#include "QAXICatalogFamily.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterPrivate.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXICatalogKeyword.h"
#include "QAXICatalogKeywordFactory.h"
#include "QAXICatalogLink.h"
#include "QAXICatalogMigration.h"
#include "QAXICatalogPersistentQuery.h"
#include "QAXICatalogQuery.h"
#include "QAXICatalogQueryResult.h"
#include "QAXICatalogServices.h"
#include "QAXICreateInstance.h"
#include "QAXIInstance.h"
#include "QAXIInstanceAttributes.h"
#include "QAXINavigateDescription.h"
#include "QAXINavigateKeyword.h"
#include "QAXINavigateObjectMove.h"
#include "QAXIReorderDescription.h"
#include "QAXIReorderKeyword.h"
#include "QAXKelvoryRegistration.h"
#include "QAXPevModuleTexts.h"
#include "QAXPevNames.h"

// Has no effect when called. A reference to its name from elsewhere makes a linker take this
// object file out of a static archive, and with it the registrations below.
void QAXKelvoryMarker() {}

// C++ initialises the objects of one source file in the order of their definitions and destroys
// them in reverse. Being defined first, the trace exists before the first row runs and outlives
// the last one. Moving a definition in this file therefore changes the load order.
QAXTrace QAXCATALOGTrace("CATALOGTrace", "Traces for document CatalogDocument", 0, "STDERR", 1024);

// The host finds this library for the CSV export before it is loaded (the by-name index).
QAXKelvoryByName(catalog_csv, "catalog_csv", "QAXIExportTypeManager");

// The last argument has to agree with how the class implements the interface:
// QAXCatalogChapterExt, for example, derives from QAXICatalogChapter and uses QAXImplementBOA, so
// its row says BOA.
QAXKelvoryRow(QAXCatalogAddLibrary, QAXIAddLibrary, TIE);
QAXKelvoryRow(QAXCatalogAddLibraryExt, QAXICreateInstance, TIE);
// These two lines attach the alias class to the description and persistent query types as well.
// Their texts must equal strPevCatalogDescription and strPevCatalogPersistentQuery below.
QAXKelvoryAlsoExtends(QAXCatalogChapterAndDescAlias, "QAXCatalogDescription");
QAXKelvoryAlsoExtends(QAXCatalogChapterAndDescAlias, "QAXCatalogPersistentQuery");
QAXKelvoryRow(QAXCatalogChapterAndDescAlias, QAXIAlias, BOA);
QAXKelvoryRow(QAXCatalogChapterBuildExt, QAXIBuild, BOA);
QAXKelvoryRow(QAXCatalogChapterExt, QAXICatalogChapter, BOA);
// The class answers four interfaces and has one row for each; a further interface on it would need
// a row of its own.
QAXKelvoryRow(QAXCatalogChapterExtForExpr, QAXIAllowUserInfo, TIE);
QAXKelvoryRow(QAXCatalogChapterExtForExpr, QAXIAttributesDescription, TIE);
QAXKelvoryRow(QAXCatalogChapterExtForExpr, QAXIInstanceAttributes, TIE);
QAXKelvoryRow(QAXCatalogChapterExtForExpr, QAXIInstance, TIE);
QAXKelvoryRow(QAXCatalogChapterPrivateExt, QAXICatalogChapterPrivate, BOA);
QAXKelvoryRow(QAXCatalogChapterReorderDescriptionExt, QAXINavigateObjectMove, TIE);
QAXKelvoryRow(QAXCatalogChapterReorderDescriptionExt, QAXIReorderDescription, TIE);
QAXKelvoryRow(QAXCatalogChapterReorderKeywordExt, QAXIReorderKeyword, BOA);
QAXKelvoryRow(QAXCatalogDescriptionExt, QAXICatalogDescription, BOA);
QAXKelvoryRow(QAXCatalogDescriptionPrivateExt, QAXICatalogDescriptionPrivate, BOA);
// The one conditional row of the table: it hands over the address of QAXCatalogFamilyPreCond,
// while the other rows carry no condition.
QAXKelvoryRowIf(QAXCatalogFamily, QAXICatalogFamily, TIE, &QAXCatalogFamilyPreCond);
QAXKelvoryRow(QAXCatalogKWFactoryExt, QAXICatalogKeywordFactory, BOA);
QAXKelvoryRow(QAXCatalogKeywordExt, QAXICatalogKeyword, BOA);
QAXKelvoryRow(QAXCatalogLink, QAXICatalogLink, TIE);
QAXKelvoryRow(QAXCatalogMigration, QAXICatalogMigration, BOA);

// In C++ a const object at namespace scope is local to its source file unless an earlier
// declaration makes it extern. Where another file uses one of these texts, the header declaring it
// must stay included above, or that file no longer links.
const QAXString QAXCatalogBatchBuilderMsg("QAXCatalogBatchBuilder_msg");
const QAXString QAXCatalogEditorMsg("QAXCatalogEditor_msg");

QAXKelvoryRow(QAXCatalogNavigateDescriptionChap, QAXINavigateDescription, BOA);
QAXKelvoryRow(QAXCatalogNavigateDescriptionDesc, QAXINavigateDescription, BOA);
QAXKelvoryRow(QAXCatalogNavigateKeywordChap, QAXINavigateKeyword, BOA);
QAXKelvoryRow(QAXCatalogNavigateKeywordKwd, QAXINavigateKeyword, BOA);
QAXKelvoryRow(QAXCatalogPersistentQueryExt, QAXICatalogPersistentQuery, BOA);
QAXKelvoryRow(QAXCatalogQueryExt, QAXICatalogQuery, BOA);
QAXKelvoryRow(QAXCatalogQueryResult, QAXICatalogQueryResult, TIE);
// QAXICatalogChapter is implemented here as well as by QAXCatalogChapterExt, so code holding a
// chapter pointer must not assume that a QAXCatalogChapterExt stands behind it.
QAXKelvoryRow(QAXCatalogQueryResultExt, QAXICatalogChapter, TIE);
QAXKelvoryRow(QAXCatalogQueryResultExt, QAXICatalogQuery, TIE);
QAXKelvoryRow(QAXCatalogRootExt, QAXICatalogChapterFactory, TIE);

// The order of initialisation is fixed within this file but not between source files, so a static
// initialiser elsewhere must not rely on these texts being built already.
const QAXUnicodeString QAXPevDotText(".");
const QAXUnicodeString QAXPevEmptyText;

// The 52 names of the persistent model, in the order of the model's table.
const QAXUnicodeString strPevCatalogChapter("QAXCatalogChapter");
// The text is what the persistent model knows, the variable name is just for the code. Changing a
// text means that data stored under the old name is no longer found, while renaming a variable
// leaves documents alone.
const QAXUnicodeString strPevCatalogDescription("QAXCatalogDescription");
// Here the text starts with "Pev", while its neighbours start with "QAX", so a text cannot be
// derived from its variable name.
const QAXUnicodeString strPevCatalogLink("PevCatalogLink");
const QAXUnicodeString strPevCatalogLinkObject("QAXCatalogLinkObject");
const QAXUnicodeString strPevCatalogPersistentQuery("QAXCatalogPersistentQuery");
const QAXUnicodeString strPevCatalogProduct("QAXCatalogProduct");
// Type of the features that hold keyword values from version 7 on. A catalog of version 6 fails
// the test 6 >= 7 in HasValueFeatures and keeps each value as an attribute named after its
// keyword.
const QAXUnicodeString strPevCatalogValue("QAXCatalogValue");
const QAXUnicodeString strPevChapterBrowser("PevChapterBrowser");
const QAXUnicodeString strPevFepQuery("FepQuery");
const QAXUnicodeString strPevComponentKind("ComponentKind");
const QAXUnicodeString strPevComponents("Components");
const QAXUnicodeString strPevDefaultValues("DefaultValues");
const QAXUnicodeString strPevDescLink("PevDescLink");
const QAXUnicodeString strPevDescriptions("Descriptions");
const QAXUnicodeString strPevDictionaryType("DictionaryType");
// The attribute whose link name QAXCatalogProtectedServices reads and writes; a description
// without it makes both operations answer E_FAIL.
const QAXUnicodeString strPevExternalObject("ExternalObject");
const QAXUnicodeString strPevIconName("IconName");
const QAXUnicodeString strPevImgData("ImgData");
const QAXUnicodeString strPevItIsAChapter("ItIsAChapter");
const QAXUnicodeString strPevKeywordRef("KeywordRef");
// The list that QAXCatalogChapterExt copies and indexes; "PevListKeyword" below is a different
// name and cannot stand in for it.
const QAXUnicodeString strPevKeywords("Keywords");
const QAXUnicodeString strPevKeywordsValues("KeywordsValues");
const QAXUnicodeString strPevListDefaultValues("ListDefaultValues");
const QAXUnicodeString strPevListKeyword("PevListKeyword");
const QAXUnicodeString strPevLocalStamp("LocalStamp");
const QAXUnicodeString strPevName("Name");
const QAXUnicodeString strPevObjectFilter("ObjectFilter");
const QAXUnicodeString strPevPartName("PartName");
const QAXUnicodeString strPevPartNumber("PartNumber");
// The text differs from the variable name: it is singular and ends in "RUV7".
const QAXUnicodeString strPevPersistentQueries("PersistentQueryRUV7");
const QAXUnicodeString strPevPreview("Preview");
const QAXUnicodeString strPevProductLink("PevProductLink");
const QAXUnicodeString strPevQuery("PevQuery");
const QAXUnicodeString strPevResolveDescription("QAXCatalog_ResolveDescription");
// Contains a space and a small "n", and both belong to the name.
const QAXUnicodeString strPevSequenceNumber("Sequence number");
const QAXUnicodeString strPevSubType("SubType");
const QAXUnicodeString strPevValueDouble("ValueDouble");
const QAXUnicodeString strPevValueInteger("ValueInteger");
const QAXUnicodeString strPevValueString("ValueString");
// The integer that decides where keyword values are stored; catalogs without it count as version
// 5.
const QAXUnicodeString strPevVersion("Version");
const QAXUnicodeString strPevkindIsEndChapter("kindIsEndChapter");
const QAXUnicodeString strPevlinkWithDT("linkWithDT");
const QAXUnicodeString strPevnumberOfDescriptions("numberOfDescriptions");
const QAXUnicodeString strLinkSupportDocument("LinkSupportDocument");
const QAXUnicodeString strListOfUUID("ListOfUUID");
// The text is plural although the variable is singular.
const QAXUnicodeString strPreviewSupportDocument("PreviewSupportDocuments");
const QAXUnicodeString strResolutionMode("ResolutionMode");
const QAXUnicodeString strSyncResolvedOnlyOnDT("SyncResolvedOnlyOnDT");
const QAXUnicodeString strUserInfoComment("UserInfoComment");
const QAXUnicodeString strUserInfoNameOfURL("UserInfoNameOfURL");
const QAXUnicodeString strUserInfoURL("UserInfoURL");
const QAXUnicodeString strVStatus("V_status");

// Defined after the names, so they are built before this row is registered and still exist when it
// is undone at unload. Moving it above them would lose both guarantees.
QAXKelvoryRow(QAXECatalogServices, QAXICatalogServices, TIE);
// Item instantiation is a plain object of its own: its class is known by name, on "QAXNull".
QAXKelvoryAlsoExtends(QAXTRZInstantiation, "QAXTRZInstantiation");
