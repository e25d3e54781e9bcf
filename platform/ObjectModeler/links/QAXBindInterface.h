// Binding link names to the objects they name.
#pragma once

#include <string>

#include "QAXBindParameters.h"
#include "QAXSysTypes.h"
#include "_SEQUENCE_octet.h"

class QAXBaseUnknown;
class QAXDocument;

// The object the link name points to, queried for the interface by name, with one reference.
// The target document is found among the loaded ones, else opened (unless the parameters bind
// only loaded documents); a "File" path that no longer exists is looked for under the same file
// name in the directory of the pointing document. A malformed name, a missing document file or a
// missing object answer null. A document file that exists but cannot be loaded throws
// QAXInternalError("LinkBindFailed", "QAXPlatformMsg") with the path as parameter 1. Null
// parameters are the defaults.
QAXBaseUnknown* QAXBindInterface_B(const _SEQUENCE_octet& iLinkName, const char* iInterfaceName,
                                   const QAXBindParameters* iParameters = nullptr);

// What a link points to, read from iFrom: oStatus 1 with oTarget when the target document is
// loaded, 0 when it is not (its file exists), -1 when it cannot be resolved (no file, malformed
// name). S_OK, or E_FAIL for a malformed name. The document carries no reference.
HRESULT QAXGetInfoOnLink(const _SEQUENCE_octet& iLinkName, QAXDocument* iFrom, int& oStatus,
                         QAXDocument*& oTarget);

namespace qax::links {
// Where an environment other than "File" keeps its documents: the file of the document of that
// type and identifier, "" when it has none. The product-data-management stand-in registers
// "ORVANE5"; a link of an environment without locator binds nothing.
using EnvironmentLocator = std::string (*)(const std::string& iType,
                                           const std::string& iIdentifier);
void SetEnvironmentLocator(const std::string& iEnvironment, EnvironmentLocator iLocator);

// The file of the link's target document: the identifier path when it exists, else the same
// file name in iFrom's directory when that exists; "" when neither does (or not a "File" link).
std::string LocateTargetFile(const _SEQUENCE_octet& iLinkName, QAXDocument* iFrom);
// The loaded document the link's target names (directly or moved), else null.
QAXDocument* FindLoadedTarget(const _SEQUENCE_octet& iLinkName, QAXDocument* iFrom);

} // namespace qax::links
