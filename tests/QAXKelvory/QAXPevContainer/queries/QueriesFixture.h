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

#include "KelvoryCatalogFixture.h"
#include "QAXICatalogQuery.h"
#include "QAXICatalogQueryResult.h"

namespace kelvory::test::queries {

class QueriesTest : public CatalogTest {
protected:
  void SetUp() override;
  void DropDocument() override;

  // A chapter of the factory that tells itself end or intermediate as made.
  Ref<QAXICatalogChapter> NewChapter(const char* iName, bool iEnd);

  static Names NamesOf(QAXICatalogQueryResult* iResult);
  static Names NamesOf(QAXListValQAXICatalogDescription_var* iList) {
    return kelvory::test::NamesOf(iList);
  }

  Ref<QAXICatalogQuery> QueryOf(QAXBaseUnknown* iObject) {
    return Ask<QAXICatalogQuery>(iObject, "IID_QAXICatalogQuery");
  }
  // The result form of RunQuery; its names in order.
  Names Run(QAXBaseUnknown* iObject, const std::string& iQuery, int iMode);

  Ref<QAXICatalogChapter> _fasteners, _screws, _nuts;
};

} // namespace kelvory::test::queries
