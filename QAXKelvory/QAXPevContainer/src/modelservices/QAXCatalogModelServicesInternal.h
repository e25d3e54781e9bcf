// Helpers of the resolved-document services, shared by their sources and their tests.
#pragma once

#include <functional>

#include "QAXSysTypes.h"
#include "QAXUnicodeString.h"

class QAXDocument;
class QAXICatalogDescription;
class QAXIDocId;

// The document hook of a chapter's application object: may change the document's storage name.
using QAXPevDocumentHook = std::function<HRESULT(QAXICatalogDescription*, QAXDocument*)>;

// The hook of the application object of the member's chapter; empty when there is none.
QAXPevDocumentHook ApplicationObjectOf(QAXICatalogDescription* iMember);

// The file name of a resolved document made of a design-table cell or part number: "/", "\",
// ":" and control characters become "_", then MakeValidFileName. E_FAIL for a name that is empty,
// "." or ".." afterwards, or that the platform cannot make valid.
HRESULT ResolvedFileName(const QAXUnicodeString& iName, QAXUnicodeString& oFileName);
// The same, shortened (never inside a character) so that the name followed by iExtension keeps
// within the file system's limit of 255 bytes.
HRESULT ResolvedFileName(const QAXUnicodeString& iName, const QAXUnicodeString& iExtension,
                         QAXUnicodeString& oFileName);

// The path under which a resolved part of the member's part number may be written: iPath when
// its file does not exist, is iOwnPath (the member's current resolved part) or holds a part of
// iPartNumber; otherwise the first free "<name>_<n><extension>" beside it. A candidate that is
// the file of iDocument itself is never taken, and one that a document of the session holds is
// taken only when that document can leave the session unchanged. E_FAIL when none is free.
HRESULT FreeResolvedPath(QAXDocument* iDocument, const QAXUnicodeString& iPartNumber,
                         const QAXUnicodeString& iOwnPath, const QAXUnicodeString& iPath,
                         QAXUnicodeString& oPath);

// iFile joined to iDirectory with the platform's join; E_FAIL when the join fails or the joined
// path's parent is not iDirectory.
HRESULT JoinInDirectory(const QAXUnicodeString& iDirectory, const QAXUnicodeString& iFile,
                        QAXUnicodeString& oPath);

// ComputeResolvedDocumentPath and SaveResolvedDocument with the hook given (empty: none).
HRESULT ComputeResolvedDocumentPathWith(const QAXPevDocumentHook& iHook,
                                        QAXICatalogDescription* iMember, QAXDocument* iDocument,
                                        const QAXUnicodeString& iName, QAXUnicodeString& oPath,
                                        QAXIDocId** oDocId);
HRESULT SaveResolvedDocumentWith(const QAXPevDocumentHook& iHook, QAXICatalogDescription* iMember,
                                 QAXDocument* iDocument, const QAXUnicodeString& iName,
                                 const QAXUnicodeString& iDirectory);
// SaveResolvedDocument for a member whose current resolved part is the file iOwnPath (known to
// the caller once the member's own link has been taken off).
HRESULT SaveResolvedDocumentOwning(QAXICatalogDescription* iMember, QAXDocument* iDocument,
                                   const QAXUnicodeString& iName,
                                   const QAXUnicodeString& iDirectory,
                                   const QAXUnicodeString& iOwnPath);
