// Which document a knowledge object belongs to, for the factories of containers: their
// relations may only link parameters of the container's own document.
#pragma once

class QAXBaseUnknown;
class QAXDocument;

namespace qax::knowledge::DocumentParts {

// The document of a feature or feature container (any interface pointer of it); null for
// objects of no document.
QAXDocument* DocumentOf(QAXBaseUnknown* iObject);

} // namespace qax::knowledge::DocumentParts
