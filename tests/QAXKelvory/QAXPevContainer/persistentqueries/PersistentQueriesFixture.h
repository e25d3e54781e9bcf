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

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../../support/KelvoryLibraryCalls.h"
#include "KelvoryTestSupport.h"
#include "QAXDocument.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogKeyword.h"
#include "QAXICatalogPersistentQuery.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXTime.h"

namespace kelvory::test::pq {

struct Releaser {
  void operator()(QAXBaseUnknown* iObject) const { iObject->Release(); }
};
// A handed-out pointer whose one reference the test releases.
template <class T> using Ref = std::unique_ptr<T, Releaser>;
using List = std::unique_ptr<QAXListValQAXICatalogDescription_var>;
using Names = std::vector<std::string>;

inline bool SameObject(QAXBaseUnknown* iFirst, QAXBaseUnknown* iSecond) {
  return iFirst && iSecond && iFirst->GetImpl() == iSecond->GetImpl();
}

inline QAXTime Time(int iYear, int iMonth, int iDay, int iHour, int iMinute, int iSecond) {
  QAXTime time;
  time.SetDateTime(iYear, iMonth, iDay, iHour, iMinute, iSecond);
  return time;
}

class PersistentQueriesTest : public KelvoryLoaded {
protected:
  void SetUp() override;
  void TearDown() override;

  const IID& Iid(const char* iName);
  template <class T> Ref<T> Ask(QAXBaseUnknown* iObject, const char* iIIDName) {
    void* found = nullptr;
    if (iObject)
      iObject->QueryInterface(Iid(iIIDName), &found);
    return Ref<T>(static_cast<T*>(found));
  }

  // The chapter factory of a catalog document's container.
  Ref<QAXICatalogChapterFactory> FactoryOf(QAXDocument* iDocument);
  Ref<QAXICatalogChapter> NewChapter(QAXICatalogChapterFactory& iFactory, const char* iName,
                                     bool iEnd);
  void AddKeyword(QAXICatalogChapter& iChapter, const char* iName, const char* iType);
  Ref<QAXICatalogDescription> AddDescription(QAXICatalogChapter& iChapter, const char* iName);
  void AddSubChapter(QAXICatalogChapter& iChapter, QAXICatalogChapter& iSub);
  void AddScrew(QAXICatalogChapter& iChapter, const char* iName, int iSize, const char* iMaterial,
                double iDiameter);
  Ref<QAXICatalogDescription> Description(QAXICatalogChapter& iChapter, const char* iName);

  // A persistent query of Selection, pointed at iPointed (Fasteners when null), with that text.
  Ref<QAXICatalogPersistentQuery> NewQuery(const char* iQuery,
                                           QAXICatalogChapter* iPointed = nullptr);
  // The chapter's first persistent query.
  Ref<QAXICatalogPersistentQuery> FirstQuery(QAXICatalogChapter& iChapter);

  // Saves the catalog, drops it from the session and opens it again: the chapters are those of
  // the reopened document.
  void SaveAndReopen();

  static std::string NameOf(QAXICatalogDescription* iDescription);
  static Names NamesOf(QAXListValQAXICatalogDescription_var* iList);
  // The names of the query's stored results, in the order of the owning chapter.
  static Names StoredNames(QAXICatalogPersistentQuery& iQuery);
  static int DescriptionCount(QAXICatalogChapter& iChapter);
  // What a description points to, with one reference.
  static Ref<QAXBaseUnknown> PointedBy(QAXICatalogDescription& iDescription);

  TempDir _dir;
  std::string _path;
  QAXDocument* _doc = nullptr;
  Ref<QAXICatalogChapterFactory> _factory;
  Ref<QAXICatalogChapter> _fasteners, _screws, _selection;
};

} // namespace kelvory::test::pq
