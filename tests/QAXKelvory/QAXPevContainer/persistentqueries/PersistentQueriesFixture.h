// A small catalog reached as the host reaches it (library loaded, fresh session, a "catalog"
// document saved in the test's own directory, chapters from the container's chapter factory):
//
//   Fasteners (intermediate) -> Screws (end): Size (Integer), Material (String), Diameter (Length)
//     M3  3  Steel  0.003 m
//     M4  4  Brass  0.004 m
//     M5  5  Steel  0.005 m
//   Selection (end): Size (Integer), Material (String), Diameter (Length); the owning chapter of
//     the persistent query "Big" made by NewQuery, pointed at Fasteners.
#pragma once

#include <memory>

#include "KelvoryCatalogFixture.h"
#include "QAXICatalogPersistentQuery.h"
#include "QAXTime.h"

namespace kelvory::test::pq {

using List = std::unique_ptr<QAXListValQAXICatalogDescription_var>;

inline QAXTime Time(int iYear, int iMonth, int iDay, int iHour, int iMinute, int iSecond) {
  QAXTime time;
  time.SetDateTime(iYear, iMonth, iDay, iHour, iMinute, iSecond);
  return time;
}

class PersistentQueriesTest : public CatalogTest {
protected:
  void SetUp() override;
  void TearDown() override;
  void DropDocument() override;

  // The chapter factory of a catalog document's container.
  static Ref<QAXICatalogChapterFactory> FactoryOf(QAXDocument* iDocument) {
    return ChapterFactoryOf(iDocument);
  }
  // A chapter of the factory, its end flag written as stored.
  Ref<QAXICatalogChapter> NewChapter(QAXICatalogChapterFactory& iFactory, const char* iName,
                                     bool iEnd);
  void AddScrew(QAXICatalogChapter& iChapter, const char* iName, int iSize, const char* iMaterial,
                double iDiameter);

  // A persistent query of Selection, pointed at iPointed (Fasteners when null), with that text.
  Ref<QAXICatalogPersistentQuery> NewQuery(const char* iQuery,
                                           QAXICatalogChapter* iPointed = nullptr);
  // The chapter's first persistent query.
  Ref<QAXICatalogPersistentQuery> FirstQuery(QAXICatalogChapter& iChapter);

  // Saves the catalog, drops it from the session and opens it again: the chapters are those of
  // the reopened document.
  void SaveAndReopen();

  // The names of the query's stored results, in the order of the owning chapter.
  static Names StoredNames(QAXICatalogPersistentQuery& iQuery);
  // What a description points to, with one reference.
  static Ref<QAXBaseUnknown> PointedBy(QAXICatalogDescription& iDescription);

  Ref<QAXICatalogChapter> _fasteners, _screws, _selection;
};

} // namespace kelvory::test::pq
