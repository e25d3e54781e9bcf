// The automation object of a catalog document (QAXIACatalogDocument on late type "catalog"): a
// data extension without data of its own, whose component is the document. The host's document
// automation comes from the platform's automation base; the catalog's own operations build a
// catalog from a description file, import a library and make a chapter from a design table.
#pragma once

#include "QAXIADocumentImpl.h"
#include "QAXKelvoryRegistration.h"
#include "QAXUnicodeString.h"

class QAXICatalogChapterFactory;
class QAXListValQAXICatalogChapter_var;
class QAXListValQAXUnicodeString;

class QAXCatalogDocumentExt : public QAXIADocumentImpl {
  QAXDeclareClass;

public:
  QAXCatalogDocumentExt();

  // S_OK when the whole description file was built and the document saved under iCatalogPath;
  // E_FAIL when the build aborted (wrong extension, a file that cannot be opened, a catalog path
  // that is the description file, no catalog container, a builder failure, a build that made no
  // chapter, a failed save): the report then ends with "BatchAborted.Message" and nothing is
  // written at iCatalogPath. No report at all when the report file cannot be created (its
  // directory is missing or read-only, the path is no regular file, or it is the description
  // file). The report is written whole when the build ends, in place of the previous one, which
  // stays as it was until then. A failure leaves its cause as the last error (catalog
  // "QAXCatalogBatchBuilder_msg"): "ReportNotCreated.ErrorMessage" (the report path) when no
  // report was written, else "BuildFailed.ErrorMessage" whose text is the report's error line,
  // for a builder failure with the description file and the line number before it.
  HRESULT CreateCatalogFromcsv(const BSTR& iDescriptionFile, const BSTR& iCatalogPath);
  // S_OK always; the outcome goes to the common reporter.
  HRESULT CreateCatalogFromLibrary(const BSTR& iPath1, const BSTR& iPath2, const BSTR& iPath3,
                                   const BSTR& iPath4, short iOption1, short iOption2);
  // S_OK always; the outcome goes to the trace "PevAUTOTrace".
  HRESULT CreateChapterFromDesignTable(const BSTR& iChapterName, const BSTR& iDocumentPath);

  // Builds the description file's content through the chapter factory, writing the report (see
  // QAXCatalogBatchBuilder): 0 built and linked, 1 an empty file, a negative code with its message
  // in ioMessage. Null lists are made here and handed to the caller, who deletes them. oLine,
  // when given, receives the number of the line read last (the failing line after a failure).
  static int BuildCatalogFromDescription(unsigned int iDescriptionFd, unsigned int iReportFd,
                                         const QAXUnicodeString& iCatalogPath,
                                         QAXUnicodeString& ioMessage,
                                         QAXICatalogChapterFactory* iFactory,
                                         QAXListValQAXICatalogChapter_var*& ioChapters,
                                         QAXListValQAXUnicodeString*& ioNames,
                                         int* oLine = nullptr);

  // The report file of a catalog path: the extension of its file-name part replaced by "report",
  // or ".report" appended when it has none.
  static QAXUnicodeString ReportPathOf(const QAXUnicodeString& iCatalogPath);

protected:
  ~QAXCatalogDocumentExt() override;

private:
  HRESULT BuildFromDescriptionFile(const QAXUnicodeString& iDescriptionFile,
                                   const QAXUnicodeString& iCatalogPath);
  // oError receives the report's lines of a failed save.
  HRESULT SaveBuiltCatalog(const QAXUnicodeString& iCatalogPath, unsigned int iReportFd,
                           QAXUnicodeString& oError);
};
