// The catalog-services extension: a "catalog" document answers QAXICatalogServices through the
// dictionary once the library is loaded, and the class is registered on its late type.
#include <gtest/gtest.h>

#include "CatalogServicesCalls.h"
#include "QAXICatalogServices.h"
#include "QAXListValQAXICatalogChapter_var.h"

namespace {

using namespace kelvory::test;
using namespace kelvory::test::services;

class QAXECatalogServicesTest : public CatalogServicesTest {};

TEST_F(QAXECatalogServicesTest, RegisteredOnTheCatalogDocument) {
  const QAXMetaClass* meta = fct_FindMetaObject("QAXECatalogServices");
  ASSERT_NE(meta, nullptr);
  HRESULT hr = E_FAIL;
  QAXICatalogServices* services =
      QueryByName<QAXICatalogServices>(_doc, "QAXICatalogServices", &hr);
  ASSERT_EQ(hr, S_OK);
  ASSERT_NE(services, nullptr);
  EXPECT_EQ(services->GetImpl(), _doc->GetImpl());

  services->Release();
}

TEST_F(QAXECatalogServicesTest, OnlyTheCatalogDocumentAnswers) {
  HRESULT hr = S_OK;
  EXPECT_EQ(QueryByName<QAXICatalogServices>(_container, "QAXICatalogServices", &hr), nullptr);
  EXPECT_TRUE(FAILED(hr));
}

} // namespace
