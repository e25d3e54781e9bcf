// Free services of the catalog model shared by families, resolution and the automation object:
// link names of the product-data-management vault, a part-family chapter made from a design
// table, the design tables of a part, a part fetched from the vault, and the names, paths, saving
// and removal of resolved part documents. They hold no state; each call stands alone. Messages
// handed back in oMessage are texts of the catalog "QAXPevMsg"; nothing here shows them.
#pragma once

#include "QAXCatalogFamilyCodes.h"
#include "QAXKelvoryExport.h"
#include "QAXSysTypes.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"
#include "_SEQUENCE_octet.h"

class QAXDocument;
class QAXICatalogChapter;
class QAXICatalogDescription;
class QAXIDesignTable;
class QAXIDocId;
class QAXListValQAXBaseUnknown_var;
class QAXListValQAXICatalogDescription_var;

// Rewrites the link name of an object stored in the vault (storage tag "ORVNLR4" and a database
// part longer than 10 octets beginning with "<DBMS><rdb>") into a name the host resolves: in mode
// 0, unless QAXAL_ORVANE5 is set, the bound object's own link name; otherwise a generic name
// ("o", "", "GenericLocate") whose hint carries the identifier the "ORVANE5" environment finds.
// Any other name, and any step that finds nothing, leaves ioLinkName unchanged. Always S_OK.
HRESULT NormalizePDMLinkName(_SEQUENCE_octet& ioLinkName, int iMode);

// Two upper-case hexadecimal digits per octet, in order; "" for no octets.
QAXUnicodeString OctetsToHexString(const _SEQUENCE_octet& iOctets);

// Makes an end chapter in the catalog document and builds its part family from the design table.
// oChapter must be null on entry. The chapter is named ioChapterName, else the table's alias,
// else "Chapter.1" (the name used is handed back). iApplicationName, unless empty or "None",
// becomes its dictionary type; iAddNameKeyword adds a keyword "Name" of type "String". The
// result is that of building the family; whatever it is, a chapter that was made stays in
// oChapter with one reference for the caller. E_FAIL and a message, oChapter null, when the
// document has no chapter factory, there is no table, or the chapter cannot be made.
ExportedByQAXKelvory HRESULT ChapterCreationServicesFromDesignTable(
    QAXDocument* iDocument, QAXIDesignTable* iDesignTable, const QAXUnicodeString& iApplicationName,
    unsigned char iAddNameKeyword, QAXICatalogChapter*& oChapter, QAXUnicodeString& ioChapterName,
    QAXUnicodeString& oMessage, QAXListValQAXICatalogDescription_var* ioDescriptions,
    QAXCatalogResolutionMode iResolutionMode, unsigned char iSyncResolvedOnlyOnDT);

// Appends to ioTables (made when null; emptied first unless iAppend) the design tables below the
// parameter publisher, with iWithPartNumberOnly only those with a "PartNumber" column; the
// tables taken without that condition are put in the design-table cache. The list belongs to the
// caller. E_FAIL with a message for a null publisher, a publisher without design tables, or
// when none was appended.
HRESULT FindPartDesignTables(const QAXBaseUnknown_var& iPublisher, int iWithPartNumberOnly,
                             QAXListValQAXBaseUnknown_var*& ioTables, QAXUnicodeString& oMessage,
                             int iAppend);

// When the settings ask to look in the vault first, opens the vault's part of that part number:
// S_OK (or S_FALSE when it was loaded already) with its document, which carries no reference.
// E_FAIL, oDocument untouched, when the settings do not ask for it or the vault has no such part.
ExportedByQAXKelvory HRESULT GetPartFromOrvane(QAXUnicodeString iPartNumber,
                                               QAXDocument*& oDocument);

// iName when the platform accepts it as a file name (its result); otherwise the name the
// platform's default naming filter makes of it, and S_OK.
HRESULT MakeValidFileName(const QAXUnicodeString& iName, QAXUnicodeString& oFileName);

// The path under which a re-resolved member document is saved: the document's storage name as
// the application object's hook changes it, else the file name made of iName with the
// document's type as extension, in the resolved-components directory of the settings; oDocId
// the "File" identifier of that path (one reference). The document's storage name is left as it
// was. Always E_FAIL: the caller reads oPath and oDocId only (both untouched when the document
// is null, the name unusable or no directory is set).
HRESULT ComputeResolvedDocumentPath(QAXICatalogDescription* iMember, QAXDocument* iDocument,
                                    const QAXUnicodeString& iName, QAXUnicodeString& oPath,
                                    QAXIDocId** oDocId);

// Saves a first resolution of a member under the file name made of iName: in iDirectory when
// given, else under the storage name the application object's hook gives, else in the
// resolved-components directory of the settings (which must be set in every case). The result
// of the save; E_FAIL without document, usable name or directory.
HRESULT SaveResolvedDocument(QAXICatalogDescription* iMember, QAXDocument* iDocument,
                             const QAXUnicodeString& iName, const QAXUnicodeString& iDirectory);

// Removes the document holding the object from the session, unlocking it once first when
// iUnlock is set. The result of the removal; E_FAIL for a null object or one without document.
HRESULT RemoveDocumentOfObject(QAXBaseUnknown_var iObject, int iUnlock);
