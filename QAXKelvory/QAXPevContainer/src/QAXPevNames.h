// The names of the persistent model: start-up names of the catalog features, attribute names,
// design-table column names and link roles. Built when the library loads, destroyed when it
// unloads; exported for the other libraries of the host.
#pragma once

#include "QAXKelvoryExport.h"
#include "QAXUnicodeString.h"

// These objects are built at run time, and C++ leaves the order between source files open: a
// static initialiser in another file of this library may run before them and must not read them.
// The registration macros in the chapter sources spell "QAXCatalogChapter" as a literal, so a
// changed text here would not reach them.
ExportedByQAXKelvory extern const QAXUnicodeString strPevCatalogChapter; // "QAXCatalogChapter"
ExportedByQAXKelvory extern const QAXUnicodeString
    strPevCatalogDescription;                                         // "QAXCatalogDescription"
// The text itself starts with "Pev" here, unlike the "QAX" texts around it. The same holds for
// strPevChapterBrowser, strPevDescLink, strPevListKeyword, strPevProductLink and strPevQuery.
ExportedByQAXKelvory extern const QAXUnicodeString strPevCatalogLink; // "PevCatalogLink"
ExportedByQAXKelvory extern const QAXUnicodeString
    strPevCatalogLinkObject; // "QAXCatalogLinkObject"
ExportedByQAXKelvory extern const QAXUnicodeString
    strPevCatalogPersistentQuery; // "QAXCatalogPersistentQuery"
ExportedByQAXKelvory extern const QAXUnicodeString strPevCatalogProduct;    // "QAXCatalogProduct"
ExportedByQAXKelvory extern const QAXUnicodeString strPevCatalogValue;      // "QAXCatalogValue"
ExportedByQAXKelvory extern const QAXUnicodeString strPevChapterBrowser;    // "PevChapterBrowser"
// Distinct from strPevQuery, whose text is "PevQuery"; the two variables differ by three letters
// and are easily swapped.
ExportedByQAXKelvory extern const QAXUnicodeString strPevFepQuery;          // "FepQuery"
ExportedByQAXKelvory extern const QAXUnicodeString strPevComponentKind;     // "ComponentKind"
ExportedByQAXKelvory extern const QAXUnicodeString strPevComponents;        // "Components"
// Not the same text as strPevListDefaultValues, which holds "ListDefaultValues".
ExportedByQAXKelvory extern const QAXUnicodeString strPevDefaultValues;     // "DefaultValues"
ExportedByQAXKelvory extern const QAXUnicodeString strPevDescLink;          // "PevDescLink"
ExportedByQAXKelvory extern const QAXUnicodeString strPevDescriptions;      // "Descriptions"
ExportedByQAXKelvory extern const QAXUnicodeString strPevDictionaryType;    // "DictionaryType"
ExportedByQAXKelvory extern const QAXUnicodeString strPevExternalObject;    // "ExternalObject"
ExportedByQAXKelvory extern const QAXUnicodeString strPevIconName;          // "IconName"
ExportedByQAXKelvory extern const QAXUnicodeString strPevImgData;           // "ImgData"
ExportedByQAXKelvory extern const QAXUnicodeString strPevItIsAChapter;      // "ItIsAChapter"
ExportedByQAXKelvory extern const QAXUnicodeString strPevKeywordRef;        // "KeywordRef"
// Three close texts must be kept apart: "Keywords" here, "KeywordsValues" in strPevKeywordsValues
// and "PevListKeyword" in strPevListKeyword.
ExportedByQAXKelvory extern const QAXUnicodeString strPevKeywords;          // "Keywords"
ExportedByQAXKelvory extern const QAXUnicodeString strPevKeywordsValues;    // "KeywordsValues"
ExportedByQAXKelvory extern const QAXUnicodeString strPevListDefaultValues; // "ListDefaultValues"
ExportedByQAXKelvory extern const QAXUnicodeString strPevListKeyword;       // "PevListKeyword"
ExportedByQAXKelvory extern const QAXUnicodeString strPevLocalStamp;        // "LocalStamp"
// QAXCatalogChapterAndDescAlias::SetAlias looks this attribute up by its UTF-8 form and writes it
// only when its kind is string.
ExportedByQAXKelvory extern const QAXUnicodeString strPevName;              // "Name"
ExportedByQAXKelvory extern const QAXUnicodeString strPevObjectFilter;      // "ObjectFilter"
ExportedByQAXKelvory extern const QAXUnicodeString strPevPartName;          // "PartName"
ExportedByQAXKelvory extern const QAXUnicodeString strPevPartNumber;        // "PartNumber"
// The text cannot be derived from the variable: it is singular and ends in "RUV7". Use the
// variable rather than spelling the text by hand.
ExportedByQAXKelvory extern const QAXUnicodeString strPevPersistentQueries; // "PersistentQueryRUV7"
ExportedByQAXKelvory extern const QAXUnicodeString strPevPreview;           // "Preview"
ExportedByQAXKelvory extern const QAXUnicodeString strPevProductLink;       // "PevProductLink"
ExportedByQAXKelvory extern const QAXUnicodeString strPevQuery;             // "PevQuery"
// This text has an underscore after "QAXCatalog", which the other "QAXCatalog" texts of this list
// do not have.
ExportedByQAXKelvory extern const QAXUnicodeString
    strPevResolveDescription; // "QAXCatalog_ResolveDescription"
// The text contains a space and a lower-case "n", so it is not a valid identifier and differs from
// the variable's spelling.
ExportedByQAXKelvory extern const QAXUnicodeString strPevSequenceNumber;   // "Sequence number"
ExportedByQAXKelvory extern const QAXUnicodeString strPevSubType;          // "SubType"
// One name for each of three value types: double, integer and string. The list has no counterpart
// for Boolean values.
ExportedByQAXKelvory extern const QAXUnicodeString strPevValueDouble;      // "ValueDouble"
ExportedByQAXKelvory extern const QAXUnicodeString strPevValueInteger;     // "ValueInteger"
ExportedByQAXKelvory extern const QAXUnicodeString strPevValueString;      // "ValueString"
ExportedByQAXKelvory extern const QAXUnicodeString strPevVersion;          // "Version"
// This variable and the next two keep a lower-case letter after "strPev", just as their texts
// begin with one.
ExportedByQAXKelvory extern const QAXUnicodeString strPevkindIsEndChapter; // "kindIsEndChapter"
ExportedByQAXKelvory extern const QAXUnicodeString strPevlinkWithDT;       // "linkWithDT"
ExportedByQAXKelvory extern const QAXUnicodeString
    strPevnumberOfDescriptions;                                            // "numberOfDescriptions"
// From here on the variables lack the "Pev" part. They sit at global scope like the rest, so
// another header that declares one of these short names with a different type would clash.
ExportedByQAXKelvory extern const QAXUnicodeString strLinkSupportDocument; // "LinkSupportDocument"
ExportedByQAXKelvory extern const QAXUnicodeString strListOfUUID;          // "ListOfUUID"
// The variable is singular but its text is plural, whereas strLinkSupportDocument is singular in
// both.
ExportedByQAXKelvory extern const QAXUnicodeString
    strPreviewSupportDocument;                                        // "PreviewSupportDocuments"
ExportedByQAXKelvory extern const QAXUnicodeString strResolutionMode; // "ResolutionMode"
ExportedByQAXKelvory extern const QAXUnicodeString
    strSyncResolvedOnlyOnDT;                                             // "SyncResolvedOnlyOnDT"
ExportedByQAXKelvory extern const QAXUnicodeString strUserInfoComment;   // "UserInfoComment"
ExportedByQAXKelvory extern const QAXUnicodeString strUserInfoNameOfURL; // "UserInfoNameOfURL"
ExportedByQAXKelvory extern const QAXUnicodeString strUserInfoURL;       // "UserInfoURL"
// The text keeps its underscore and a lower-case "s": "V_status", not "VStatus".
ExportedByQAXKelvory extern const QAXUnicodeString strVStatus;           // "V_status"
