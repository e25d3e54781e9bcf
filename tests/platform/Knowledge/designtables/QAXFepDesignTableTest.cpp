/*
 * Checks design tables read from small text files. The first row names the columns, or the first
 * column does with sheet code 1, and each further row is a configuration whose cells are written
 * into the parameters associated with the columns. The tests follow the data from the file to the
 * sheet, the table and the parameters, and at last to a formula fed by one of them. They also
 * cover refused files and cells, re-reading and removal. Recorded errors and the sheet's memory
 * flag are shared by the whole process, so the fixture sets them back around each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "KelvoryTestSupport.h"
#include "KnowledgeTestComponents.h"
#include "LifeCycleObject.h"
#include "QAXError.h"
#include "QAXFepDesignTable.h"
#include "QAXFepSheet.h"
#include "QAXGlobalFunctions.h"
#include "QAXIAlias.h"
#include "QAXIDesignTable.h"
#include "QAXIExternalSourceControl.h"
#include "QAXIFepRelation.h"
#include "QAXIFepRelationFactory.h"
#include "QAXIFepSheet.h"
#include "QAXLifErrorManager.h"
#include "QAXParmDictionary.h"

using namespace kelvory::test;

namespace {

// Four sheet rows but three configurations, so configuration n stands in sheet row n + 1. The
// diameters are written in three ways: with mm, with cm, and as a bare number that is read in
// metres. "true" and "TRUE" both count as true.
const char* kParts = "PartNumber;Size;Diameter;Material;Active\n"
                     "B-10;10;10mm;Steel;true\n"
                     "B-12;12;1.2cm;Brass;false\n"
                     "B-16;16;0.016;Steel;TRUE\n";

class QAXFepDesignTableTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Starts each test with nothing reported, since tests count the errors or read the last one.
    QAXLifErrorManager::Instance()->Reset();
    QAXError::ClearLastError();
  }
  void TearDown() override {
    QAXLifErrorManager::Instance()->Reset();
    // The flag is static and one test turns it on; left at 1, it would change what removal does in
    // the tests that follow.
    QAXFepSheet::ForceMemoryCleanAtRemove(0);
  }

  // Returns the full path. Without a name each call writes over the same table.txt, so a test that
  // needs two files at once names the second.
  std::string Write(const std::string& iText, const char* iName = "table.txt") {
    const std::string path = dir.File(iName);
    WriteFile(path, iText);
    return path;
  }

  static QAXIDesignTable_var Table(const std::string& iPath, int iSheetCode = 0) {
    // The factory comes with a reference, which is given back as soon as the handle holds its own.
    QAXBaseUnknown* factory = QAXGlobalFunctions::GetTypeDictionary()->GetVolatileFactory();
    QAXIFepRelationFactory_var relations(factory);
    factory->Release();
    QAXIDesignTable* made = relations->CreateDesignTable("Table", "", iPath.c_str(), iSheetCode, 0);
    // A refused file gives a null pointer and so a null handle, which callers compare with
    // NULL_var. Otherwise the handle adds its own reference and the one from the creation is
    // released.
    QAXIDesignTable_var table(made);
    if (made)
      made->Release();
    return table;
  }

  static std::vector<std::string> Names(QAXIDesignTable* iTable) {
    std::vector<std::string> names;
    // The list belongs to the table and is not freed here. A table without a readable sheet has
    // none, which gives an empty vector.
    if (const QAXListValQAXUnicodeString* list = iTable->GetColumnNames())
      for (const QAXUnicodeString& n : *list)
        names.push_back(n.ToUTF8());
    return names;
  }

  static std::string LastError() {
    // Gives "identifier: message", or an empty text when no error is recorded. The text is put
    // together before the error object is released.
    QAXError* error = QAXError::QAXGetLastError();
    if (!error)
      return "";
    std::string text =
        error->GetMsgId().CastToCharPtr() + std::string(": ") + error->GetNLSMessage().ToUTF8();
    error->Release();
    return text;
  }

  TempDir dir;
};

} // namespace

TEST_F(QAXFepDesignTableTest, EachSeparatorForm) {
  // Four spellings of the same three rows. In turn they bring a plain comma inside a tab-separated
  // cell, mixed line ends, an empty line with blanks around a number and a quoted comma, and a
  // byte order mark with no line end after the last row.
  const char* texts[] = {
      "PartNumber\tSize\tMaterial\nB-10\t10\tSteel\nB-12\t12\tBrass, cast\n",
      "PartNumber;Size;Material\nB-10;10;Steel\r\nB-12;12;Brass, cast\n",
      "PartNumber,Size,Material\n\nB-10, 10 ,Steel\nB-12,12,\"Brass, cast\"\n",
      "\xEF\xBB\xBFPartNumber;Size;Material\nB-10;10;Steel\nB-12;12;\"Brass, cast\"",
  };
  for (const char* text : texts) {
    QAXIDesignTable_var table = Table(Write(text));
    ASSERT_NE(table, NULL_var) << text << ": " << LastError();
    EXPECT_EQ(Names(table), (std::vector<std::string>{"PartNumber", "Size", "Material"})) << text;
    QAXIFepSheet* sheet = table->GetSheet();
    ASSERT_NE(sheet, nullptr);
    // The names row counts, the empty line of the third text does not.
    EXPECT_EQ(sheet->GetRowCount(), 3) << text;
    EXPECT_EQ(sheet->GetColumnCount(), 3) << text;
    // Cells are asked for by row and column, both from 1, with the names in row 1. The third text
    // writes this cell as " 10 ", so the blanks must have been dropped.
    EXPECT_EQ(sheet->GetCell(2, 2).ToUTF8(), "10") << text;
    EXPECT_EQ(table->GetCell(3, 3).ToUTF8(), "Brass, cast") << text;
    EXPECT_EQ(table->GetCell(1, 1).ToUTF8(), "PartNumber") << text;
    // A row past the end, or column 0, gives an empty text rather than an error.
    EXPECT_EQ(table->GetCell(4, 1).ToUTF8(), "") << text;
    EXPECT_EQ(table->GetCell(2, 0).ToUTF8(), "") << text;
    sheet->Release();
  }

  // With sheet code 1 each line of the file is a column. Row 3 of column 2 is therefore the third
  // entry of the second line, 12.
  QAXIDesignTable_var transposed = Table(Write("PartNumber;B-10;B-12\nSize;10;12\n"), 1);
  ASSERT_NE(transposed, NULL_var);
  EXPECT_EQ(Names(transposed), (std::vector<std::string>{"PartNumber", "Size"}));
  EXPECT_EQ(transposed->GetCell(3, 2).ToUTF8(), "12");
  QAXIFepSheet* sheet = transposed->GetSheet();
  EXPECT_EQ(sheet->GetSheetCode(), 1);
  sheet->Release();
}

TEST_F(QAXFepDesignTableTest, ConfigurationsValuateTheAssociatedParameters) {
  QAXIDesignTable_var table = Table(Write(kParts));
  ASSERT_NE(table, NULL_var) << LastError();
  QAXIFepParm_var part = String("", "PartNumber"), size = Integer(0, "Size"),
                  diameter = OfMagnitude("Length", "Diameter"), material = String("", "Material"),
                  active = Boolean(QAXFep::False, "Active");
  // Plain pointers borrowed from the handles above, which keep the parameters alive. The array
  // counts from 0 and the columns from 1, hence c - 1.
  QAXIFepParm* parms[] = {part, size, diameter, material, active};
  for (int c = 1; c <= 5; ++c)
    ASSERT_EQ(table->AssociateColumn(c, parms[c - 1]), S_OK) << c;
  // Associating columns applies nothing: 0 means that no configuration has been chosen.
  EXPECT_EQ(table->GetCurrentConfiguration(), 0);

  const struct {
    const char* part;
    int size;
    double diameter;
    const char* material;
    QAXFep::Boolean active;
  } rows[] = {{"B-10", 10, 0.01, "Steel", QAXFep::True},
              {"B-12", 12, 0.012, "Brass", QAXFep::False},
              {"B-16", 16, 0.016, "Steel", QAXFep::True}};
  // Not in file order, so each row must be applied whatever the one before it was. Ending with 2
  // matters, as the refused numbers below are checked against that configuration.
  for (int n : {1, 3, 2}) {
    ASSERT_EQ(table->SetCurrentConfiguration(n), S_OK) << n;
    EXPECT_EQ(table->GetCurrentConfiguration(), n);
    const auto& r = rows[n - 1];
    EXPECT_EQ(part->ValueAsString().ToUTF8(), r.part) << n;
    EXPECT_EQ(size->ValueAsInteger(), r.size) << n;
    EXPECT_DOUBLE_EQ(diameter->ValueAsReal(), r.diameter) << n;
    EXPECT_EQ(material->ValueAsString().ToUTF8(), r.material) << n;
    EXPECT_EQ(active->ValueAsBoolean(), r.active) << n;
  }
  EXPECT_EQ(QAXLifErrorManager::Instance()->Reported().size(), 0u);

  // 4 is the first number too many, although the sheet has four rows, because the names row is not
  // a configuration.
  for (int bad : {0, -1, 4, 100}) {
    EXPECT_EQ(table->SetCurrentConfiguration(bad), E_FAIL) << bad;
    EXPECT_EQ(table->GetCurrentConfiguration(), 2) << bad;
    EXPECT_EQ(size->ValueAsInteger(), 12) << bad << ": nothing applied";
  }

  QAXListValQAXBaseUnknown_var inputs;
  QAXIFepRelation_var(static_cast<QAXBaseUnknown*>(table))->GetInputs(inputs);
  // The inputs are the associated parameters in column order, counted from 1.
  ASSERT_EQ(inputs.Size(), 5);
  // The list may hold another interface of the same parameter, so the implementations are compared
  // and not the pointers.
  EXPECT_EQ(inputs[1]->GetImpl(), part->GetImpl());
  EXPECT_EQ(inputs[5]->GetImpl(), active->GetImpl());
  QAXIFepParm* associated = table->GetAssociatedParameter(2);
  EXPECT_EQ(associated, static_cast<QAXIFepParm*>(size));
  // The associated parameter is handed out with a reference that the caller gives back.
  associated->Release();
  EXPECT_EQ(table->GetAssociatedParameter(6), nullptr);
}

TEST_F(QAXFepDesignTableTest, ARefusedCellLeavesItsParameterAndIsRecorded) {
  QAXIDesignTable_var table = Table(Write("Size;Material\n10;Steel\nten;Brass\n"));
  ASSERT_NE(table, NULL_var);
  QAXIFepParm_var size = Integer(0, "Size"), material = String("", "Material");
  // The check at association goes through the column's cells, so "ten" in the last row is enough
  // to refuse the parameter and leave the column free.
  EXPECT_EQ(table->AssociateColumn(1, size), E_FAIL) << "\"ten\" is no integer";
  EXPECT_EQ(table->GetAssociatedParameter(1), nullptr);
  // Lets the next association pass unchecked, which is the only way here to get a cell that fails
  // when it is applied.
  QAXFepDesignTable::DisableTypeCheckingForNextUpdate();
  EXPECT_EQ(table->AssociateColumn(1, size), S_OK);
  EXPECT_EQ(table->AssociateColumn(2, material), S_OK);
  ASSERT_EQ(table->SetCurrentConfiguration(1), S_OK);
  EXPECT_EQ(size->ValueAsInteger(), 10);
  // The call succeeds although one of its cells is refused: size keeps the 10 of configuration 1,
  // while "Brass" is still applied.
  ASSERT_EQ(table->SetCurrentConfiguration(2), S_OK);
  EXPECT_EQ(size->ValueAsInteger(), 10) << "the refused cell leaves the parameter";
  EXPECT_EQ(material->ValueAsString().ToUTF8(), "Brass") << "the other cells apply";
  const auto& reported = QAXLifErrorManager::Instance()->Reported();
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0].errorClass, "QAXLifDesignTableError");
  // The recorded text quotes the refused cell.
  EXPECT_NE(reported[0].text.ToUTF8().find("\"ten\""), std::string::npos)
      << reported[0].text.ToUTF8();

  QAXIFepParm_var other = Integer(0, "Other");
  EXPECT_EQ(table->AssociateColumn(1, other), E_FAIL) << "the disabling served one call";
  // Columns 0 and 3 lie outside the two that the table has.
  EXPECT_EQ(table->AssociateColumn(0, other), E_FAIL);
  EXPECT_EQ(table->AssociateColumn(3, other), E_FAIL);
  // A null parameter ends the association of the column.
  EXPECT_EQ(table->AssociateColumn(1, nullptr), S_OK);
  EXPECT_EQ(table->GetAssociatedParameter(1), nullptr);
}

TEST_F(QAXFepDesignTableTest, ColumnTypes) {
  // One column per case: whole numbers only, a real among whole numbers, true and false in either
  // case, a text beside a number, and no content at all. The last two are taken as strings.
  QAXIDesignTable_var table = Table(Write("I;R;B;S;Empty\n1;1.5;true;x;\n-2;3;FALSE;2;\n"));
  ASSERT_NE(table, NULL_var);
  QAXIFepType* expected[] = {QAXParmDictionary::IntegerType, QAXParmDictionary::RealType,
                             QAXParmDictionary::BooleanType, QAXParmDictionary::StringType,
                             QAXParmDictionary::StringType};
  for (int c = 1; c <= 5; ++c) {
    // The type comes with a reference, released after the comparison; for a column that does not
    // exist it is null.
    QAXIFepType* type = table->GetColumnType(c);
    EXPECT_EQ(type, expected[c - 1]) << c;
    if (type)
      type->Release();
  }
  EXPECT_EQ(table->GetColumnType(6), nullptr);
  QAXIFepParm_var length = OfMagnitude("Length");
  // Whole numbers without a unit are accepted for a length. From then on the column reports the
  // type of its parameter, not the one found from its cells.
  ASSERT_EQ(table->AssociateColumn(1, length), S_OK);
  QAXIFepType* type = table->GetColumnType(1);
  EXPECT_EQ(type, MagnitudeType("Length")) << "the associated parameter's type";
  type->Release();

  // Written under another name so that the file of the first table stays as it is. With no rows
  // below the names there are no cells to find a type from and no configuration 1.
  QAXIDesignTable_var namesOnly = Table(Write("A;B\n", "names.txt"));
  ASSERT_NE(namesOnly, NULL_var) << "a table of names only is a table";
  EXPECT_EQ(namesOnly->GetColumnType(1), nullptr);
  EXPECT_EQ(namesOnly->SetCurrentConfiguration(1), E_FAIL);
}

TEST_F(QAXFepDesignTableTest, UnusableFilesAreRefused) {
  const struct {
    const char* name;
    const char* text; // null: no file
    const char* reason;
  } rows[] = {
      {"missing.txt", nullptr, "not found"},
      {"empty.txt", "", "no rows"},
      {"blank.txt", "\n  \n\t\n", "no rows"},
      {"duplicate.txt", "A;B;A\n1;2;3\n", "\"A\" appears more than once"},
      {"ragged.txt", "A;B\n1;2\n1;2;3\n", "line 3 holds 3 cells"},
  };
  // For the row without text only the path is formed, so the file really is missing.
  for (const auto& r : rows) {
    const std::string path = r.text ? Write(r.text, r.name) : dir.File(r.name);
    // Cleared just before the attempt, so the error read afterwards comes from this file.
    QAXError::ClearLastError();
    EXPECT_EQ(Table(path), NULL_var) << r.name;
    const std::string error = LastError();
    // rfind with position 0 finds the text only at the very start, so this checks how the error
    // begins; the path and the reason may stand anywhere after it.
    EXPECT_EQ(error.rfind("DesignTableNotRead: ", 0), 0u) << r.name << ": " << error;
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find(r.reason), std::string::npos) << r.name << ": " << error;
  }
  QAXBaseUnknown* factory = QAXGlobalFunctions::GetTypeDictionary()->GetVolatileFactory();
  QAXIFepRelationFactory_var relations(factory);
  factory->Release();
  EXPECT_EQ(relations->CreateDesignTable("T", "", Write("A\n1\n").c_str(), 2, 0), nullptr)
      << "an unknown sheet code";
  // A row with fewer cells than names is filled up, whereas "ragged.txt" above fails because its
  // third line, counting the names, has a cell too many.
  EXPECT_NE(Table(Write("A;B\n1\n", "short.txt")), NULL_var) << "short rows are padded";
}

TEST_F(QAXFepDesignTableTest, ReadAgainWhenTheFileChanges) {
  const std::string path = Write("A;B\n1;2\n");
  QAXIDesignTable_var table = Table(path);
  ASSERT_NE(table, NULL_var);
  // The first argument forces the reading: without it an unchanged file is left alone and the
  // answer is False.
  EXPECT_EQ(table->ReloadSheet(QAXFep::False, nullptr), QAXFep::False) << "unchanged";
  EXPECT_EQ(table->ReloadSheet(QAXFep::True, nullptr), QAXFep::True);
  const QAXListValQAXUnicodeString* names = table->GetColumnNames();
  ASSERT_NE(names, nullptr);
  // Two calls in a row give the same list, so the caller must not free it. The pointer is not used
  // once the file changes below.
  EXPECT_EQ(names, table->GetColumnNames()) << "kept by the table";

  WriteFile(path, "A;B;C\n1;2;3\n4;5;6\n");
  // No reload is asked for: GetSheet itself notices the changed file and reads it again.
  QAXIFepSheet* sheet = table->GetSheet();
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->GetRowCount(), 3);
  sheet->Release();
  EXPECT_EQ(Names(table), (std::vector<std::string>{"A", "B", "C"}));

  WriteFile(path, "A;A\n1;2\n");
  // Moves the file's time on by five seconds, so the change shows even if both writes fall within
  // one step of the file clock.
  std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) +
                                             std::chrono::seconds(5));
  // When the new content is refused, the rows read before are not kept either: sheet and names are
  // null and no configuration can be set, although the table itself remains.
  EXPECT_EQ(table->GetSheet(), nullptr) << "a name given twice";
  EXPECT_EQ(table->GetColumnNames(), nullptr);
  EXPECT_EQ(table->SetCurrentConfiguration(1), E_FAIL);

  std::filesystem::remove(path);
  EXPECT_EQ(table->GetSheet(), nullptr);
  // The table still knows its path, so it works again as soon as a usable file is back there.
  WriteFile(path, "X\n7\n");
  sheet = table->GetSheet();
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(table->GetCell(2, 1).ToUTF8(), "7");
  sheet->Release();
}

TEST_F(QAXFepDesignTableTest, TheSheet) {
  const std::string path = dir.Path().string() + "/./sub/../table.txt";
  // The path goes through "sub" and back out, so that folder has to exist for the path to lead to
  // table.txt.
  std::filesystem::create_directories(dir.Path() / "sub");
  Write(kParts);
  QAXIDesignTable_var table = Table(path);
  ASSERT_NE(table, NULL_var) << LastError();
  QAXIFepSheet* sheet = table->GetSheet();
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->GetSourceFilePath().ToUTF8(), path) << "kept as given";
  EXPECT_EQ(sheet->GetOwnKind(), 0);
  EXPECT_EQ(sheet->IsSheetPDMBased(), 0);
  int outOfStep = -1;
  // The sheet is not PDM based, so this question fails rather than giving an answer.
  EXPECT_EQ(sheet->IsSynchroWithPDMVersion(outOfStep), E_FAIL);
  EXPECT_EQ(sheet->GetSheetCode(), 0);
  // FindRow gives the sheet row, so "B-12", the second configuration, is row 3.
  EXPECT_EQ(sheet->FindRow(1, "B-12"), 3);
  // The search after this must give the same kind of answer as the one before, with the column
  // indexed or not. Column 9 does not exist, and indexing it must do no harm.
  sheet->IndexColumn(1);
  sheet->IndexColumn(9);
  EXPECT_EQ(sheet->FindRow(1, "B-16"), 4);
  // 0 means not found, and upper and lower case differ.
  EXPECT_EQ(sheet->FindRow(1, "b-16"), 0);
  // "Steel" stands in rows 2 and 4; the first one is given.
  EXPECT_EQ(sheet->FindRow(4, "Steel"), 2) << "the first row";
  EXPECT_EQ(sheet->FindRow(1, "PartNumber"), 0) << "the names row is no configuration";
  sheet->Release();
}

TEST_F(QAXFepDesignTableTest, OtherViewsAndRemoval) {
  QAXIDesignTable_var table = Table(Write(kParts));
  ASSERT_NE(table, NULL_var);
  EXPECT_STREQ(table->GetImpl()->IsA(), "QAXDesignTable");
  // The handles below are other interfaces of the same table object, each made from its base
  // interface.
  QAXIAlias_var alias(static_cast<QAXBaseUnknown*>(table));
  EXPECT_EQ(alias->GetAlias().ToUTF8(), "Table");
  alias->SetAlias("Bolts");
  EXPECT_EQ(alias->GetAlias().ToUTF8(), "Bolts");
  QAXIExternalSourceControl_var control(static_cast<QAXBaseUnknown*>(table));
  EXPECT_EQ(control->SetState(3), S_OK);
  EXPECT_EQ(control->GetState(), 3);
  EXPECT_EQ(QAXFepDesignTable::IsDTFileModifiedSinceVelmoraSave(table), 0);

  QAXIFepParm_var size = Integer(0, "Size");
  ASSERT_EQ(table->AssociateColumn(2, size), S_OK);
  // This reference is held across the removal, so that the sheet can still be looked at
  // afterwards.
  QAXIFepSheet* kept = table->GetSheet();
  LifeCycleObject_var removal(static_cast<QAXBaseUnknown*>(table));
  EXPECT_EQ(removal->remove(0), S_OK);
  // The handle still points to the removed object, which reports itself as null and answers every
  // call below with null or a failure.
  EXPECT_EQ(table->IsNull(), 1);
  EXPECT_EQ(table->GetSheet(), nullptr);
  EXPECT_EQ(table->SetCurrentConfiguration(1), E_FAIL);
  EXPECT_EQ(kept->GetRowCount(), 4) << "without the memory clean, the sheet goes with the table";
  kept->Release();

  // With the flag on, removal empties the sheet even while someone holds it: kept then has 0 rows
  // instead of 4. The reference must still be released.
  QAXFepSheet::ForceMemoryCleanAtRemove(1);
  EXPECT_EQ(QAXFepSheet::GetForceMemoryCleanAtRemove(), 1);
  QAXIDesignTable_var other = Table(Write(kParts, "other.txt"));
  kept = other->GetSheet();
  EXPECT_EQ(LifeCycleObject_var(static_cast<QAXBaseUnknown*>(other))->remove(0), S_OK);
  EXPECT_EQ(kept->GetRowCount(), 0) << "freed at once";
  kept->Release();
}

TEST_F(QAXFepDesignTableTest, ConfigurationsDriveFormulas) {
  QAXIDesignTable_var table = Table(Write(kParts));
  QAXIFepParm_var size = Integer(0, "Size");
  QAXIFepParm_var twice = Integer(0, "Twice");
  ASSERT_EQ(table->AssociateColumn(2, size), S_OK);
  QAXBaseUnknown* factory = QAXGlobalFunctions::GetTypeDictionary()->GetVolatileFactory();
  QAXIFepRelationFactory_var relations(factory);
  factory->Release();
  QAXListValQAXBaseUnknown_var inputs;
  // The formula names its input as "Size", the name the parameter was made with.
  inputs.Append(QAXBaseUnknown_var(static_cast<QAXIFepParm*>(size)));
  QAXIFepRelation* formula =
      relations->CreateFormula("F", "", "", twice, &inputs, "Size * 2", nullptr, QAXFep::True);
  ASSERT_NE(formula, nullptr);
  // Configuration 3 is B-16 with size 16, so the formula must give 32. The test asks for no update
  // between setting the configuration and reading the result.
  ASSERT_EQ(table->SetCurrentConfiguration(3), S_OK);
  EXPECT_EQ(twice->ValueAsInteger(), 32);
  formula->Release();
}
