// A catalog reached as the host reaches it for its CSV export and its text dump: the library
// loaded, a fresh session and private directory per test, a new "catalog" document whose chapters
// are made through the container's chapter factory. The exporter is made by name
// ("catalog_csv"), the dump is the document's QAXIDataObject.
#pragma once

#include <string>

#include "KelvoryCatalogFixture.h"
#include "QAXICatalogKeyword.h"
#include "QAXIDataObject.h"
#include "QAXIExportTypeManager.h"

namespace kelvory::test::exporttest {

class ExportTest : public CatalogTest {
protected:
  static void SetValue(QAXICatalogDescription& iDescription, const char* iKeyword,
                       const char* iValue);

  // The fixture catalog: an intermediate root chapter "Catalog" leading to the end chapters
  // "Bolts" and "Nuts" (keywords of the five kinds, default values, descriptions, one of them
  // pointing to a document "shaft.catalog" of the private directory).
  void MakeFixtureCatalog();
  std::string ShaftPath() const { return _dir.File("shaft.catalog"); }

  // The exporter made by name, as the host makes it.
  Ref<QAXIExportTypeManager> Exporter();
  // The CSV text of the exported document (empty when the export fails).
  std::string Export(QAXDocument* iDocument);
  // The text dump of the document into a file of the private directory.
  std::string Dump(QAXDocument* iDocument, const char* iFormat = "txt");
  // The family line the chapter's private side adds to its dump block, when it has one.
  std::string FamiliesLine(QAXICatalogChapter& iChapter);
};

} // namespace kelvory::test::exporttest
