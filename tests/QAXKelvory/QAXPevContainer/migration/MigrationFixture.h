// Catalogs written the old way: chapters at version 5 (or without "Version") whose default values
// and descriptions keep each keyword value as an attribute named after the keyword, built through
// the chapter and the feature modeler as an old catalog was; and the migration asked of the
// catalog container through the dictionary.
#pragma once

#include <string>

#include "DescriptionsFixture.h"
#include "QAXGlobalFunctions.h"
#include "QAXICatalogMigration.h"
#include "QAXIFepUnit.h"
#include "QAXParmDictionary.h"

namespace kelvory::test::migration {

// A feature name without its trailing ".<number>" groups.
inline std::string CutName(std::string iName) {
  for (;;) {
    const size_t dot = iName.rfind('.');
    if (dot == std::string::npos || dot + 1 == iName.size() ||
        iName.find_first_not_of("0123456789", dot + 1) != std::string::npos)
      return iName;
    iName.erase(dot);
  }
}

class MigrationTest : public desc::DescriptionsTest {
protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(DescriptionsTest::SetUp());
    _migrationIID = FindLibraryIID("IID_QAXICatalogMigration");
    ASSERT_TRUE(_migrationIID);
  }

  HRESULT Migrate() {
    Ref<QAXICatalogMigration> migration =
        Ask<QAXICatalogMigration>(_container.get(), *_migrationIID);
    EXPECT_TRUE(migration);
    return migration ? migration->Migrate() : E_NOINTERFACE;
  }

  // The keyword's display unit set to iSymbol.
  void ShowIn(QAXICatalogChapter& iChapter, const char* iKeyword, const char* iSymbol) {
    Ref<QAXICatalogKeyword> keyword = Find(iChapter, iKeyword);
    Ref<QAXIFepUnit> unit(QAXGlobalFunctions::GetTypeDictionary()->FindUnit(U(iSymbol)));
    ASSERT_TRUE(keyword && unit);
    QAXIFepParm_var parameter(static_cast<QAXBaseUnknown*>(keyword.get()));
    ASSERT_EQ(parameter->SetDisplayUnit(unit.get()), S_OK);
  }

  // The keyword-value feature of iFeature for the keyword, or null.
  static Ref<QAXISpecObject> KeywordValue(QAXBaseUnknown* iFeature, const std::string& iKeyword) {
    for (Ref<QAXISpecObject>& value : FeaturesOf(iFeature, "KeywordsValues"))
      if (CutName(Text(value->GetName())) == iKeyword)
        return std::move(value);
    return nullptr;
  }

  static int Version(QAXBaseUnknown* iValues) {
    Ref<QAXISpecAttrAccess> access = AccessOf(iValues);
    Ref<QAXISpecAttrKey> key = access ? KeyOf(*access, "Version") : nullptr;
    if (!key)
      return -2;
    return access->IsValuated(key.get()) ? access->GetInteger(key.get()) : -1;
  }

  static std::string ValueText(QAXICatalogDescription& iDescription, const char* iKeyword) {
    QAXUnicodeString text("<none>");
    iDescription.GetValue(U(iKeyword), text);
    return Text(text);
  }

  const IID* _migrationIID = nullptr;
};

} // namespace kelvory::test::migration
