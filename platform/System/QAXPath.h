// Path services. "\\" separates directories like "/" everywhere; texts are kept as given unless
// a call says otherwise. Lengths count UTF-8 bytes: a component over 255 or a path over 4095 is
// refused where a call says so.
#pragma once

#include <string>

#include "QAXSysTypes.h"
#include "QAXUnicodeString.h"

// The path as the system takes it: UTF-8 with every "\\" turned into "/".
std::string QAXNativePath(const QAXUnicodeString& iPath);

// S_OK with the absolute path without symbolic links when iPath exists; else E_FAIL and oPath
// untouched.
HRESULT QAXGetRealPath(const QAXUnicodeString& iPath, QAXUnicodeString& oPath);

// iDir and iFile joined with one "/" (separators at the joint collapse); an empty iDir gives
// iFile alone. E_FAIL, no path written, when the result exceeds 4095 bytes.
HRESULT QAXMakePath(const QAXUnicodeString& iDir, const QAXUnicodeString& iFile,
                    QAXUnicodeString& oPath);
// The same into ioDir.
HRESULT QAXMakePath(QAXUnicodeString& ioDir, const QAXUnicodeString& iFile);

// Splits at the last separator: oDir without its trailing separator ("/" for the root, "" when
// there is none), oFile the rest. E_FAIL, outputs untouched, when a component exceeds 255 bytes
// or the path 4095.
HRESULT QAXSplitPath(const QAXUnicodeString& iPath, QAXUnicodeString& oDir,
                     QAXUnicodeString& oFile);
// As QAXSplitPath, oDir keeping its trailing separator.
HRESULT QAXSplitPathEx(const QAXUnicodeString& iPath, QAXUnicodeString& oDir,
                       QAXUnicodeString& oFile);

// The directory part ending with its separator; "" when there is no directory.
QAXUnicodeString GetPath(const QAXUnicodeString& iPath);

// 1 when a file or directory of that name exists (symbolic links followed).
int ExistUnicodeName(const QAXUnicodeString& iPath);
// The same for the path whose QAXNativePath is iNativePath, for a caller asking about the same
// paths again and again.
int ExistNativeName(const std::string& iNativePath);
// 1 when it exists and is not a directory.
int QAXIsRegularFile(const QAXUnicodeString& iPath);
// 1 when both paths exist and name the same file (symbolic links followed, hard links too).
int QAXIsSameFile(const QAXUnicodeString& iPath1, const QAXUnicodeString& iPath2);

// The last "." of the file-name part: S_OK with oDotPos its 0-based index in iName, oExtension
// the text after it and oRemainder iName up to it; S_FALSE without one (oDotPos -1, oExtension
// empty, oRemainder iName).
HRESULT GetFileNamePosExtAndRem(const QAXUnicodeString& iName, int& oDotPos,
                                QAXUnicodeString& oExtension, QAXUnicodeString& oRemainder);

// The file-name part of iName without its extension; E_FAIL for an empty name.
HRESULT ExploseUnicodeName(const QAXUnicodeString& iName, QAXUnicodeString& oName);

// The path for messages: separators shown as "/", control characters as "?". E_FAIL for an
// empty path.
HRESULT QAXGetPrintablePath(const QAXUnicodeString& iPath, QAXUnicodeString& oPath);

// S_OK and oName = iName for a usable file name; E_FAIL for an empty name, ".", "..", a name
// holding "/", "\\", ":", NUL or a control character, or one longer than 255 UTF-8 bytes.
HRESULT CheckFileName(const QAXUnicodeString& iName, QAXUnicodeString& oName);
