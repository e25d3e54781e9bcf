// A catalog reached as the host reaches it for its CSV export and its text dump: the library
// loaded, a fresh session and private directory per test, a new "catalog" document whose chapters
// are made through the container's chapter factory. The exporter is made by name
// ("catalog_csv"), the dump is the document's QAXIDataObject.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../support/KelvoryLibraryCalls.h"
#include "KelvoryTestSupport.h"
#include "QAXDocument.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogKeyword.h"
#include "QAXIDataObject.h"
#include "QAXIExportTypeManager.h"
#include "QAXUnicodeString.h"

namespace kelvory::test::exporttest {

struct Releaser {
  void operator()(QAXBaseUnknown* iObject) const { iObject->Release(); }
};
template <class T> using Ref = std::unique_ptr<T, Releaser>;

inline QAXUnicodeString U(const std::string& iText) {
  return QAXUnicodeString(iText.c_str());
}

const IID& LibraryIID(const char* iName);

template <class T> Ref<T> Ask(QAXBaseUnknown* iObject, const IID& iIID) {
  void* found = nullptr;
  if (iObject)
    iObject->QueryInterface(iIID, &found);
  return Ref<T>(static_cast<T*>(found));
}

class ExportTest : public KelvoryLoaded {
protected:
  void SetUp() override;
  void TearDown() override;

  // A new catalog document of the session and its chapter factory.
  QAXDocument* NewCatalog(Ref<QAXICatalogChapterFactory>& oFactory);
  Ref<QAXICatalogChapter> Create(QAXICatalogChapterFactory& iFactory, const char* iName,
                                 unsigned char iEnd);
  Ref<QAXICatalogChapter> Create(const char* iName, unsigned char iEnd) {
    return Create(*_factory, iName, iEnd);
  }
  // A keyword of the chapter; a unit symbol makes it the keyword's own unit.
  Ref<QAXICatalogKeyword> AddKeyword(QAXICatalogChapter& iChapter, const char* iName,
                                     const char* iType, const char* iUnit = nullptr);
  Ref<QAXICatalogDescription> AddDescription(QAXICatalogChapter& iChapter, const char* iName);
  // A description of iChapter pointing to the chapter iSub.
  void AddSubChapter(QAXICatalogChapter& iChapter, QAXICatalogChapter& iSub);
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

  TempDir _dir;
  QAXDocument* _doc = nullptr;
  Ref<QAXICatalogChapterFactory> _factory;
};

} // namespace kelvory::test::exporttest
