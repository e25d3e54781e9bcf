#include "QAXCatalogBuildPaths.h"

#include <string>

#include "QAXCatalogBuildReport.h"
#include "QAXGraphNode.h"
#include "QAXPath.h"
#include "QAXPevAUTOTrace.h"

namespace {

QAXUnicodeString WithoutTrailingSeparator(const QAXUnicodeString& iDir) {
  int length = iDir.GetLengthInChar();
  while (length > 0 && (iDir[length - 1] == u'/' || iDir[length - 1] == u'\\'))
    --length;
  return iDir.SubString(0, length);
}

// A bare drive ("C:"): its first ":" is its last character.
bool IsBareDrive(const QAXUnicodeString& iDir) {
  const int colon = iDir.SearchSubString(QAXUnicodeString(":"));
  return colon >= 0 && colon == iDir.GetLengthInChar() - 1;
}

} // namespace

QAXUnicodeString BuildAbsolutePath(const QAXUnicodeString& iPath,
                                   const QAXUnicodeString& iCatalogPath, unsigned int iReportFd) {
  QAXTrace& trace = QAXQAXPevAUTOTrace;
  // Each path is converted for the trace once.
  const std::string path = iPath.ToUTF8();
  trace << "--> BuildAbsolutePath" << QAXTraceEndLine;
  trace << "    FromGivenPath = " << path.c_str()
        << " WithCurrentCatalogPath = " << iCatalogPath.ToUTF8().c_str() << QAXTraceEndLine;

  QAXUnicodeString result = iPath;
  if (ExistUnicodeName(iPath)) {
    trace << "    FromGivenPath = " << path.c_str() << " = fichier existant " << QAXTraceEndLine;
  } else {
    trace << "    FromGivenPath = " << path.c_str() << " = fichier inexistant" << QAXTraceEndLine;
    QAXUnicodeString dir = GetPath(iCatalogPath);
    QAXUnicodeString candidate = dir + iPath;
    trace << "    Path calcule    = " << candidate << QAXTraceEndLine;
    bool found = ExistUnicodeName(candidate) != 0;
    while (!found) {
      trace << "                    = fichier inexistant" << QAXTraceEndLine;
      const QAXUnicodeString parent = GetPath(WithoutTrailingSeparator(dir));
      if (parent.IsEmpty() || parent.GetLengthInChar() >= dir.GetLengthInChar()) {
        trace << " Remontee Unix terminee !" << QAXTraceEndLine;
        break;
      }
      if (IsBareDrive(parent)) {
        trace << " Remontee NT terminee !" << QAXTraceEndLine;
        break;
      }
      dir = parent;
      candidate = dir + iPath;
      trace << "    Path calcule    = " << candidate << QAXTraceEndLine;
      if (ExistUnicodeName(candidate)) {
        trace << "                    = fichier existant" << QAXTraceEndLine;
        found = true;
      }
    }
    if (found) {
      trace << "    Path Calcule = " << candidate << " = fichier existant " << QAXTraceEndLine;
      result = candidate;
    } else {
      trace << "Fichier non trouve" << QAXTraceEndLine;
      trace << "     Tant pis on garde le path initial = " << path.c_str() << QAXTraceEndLine;
      QAXCatalogBuildReport::WriteTo(
          iReportFd,
          QAXCatalogBuildReport::Message("DescriptionReferencedDocumentInvalid.Message", {iPath}));
    }
  }
  trace << "<-- BuildAbsolutePath : BuildPath = "
        << (result == iPath ? path : result.ToUTF8()).c_str() << QAXTraceEndLine;
  return result;
}

QAXUnicodeString CheckPixmapPath(const QAXUnicodeString& iIconName) {
  return QAXGraphNode::isPixmapNameValid(QAXString(iIconName.ToUTF8()));
}
