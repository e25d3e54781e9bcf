// File descriptors: a saved document seen from its file, without loading it. A descriptor
// answers QAXIObjectPreview with the preview stored in the file.
#pragma once

#include "QAXUnicodeString.h"

class QAXBaseUnknown;
class QAXIDocId;

class QAXGorbInternalDescriptor {
public:
  // A descriptor of the file (one reference), null when the path names no existing file.
  static QAXBaseUnknown* CreateFileDescriptor(const QAXUnicodeString& iIdentifier);
  // The same from a document identifier: the file it names, null without one.
  static QAXBaseUnknown* CreateFileDescriptor(QAXIDocId* iDocId);
};
