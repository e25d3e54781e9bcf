// A small catalog reached as the host reaches it (library loaded, fresh session, a new "catalog"
// document, chapters from the container's chapter factory): the intermediate chapter "Fasteners"
// whose two descriptions point to the end chapters "Screws" and "Nuts".
//
//   Screws: Size (Integer), Ratio (Real), Material (String), Coated (Boolean), Diameter (Length)
//     M3        3  0.5  Steel  true   0.003 m
//     M4        4  1.5  Brass  false  0.004 m
//     M5        5  2.0  Steel  true   0.005 m
//     M6 nylon  6  2.5  Nylon  false  0.006 m
//     Blank     no value of its own (the chapter's defaults are unset)
//   Nuts: Size (Integer), Material (String), Diameter (Length)
//     N4  4  Steel            0.004 m
//     N8  8  Stainless steel  0.008 m
//     N2  2  Brass            0.002 m
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../../support/KelvoryLibraryCalls.h"
#include "KelvoryTestSupport.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogKeyword.h"
#include "QAXICatalogQuery.h"
#include "QAXICatalogQueryResult.h"
#include "QAXListValQAXICatalogDescription_var.h"

namespace kelvory::test::queries {

struct Releaser {
  void operator()(QAXBaseUnknown* iObject) const { iObject->Release(); }
};
// A handed-out pointer whose one reference the test releases.
template <class T> using Ref = std::unique_ptr<T, Releaser>;

using Names = std::vector<std::string>;

class QueriesTest : public KelvoryLoaded {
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

  Ref<QAXICatalogChapter> NewChapter(const char* iName, bool iEnd);
  void AddKeyword(QAXICatalogChapter& iChapter, const char* iName, const char* iType);
  Ref<QAXICatalogDescription> AddDescription(QAXICatalogChapter& iChapter, const char* iName);
  // A description of iChapter pointing to iSub.
  void AddSubChapter(QAXICatalogChapter& iChapter, QAXICatalogChapter& iSub);
  // The description of the chapter named so (its "Name" value), with one reference; null if none.
  Ref<QAXICatalogDescription> Description(QAXICatalogChapter& iChapter, const char* iName);

  static std::string NameOf(QAXICatalogDescription* iDescription);
  static Names NamesOf(QAXICatalogQueryResult* iResult);
  static Names NamesOf(QAXListValQAXICatalogDescription_var* iList);

  Ref<QAXICatalogQuery> QueryOf(QAXBaseUnknown* iObject) {
    return Ask<QAXICatalogQuery>(iObject, "IID_QAXICatalogQuery");
  }
  // The result form of RunQuery; its names in order.
  Names Run(QAXBaseUnknown* iObject, const std::string& iQuery, int iMode);

  TempDir _dir;
  Ref<QAXICatalogChapterFactory> _factory;
  Ref<QAXICatalogChapter> _fasteners, _screws, _nuts;
};

} // namespace kelvory::test::queries
