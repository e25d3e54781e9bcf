// Part families in the CSV export and the text dump: a chapter with families lists each family
// and its members, with the chapter's path as parent, in place of its descriptions.
#include <gtest/gtest.h>

#include "ExportFixture.h"
#include "FamilyStandIn.h"
#include "QAXDocumentServices.h"
#include "QAXISpecObject.h"

namespace kelvory::test::exporttest {
namespace {

// Both tests build the same catalog through MakeFamilyCatalog and read it back through a different
// output, Export for the CSV and Dump for the text. The FamilyStandIn is a local of the test,
// passed in by reference, so it is still in scope when the output is written.
class QAXCatalogExportFamiliesTest : public ExportTest {
protected:
  // "Catalog" leading to "Bolts": a plain description and the family "Hex" with two members.
  void MakeFamilyCatalog(FamilyStandIn& ioFamilies) {
    ASSERT_EQ(QAXDocumentServices::SaveAs(_doc, U(_dir.File("families.catalog"))), S_OK);
    Ref<QAXICatalogChapter> root = NewChapter("Catalog", 0);
    Ref<QAXICatalogChapter> bolts = NewChapter("Bolts", 1);
    AddKeyword(*bolts, "Size", "Integer");
    SetValue(*AddDescription(*bolts, "Plain"), "Size", "3");
    Ref<QAXICatalogDescription> hex = AddDescription(*bolts, "Hex");
    SetValue(*hex, "Size", "6");
    // Instanciate is called on the QAXISpecObject side of the description, so the family is asked
    // for that interface first and each new member is asked back for its description interface.
    Ref<QAXISpecObject> feature = Ask<QAXISpecObject>(hex.get(), IID_QAXISpecObject);
    ASSERT_TRUE(feature);
    for (const char* name : {"Hex-M6", "Hex-M8"}) {
      Ref<QAXISpecObject> instance(feature->Instanciate(U(name)));
      Ref<QAXICatalogDescription> member =
          Ask<QAXICatalogDescription>(instance.get(), LibraryIID("IID_QAXICatalogDescription"));
      ASSERT_TRUE(member) << name;
      EXPECT_EQ(member->SetName(U(name)), S_OK);
      // Hex-M6 gets no Size of its own and shows the 6 set on Hex; Hex-M8 overrides it with 8.
      if (std::string(name) == "Hex-M8")
        SetValue(*member, "Size", "8");
    }
    LinkSubChapter(*root, *bolts);
    // Only Hex is handed over; its members are expected in the CSV without being listed here.
    ioFamilies.SetFamilies(*bolts, {hex.get()});
  }
};

TEST_F(QAXCatalogExportFamiliesTest, AFamilyAndItsMembersTakeThePlaceOfTheChaptersDescriptions) {
  FamilyStandIn families;
  MakeFamilyCatalog(families);
  EXPECT_EQ(Export(_doc), "ObjectPath;ObjectType;PointedEltPath;PartNumber;RevisionNumber;"
                          "PointedEltType;Size;\n"
                          ";;;;;;;\n"
                          "Catalog;CHAPTER;;;;;;\n"
                          "Catalog#Bolts;CHAPTER;;;;;;\n"
                          "Catalog#Bolts#Hex;PART_FAMILY;;;;UNSET;6;\n"
                          "Catalog#Bolts#Hex-M6;DESCRIPTION;;;;UNSET;6;\n"
                          "Catalog#Bolts#Hex-M8;DESCRIPTION;;;;UNSET;8;\n");
}

TEST_F(QAXCatalogExportFamiliesTest, TheDumpListsFamiliesAfterTheDescriptionsWithoutValues) {
  FamilyStandIn families;
  MakeFamilyCatalog(families);
  const std::string text = Dump(_doc);
  const std::size_t bolts = text.find("\nChapitre Bolts \n");
  ASSERT_NE(bolts, std::string::npos) << text;
  // Cutting at the Bolts heading keeps the later searches from matching the dump of Catalog above
  // it.
  const std::string block = text.substr(bolts);
  EXPECT_NE(text.find("Nombre de description: 1 \nDescription Name: Bolts"), std::string::npos);
  EXPECT_NE(text.find("Dump families: 0 \nCatalog\n"), std::string::npos) << text;
  const std::size_t listed = block.find("Dump families: 1 \nDescription Name: Hex \n");
  ASSERT_NE(listed, std::string::npos) << block;
  // The two are Plain and Hex; the members are not counted.
  EXPECT_NE(block.find("Nombre de description: 2 \n"), std::string::npos);
  const std::string family = block.substr(listed);
  EXPECT_EQ(family.find("Keyword "), std::string::npos) << "no keyword value lines";
  EXPECT_NE(family.find("Synchronization Mode Hex (value = 0 )\n\nBolts\n"), std::string::npos)
      << family;
}

} // namespace
} // namespace kelvory::test::exporttest
