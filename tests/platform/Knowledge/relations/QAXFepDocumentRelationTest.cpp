/*
 * Checks that formulas, functions and design tables made in a document are features that survive
 * saving and reopening. The usual path is to make them through the document's factories, check
 * values and MemberCount, call SaveAndReopen, then find them again by name with Member and drive
 * them once more. Handles are scoped to blocks or fetched anew around a reopening, since they
 * belong to the document as it was before. Errors reported along the way are counted through
 * QAXLifErrorManager.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "KnowledgeTestComponents.h"
#include "KnowledgeTestDocument.h"
#include "LifeCycleObject.h"
#include "QAXFepDesignTable.h"
#include "QAXFepEvalContextImpl.h"
#include "QAXIAlias.h"
#include "QAXIDesignTable.h"
#include "QAXIFepExpression.h"
#include "QAXIFepFunction.h"
#include "QAXIFepRelation.h"
#include "QAXIFepSheet.h"
#include "QAXLifErrorManager.h"
#include "QAXParmDictionary.h"

using namespace kelvory::test;

namespace {

using QAXFepDocumentRelation = KnowledgeDocumentTest;

// Turns a factory's raw reference into a handle without leaking it: the handle takes its own
// reference first, then the made one is released. A null result passes through as a null handle,
// so refusals can still be tested.
template <class I> QAX_var<I> Take(I* iMade) {
  QAX_var<I> handle(iMade);
  if (iMade)
    iMade->Release();
  return handle;
}

QAXIFepParm_var ParmOf(QAXBaseUnknown* iFeature) {
  return QAXIFepParm_var(iFeature);
}

// Answers E_NOINTERFACE when the object, or a null handle, offers no LifeCycleObject; otherwise it
// returns what remove gives.
int Remove(QAXBaseUnknown* iObject) {
  LifeCycleObject_var removal(iObject);
  return removal ? removal->remove(0) : E_NOINTERFACE;
}

} // namespace

TEST_F(QAXFepDocumentRelation, FormulasAreFeaturesThatComputeAfterTheReopening) {
  NewDocument();
  {
    // These handles end with the block, before the document is closed and reopened.
    QAXIFepParm_var length = Take(parms->CreateLiteral(MagnitudeType("Length"), "Length"));
    QAXIFepParm_var width = Take(parms->CreateLiteral(MagnitudeType("Length"), "Width"));
    QAXIFepParm_var area = Take(parms->CreateLiteral(MagnitudeType("Area"), "Area"));
    length->Valuate(QAXUnicodeString("2m"));
    width->Valuate(QAXUnicodeString("3m"));
    QAXListValQAXBaseUnknown_var inputs;
    inputs.Append(QAXBaseUnknown_var(static_cast<QAXIFepParm*>(length)));
    inputs.Append(QAXBaseUnknown_var(static_cast<QAXIFepParm*>(width)));
    QAXIFepRelation_var formula = Take(relations->CreateFormula(
        "Area", "c1", "c2", area, &inputs, "Length*Width", nullptr, QAXFep::True));
    ASSERT_NE(formula, NULL_var);
    EXPECT_STREQ(formula->GetImpl()->IsA(), "QAXFormula");
    // Area follows its inputs: 2 * 3 = 6 at creation, then 4 * 3 = 12 once Length is changed, with
    // no explicit update call.
    EXPECT_EQ(area->ValueAsReal(), 6);
    length->Valuate(QAXUnicodeString("4m"));
    EXPECT_EQ(area->ValueAsReal(), 12);
    // While an active formula computes it, a parameter refuses direct values.
    EXPECT_EQ(area->Valuate(1.0), E_FAIL);
    // Three parameters and the formula, which is a member in its own right.
    EXPECT_EQ(MemberCount(), 4);
  }
  SaveAndReopen();
  QAXIFepParm_var area = ParmOf(Member("Area"));
  EXPECT_EQ(area->ValueAsReal(), 12) << "the stored value";
  QAXIParmValuator_var valuator = area->GetValuator();
  ASSERT_NE(valuator, NULL_var) << "the formula came back";
  EXPECT_EQ(valuator->Show().ToUTF8(), "Length*Width");
  EXPECT_EQ(area->Valuate(1.0), E_FAIL) << "still computed";

  // Inputs first used after the reopening drive the formula.
  QAXIFepParm_var width = ParmOf(Member("Width"));
  // Length was saved as 4 m, so 4 * 0.5 = 2. Width is fetched only now, which shows that the link
  // works without the input having been touched before.
  width->Valuate(QAXUnicodeString("50cm"));
  EXPECT_EQ(area->ValueAsReal(), 2);
  QAXIFepRelation_var formula(static_cast<QAXBaseUnknown*>(valuator));
  QAXListValQAXBaseUnknown_var inputs;
  formula->GetInputs(inputs);
  ASSERT_EQ(inputs.Size(), 2);
  // Lists count from 1 and keep the order given at creation, so Width is second.
  EXPECT_EQ(inputs[2]->GetImpl(), width->GetImpl());

  EXPECT_EQ(formula->Deactivate(), S_OK);
  SaveAndReopen();
  // Both handles are fetched again because the old ones point into the document before this second
  // reopening.
  area = ParmOf(Member("Area"));
  formula = QAXIFepRelation_var(static_cast<QAXBaseUnknown*>(area->GetValuator()));
  ASSERT_NE(formula, NULL_var);
  EXPECT_EQ(formula->IsActive(), QAXFep::False) << "the state is saved";
  // An inactive formula leaves its output free, so 1.0 is accepted. Activate then computes again
  // and overwrites it with 4 * 0.5 = 2.
  EXPECT_EQ(area->Valuate(1.0), S_OK);
  EXPECT_EQ(formula->Activate(), S_OK);
  EXPECT_EQ(area->ValueAsReal(), 2);

  EXPECT_EQ(Remove(formula), S_OK);
  // Drops the test's own hold on the removed formula before asking Area for its valuator.
  formula = NULL_var;
  EXPECT_EQ(area->GetValuator(), NULL_var);
  EXPECT_EQ(area->ValueAsReal(), 2) << "the last value stays";
  // With the formula gone, Area is an ordinary parameter again and takes direct values.
  EXPECT_EQ(area->Valuate(1.0), S_OK);
}

// Three refusals, each giving null: a volatile input, a volatile output and a body that does not
// parse. Only the last is reported as an error, hence exactly one entry, and the member count
// stays at 1 for Local.
TEST_F(QAXFepDocumentRelation, RelationsLinkOnlyParametersOfTheDocument) {
  NewDocument();
  QAXIFepParm_var local = Take(parms->CreateInteger("Local", 1));
  QAXIFepParm_var volatileOne = Integer(2, "Volatile");
  QAXListValQAXBaseUnknown_var inputs;
  inputs.Append(QAXBaseUnknown_var(static_cast<QAXIFepParm*>(volatileOne)));
  EXPECT_EQ(
      relations->CreateFormula("F", "", "", local, &inputs, "Volatile", nullptr, QAXFep::True),
      nullptr);
  EXPECT_EQ(relations->CreateFormula("F", "", "", volatileOne, nullptr, "1", nullptr, QAXFep::True),
            nullptr);
  EXPECT_EQ(relations->CreateFormula("F", "", "", local, nullptr, "1 +", nullptr, QAXFep::True),
            nullptr);
  EXPECT_EQ(MemberCount(), 1) << "nothing made";
  const auto& reported = QAXLifErrorManager::Instance()->Reported();
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0].errorClass, "QAXLifSyntaxError");
}

// Removal has an order here: the formula goes first, then the parameters it links, until the
// document is empty.
TEST_F(QAXFepDocumentRelation, WorkParametersAndCopiedRelationsGoAgain) {
  // The chapter build's way: parameters and a formula made for a while, then removed.
  NewDocument();
  QAXIFepParm_var length = Take(parms->CreateReal("Length", 2));
  QAXIFepParm_var width = Take(parms->CreateReal("Width", 3));
  QAXIFepParm_var area = Take(parms->CreateLiteral(QAXParmDictionary::RealType, "Area"));
  QAXListValQAXBaseUnknown_var inputs;
  inputs.Append(QAXBaseUnknown_var(static_cast<QAXIFepParm*>(length)));
  inputs.Append(QAXBaseUnknown_var(static_cast<QAXIFepParm*>(width)));
  QAXIFepRelation_var formula = Take(relations->CreateFormula(
      "Area", "", "", area, &inputs, "Length*Width", nullptr, QAXFep::True));
  // Width stays 3, so Area must read 3 and then 15, recomputed at each change of Length.
  for (double l : {1.0, 5.0}) {
    length->Valuate(l);
    EXPECT_EQ(area->ValueAsReal(), l * 3);
  }
  // An unset input unsets the output rather than leaving the old 15 behind.
  width->Unset();
  EXPECT_EQ(area->IsSet(), 0);
  EXPECT_EQ(Remove(area->GetValuator()), S_OK);
  for (QAXIFepParm* p : {static_cast<QAXIFepParm*>(length), static_cast<QAXIFepParm*>(width),
                         static_cast<QAXIFepParm*>(area)})
    EXPECT_EQ(Remove(p), S_OK);
  EXPECT_EQ(MemberCount(), 0);
}

// Unlike a formula, a function with a faulty body is still made: it exists as a feature, answers
// False to IsValid and keeps that state through the reopening.
TEST_F(QAXFepDocumentRelation, FunctionsAreFeaturesToo) {
  NewDocument();
  {
    QAXIFepFunction_var f;
    QAXBaseUnknown* made = relations->CreateFunction(
        "Exp", "Exp", "(a : IntegerType, b : IntegerType) : IntegerType", "a * b + 1");
    ASSERT_NE(made, nullptr);
    // The handle takes its own reference from made, which is then released.
    f = made;
    made->Release();
    EXPECT_STREQ(f->GetImpl()->IsA(), "QAXFunction");
    EXPECT_EQ(f->IsValid(), QAXFep::True);
    QAXBaseUnknown* bad =
        relations->CreateFunction("Bad", "", "(a : IntegerType) : IntegerType", "a +");
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(QAXIFepFunction_var(bad)->IsValid(), QAXFep::False);
    bad->Release();
    // One entry, for "Bad"; the same count is expected after the reopening, when both bodies are
    // compiled again.
    EXPECT_EQ(QAXLifErrorManager::Instance()->Reported().size(), 1u);
  }
  SaveAndReopen();
  QAXIFepFunction_var f(static_cast<QAXBaseUnknown*>(Member("Exp")));
  ASSERT_NE(f, NULL_var);
  EXPECT_EQ(f->IsValid(), QAXFep::True);
  QAXIFepExpression_var texts(static_cast<QAXBaseUnknown*>(f));
  EXPECT_EQ(texts->GetBody().ToUTF8(), "a * b + 1");
  QAXListValQAXBaseUnknown_var arguments;
  arguments.Append(QAXBaseUnknown_var(static_cast<QAXIFepParm*>(Integer(6))));
  arguments.Append(QAXBaseUnknown_var(static_cast<QAXIFepParm*>(Integer(7))));
  QAXIFepParm_var result = Integer(0);
  QAXFepEvalContextImpl context;
  EXPECT_EQ(f->Evaluate(arguments, result, &context), S_OK);
  // The arguments go to a and b by position: 6 * 7 + 1 = 43.
  EXPECT_EQ(result->ValueAsInteger(), 43);
  QAXIFepFunction_var bad(static_cast<QAXBaseUnknown*>(Member("Bad")));
  EXPECT_EQ(bad->IsValid(), QAXFep::False);
  EXPECT_EQ(QAXLifErrorManager::Instance()->Reported().size(), 1u)
      << "a reopened function compiles silently";
}

// The association of a column with a parameter and the chosen configuration are both saved, so the
// reopened table can go on driving Size.
TEST_F(QAXFepDocumentRelation, DesignTablesAreFeaturesWithTheirAssociations) {
  const std::string path = dir.File("parts.txt");
  WriteFile(path, "PartNumber;Size\nB-10;10\nB-12;12\n");
  NewDocument();
  {
    QAXIDesignTable_var table = Take(relations->CreateDesignTable("Bolts", "", path.c_str(), 0, 0));
    ASSERT_NE(table, NULL_var);
    EXPECT_STREQ(table->GetImpl()->IsA(), "QAXDesignTable");
    QAXIAlias_var alias(static_cast<QAXBaseUnknown*>(table));
    EXPECT_EQ(alias->GetAlias().ToUTF8(), "Bolts");
    QAXIFepParm_var size = Take(parms->CreateInteger("Size", 0));
    ASSERT_EQ(table->AssociateColumn(2, size), S_OK);
    // Configurations count from 1 below the header line, so 2 is the row B-12 and column 2 gives
    // 12.
    ASSERT_EQ(table->SetCurrentConfiguration(2), S_OK);
    EXPECT_EQ(size->ValueAsInteger(), 12);
    // A missing source file gives null and adds no member; the count of 2 is the table and Size.
    EXPECT_EQ(relations->CreateDesignTable("Missing", "", dir.File("none.txt").c_str(), 0, 0),
              nullptr);
    EXPECT_EQ(MemberCount(), 2);
  }
  SaveAndReopen();
  QAXIDesignTable_var table(static_cast<QAXBaseUnknown*>(Member("Bolts")));
  ASSERT_NE(table, NULL_var);
  EXPECT_EQ(table->GetCurrentConfiguration(), 2);
  // The parameter comes with a reference, released after its last use below.
  QAXIFepParm* size = table->GetAssociatedParameter(2);
  ASSERT_NE(size, nullptr);
  EXPECT_EQ(size->GetName().ToUTF8(), "Size");
  // Moving to the first row sets Size to 10, which shows the link works and not just the stored
  // number.
  ASSERT_EQ(table->SetCurrentConfiguration(1), S_OK);
  EXPECT_EQ(size->ValueAsInteger(), 10);
  size->Release();
  QAXIFepSheet* sheet = table->GetSheet();
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->GetSourceFilePath().ToUTF8(), path);
  sheet->Release();

  EXPECT_EQ(QAXFepDesignTable::IsDTFileModifiedSinceVelmoraSave(table), 0);
  // Moves the file's time 100 seconds ahead instead of rewriting it, so the result does not depend
  // on how fast the test runs or how finely the file system keeps times.
  std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) +
                                             std::chrono::seconds(100));
  EXPECT_EQ(QAXFepDesignTable::IsDTFileModifiedSinceVelmoraSave(table), 1);
}
