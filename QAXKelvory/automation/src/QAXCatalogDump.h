// The text dump of a catalog document: a BOA extension of the late type "catalog" answering
// QAXIDataObject for the single format "txt". WriteData writes one block of fixed lines per
// chapter of the container's chapter list (keywords with their default values, descriptions with
// what they point to and their keyword values, part families) into the destination's file,
// created or emptied. The catalog is only read; the dump keeps nothing between calls.
//
// WriteData answers S_OK whatever happens, as the dump reports nothing to its caller: an
// unsupported format, no destination or no document touches no file, nor does a destination
// that is the catalog's own file or no regular file (a directory, a FIFO, a device, a socket);
// a file that cannot be opened gets nothing; a catalog without chapter factory, root chapter or
// chapter list leaves the file empty.
#pragma once

#include <cstdio>

#include "QAXClassMacros.h"
#include "QAXIDataObject.h"
#include "QAXListValQAXICatalogKeyword_var.h"

class QAXICatalogChapter;
class QAXICatalogDescription;

class QAXCatalogDump : public QAXIDataObject {
  QAXDeclareClass;

public:
  QAXCatalogDump() = default;

  HRESULT WriteData(QAXUnicodeString iFormat, QAXDataExportDestination* iDestination) override;
  // A list holding "txt".
  QAXListValQAXUnicodeString GetFormats() override;
  // 1 when the format is one of GetFormats (exact comparison).
  unsigned char IsFormatSupported(QAXUnicodeString iFormat) override;

protected:
  ~QAXCatalogDump() override = default;

private:
  // One chapter block; E_FAIL, nothing written, for a null chapter.
  HRESULT DumpChapter(QAXICatalogChapter* iChapter, std::FILE* iFile);
  // The description lines; keyword value lines only for a non-empty keyword list.
  void DumpDescription(QAXICatalogDescription& iDescription,
                       const QAXListValQAXICatalogKeyword_var* iKeywords, std::FILE* iFile);
  void DumpKeywordValues(QAXICatalogDescription& iDescription,
                         const QAXListValQAXICatalogKeyword_var& iKeywords, std::FILE* iFile);
};
