// Keywords reached as the host reaches them: the library loaded, a fresh session and private
// directory per test, a new "catalog" document whose catalog container the library initialised,
// and that container's keyword factory asked for through the dictionary.
#pragma once

#include <string>

#include "ChapterKeywordsFixture.h"

namespace kelvory::test::keywords {

inline std::string UnitName(QAXICatalogKeyword& iKeyword) {
  Ref<QAXIFepUnit> unit(iKeyword.GetUnit());
  return unit ? unit->GetName().ToUTF8() : std::string("<none>");
}

inline Ref<QAXIFepParm> ParameterOf(QAXICatalogKeyword& iKeyword) {
  void* parm = nullptr;
  iKeyword.QueryInterface(IID_QAXIFepParm, &parm);
  return Ref<QAXIFepParm>(static_cast<QAXIFepParm*>(parm));
}

class KeywordsTest : public chapterkw::ChapterKeywordsTest {
protected:
  Ref<QAXICatalogKeyword> Create(const char* iName, const char* iTypeName) {
    QAXICatalogKeyword* keyword = nullptr;
    EXPECT_EQ(_keywordFactory->CreateKeyword(QAXUnicodeString(iName), QAXUnicodeString(iTypeName),
                                             keyword),
              S_OK)
        << iTypeName;
    return Ref<QAXICatalogKeyword>(keyword);
  }

  // The literal of that feature name in the catalog container, as a keyword.
  Ref<QAXICatalogKeyword> Find(const char* iName) {
    QAXIContainer_var container(_container.get());
    void* found = nullptr;
    if (container)
      container->FindMember(QAXUnicodeString(iName), *_keywordIID, &found);
    return Ref<QAXICatalogKeyword>(static_cast<QAXICatalogKeyword*>(found));
  }
};

} // namespace kelvory::test::keywords
