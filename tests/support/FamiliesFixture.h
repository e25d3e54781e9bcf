// A catalog document with its chapter factory, and design tables held by saved part documents:
// each table is a small text file in the test's directory, made by the relation factory of an
// applicative container of a new "QAXPart" document.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "KelvoryCatalogFixture.h"
#include "QAXDocumentIntrospectionServices.h"
#include "QAXICatalogChapterPrivate.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogDescriptionPrivate.h"
#include "QAXIDesignTable.h"
#include "QAXIFepRelationFactory.h"
#include "QAXJomSettings.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXMsgCatalog.h"

namespace kelvory::test::families {

class FamiliesTest : public CatalogTest {
protected:
  static constexpr time_t kPartSaved = 1700000000;

  // Resolved members are saved in the test's own resolved-components directory.
  void SetUp() override {
    CatalogTest::SetUp();
    _resolved = _dir.File("resolved");
    std::filesystem::create_directories(_resolved);
    QAXJomSettings::GetJomSettings(1)->SetResolvedComponentsPath(_resolved.c_str());
  }
  void TearDown() override {
    _relations = NULL_var;
    QAXJomSettings::GetJomSettings(1)->SetResolvedComponentsPath(QAXUnicodeString());
    CatalogTest::TearDown();
  }

  // A design table named iName on a file of that text, in the part document iPartFile (made and
  // saved on first use).
  QAXIDesignTable_var Table(const char* iName, const std::string& iText,
                            const char* iPartFile = "bolt.QAXPart") {
    const std::string path = _dir.File(std::string(iName) + ".txt");
    WriteFile(path, iText);
    if (!_relations)
      NewPart(iPartFile);
    QAXIDesignTable* made = _relations->CreateDesignTable(iName, "", path.c_str(), 0, 0);
    EXPECT_NE(made, nullptr) << iName;
    QAXIDesignTable_var table(made);
    if (made)
      made->Release();
    EXPECT_EQ(QAXDocumentServices::Save(_part), S_OK);
    // The stamp a family takes of its reference part.
    QAXDocumentIntrospectionServices::SetPropertyTime(
        _part, "Document.LastSaveTimeDueToAnApplicationModification", kPartSaved);
    _part->SetDirty(0); // the property stands for that save
    return table;
  }

  void NewPart(const char* iFile) {
    ASSERT_EQ(QAXDocumentServices::New("QAXPart", _part), S_OK);
    ASSERT_NO_FATAL_FAILURE(MakeRelationsContainer(_part, _relations));
    ASSERT_EQ(QAXDocumentServices::SaveAs(_part, QAXUnicodeString(_dir.File(iFile).c_str())), S_OK);
  }

  // A new part document saved under iFile in the test's directory.
  QAXDocument* OtherPart(const char* iFile) {
    QAXDocument* part = nullptr;
    EXPECT_EQ(QAXDocumentServices::New("QAXPart", part), S_OK);
    EXPECT_EQ(QAXDocumentServices::SaveAs(part, QAXUnicodeString(_dir.File(iFile).c_str())), S_OK);
    return part;
  }

  Ref<QAXICatalogChapterPrivate> PrivateOf(QAXBaseUnknown* iChapter) {
    return Ask<QAXICatalogChapterPrivate>(iChapter, LibraryIID("IID_QAXICatalogChapterPrivate"));
  }

  Ref<QAXICatalogDescriptionPrivate> DescriptionPrivateOf(QAXBaseUnknown* iDescription) {
    return Ask<QAXICatalogDescriptionPrivate>(iDescription,
                                              LibraryIID("IID_QAXICatalogDescriptionPrivate"));
  }

  // The family role, or -1 without private side.
  int FamilyType(QAXBaseUnknown* iDescription) {
    Ref<QAXICatalogDescriptionPrivate> side = DescriptionPrivateOf(iDescription);
    int type = -1;
    if (side)
      side->GetFamilyType(type);
    return type;
  }

  static std::string Msg(const char* iCatalog, const char* iKey, const char* iParam = nullptr) {
    const QAXUnicodeString param(iParam ? iParam : "");
    return QAXMsgCatalog::BuildMessage(iCatalog, iKey, iParam ? &param : nullptr, iParam ? 1 : 0,
                                       "")
        .ToUTF8();
  }

  static std::string ValueOf(QAXICatalogDescription* iDescription, const char* iKeyword) {
    QAXUnicodeString value;
    if (!iDescription || FAILED(iDescription->GetValue(iKeyword, value)))
      return "<none>";
    return value.ToUTF8();
  }

  // Names of the chapter's descriptions, in order.
  static std::vector<std::string> Members(QAXICatalogChapter& iChapter) {
    std::vector<std::string> names;
    std::unique_ptr<QAXListValQAXICatalogDescription_var> all(iChapter.ListDescriptions());
    for (int i = 1; all && i <= all->Size(); ++i)
      names.push_back(NameOf((*all)[i]));
    return names;
  }

  QAXDocument* _part = nullptr;
  std::string _resolved; // the resolved-components directory
  QAXIFepRelationFactory_var _relations;
};

} // namespace kelvory::test::families
