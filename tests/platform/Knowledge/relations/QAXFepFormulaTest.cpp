/*
 * Exercises formulas made by the volatile relation factory: an active formula computes one output
 * parameter from a text body over its input parameters, and computes it again when an input
 * changes. The tests build parameters with the shared helpers, bind them through Formula() and
 * then check the output, its valuator and the recorded errors. A formula works while a handle
 * holds it, and the output becomes free again once the last handle goes. Errors land in one shared
 * manager, so the fixture resets it around each test and Errors() empties it between checks.
 */
#include <gtest/gtest.h>

#include <string>

#include "KnowledgeTestComponents.h"
#include "KnowledgeTestInstances.h"
#include "LifeCycleObject.h"
#include "QAXGlobalFunctions.h"
#include "QAXIAlias.h"
#include "QAXIFepRelation.h"
#include "QAXIFepRelationFactory.h"
#include "QAXLifErrorManager.h"
#include "QAXParmDictionary.h"

using namespace kelvory::test;

namespace {

QAXIFepRelationFactory_var VolatileRelations() {
  // The getter hands over a reference. The handle takes its own, so this one has to be released
  // here or the factory would leak.
  QAXBaseUnknown* factory = QAXGlobalFunctions::GetTypeDictionary()->GetVolatileFactory();
  QAXIFepRelationFactory_var relations(factory);
  factory->Release();
  return relations;
}

class QAXFepFormulaTest : public ::testing::Test {
protected:
  void SetUp() override { QAXLifErrorManager::Instance()->Reset(); }
  void TearDown() override { QAXLifErrorManager::Instance()->Reset(); }

  // A formula of the volatile factory computing iOutput from iInputs; null when refused.
  static QAXIFepRelation_var Formula(QAXIFepParm* iOutput,
                                     std::initializer_list<QAXIFepParm*> iInputs, const char* iBody,
                                     QAXFep::Boolean iActive = QAXFep::True) {
    QAXListValQAXBaseUnknown_var inputs;
    for (QAXIFepParm* p : iInputs)
      inputs.Append(QAXBaseUnknown_var(p));
    // A refused formula comes back as a null pointer, which gives a null handle. Otherwise the
    // creation reference is dropped below, so the returned handle is the sole owner on the
    // caller's side and its end removes the formula.
    QAXIFepRelation* made =
        VolatileRelations()->CreateFormula("F", "", "", iOutput, &inputs, iBody, nullptr, iActive);
    QAXIFepRelation_var handle(made);
    if (made)
      made->Release();
    return handle;
  }

  // Classes of the errors recorded so far, in order ("S" for a syntax error).
  static std::string Errors() {
    QAXLifErrorManager* m = QAXLifErrorManager::Instance();
    // Level 0 lets errors of low levels through as well, so errors still held in open scopes show
    // up in the string too.
    m->CloseAllScopes(0);
    std::string out;
    for (const QAXLifErrorRecord& r : m->Reported())
      out += r.errorClass == "QAXLifSyntaxError"       ? "S"
             : r.errorClass == "QAXLifEvaluationError" ? "E"
                                                       : "?";
    m->Reset();
    return out;
  }
};

} // namespace

TEST_F(QAXFepFormulaTest, ComputesAtOnceAndOnEveryInputChange) {
  QAXIFepParm_var length = OfMagnitude("Length", "Length");
  QAXIFepParm_var width = OfMagnitude("Length", "Width");
  QAXIFepParm_var area = OfMagnitude("Area", "Area");
  length->Valuate(QAXUnicodeString("20mm"));
  width->Valuate(QAXUnicodeString("1cm"));
  // 20mm times 1cm is 0.02 * 0.01 = 0.0002 in square metres. Values are kept in SI units whatever
  // unit the text used.
  QAXIFepRelation_var f = Formula(area, {length, width}, "Length*Width");
  ASSERT_NE(f, NULL_var);
  EXPECT_EQ(f->IsActive(), QAXFep::True);
  EXPECT_DOUBLE_EQ(area->ValueAsReal(), 0.0002);
  EXPECT_EQ(Shown(area), "0.0002m2");

  EXPECT_EQ(length->Valuate(QAXUnicodeString("30mm")), S_OK);
  EXPECT_DOUBLE_EQ(area->ValueAsReal(), 0.0003);
  EXPECT_EQ(width->Unset(), S_OK);
  EXPECT_EQ(area->IsSet(), 0) << "an unset input unsets the output";
  // A bare number is taken in metres, so the area becomes 0.03 * 0.02 = 0.0006. Setting the input
  // again is enough to bring the unset output back.
  EXPECT_EQ(width->Valuate(0.02), S_OK);
  EXPECT_DOUBLE_EQ(area->ValueAsReal(), 0.0006);
  EXPECT_EQ(Errors(), "");

  QAXListValQAXBaseUnknown_var inputs, outputs;
  f->GetInputs(inputs);
  f->GetOutputs(outputs);
  ASSERT_EQ(inputs.Size(), 2);
  // These lists count from 1 and keep the order given at creation. The handles may be of different
  // interfaces, so identity is compared through GetImpl().
  EXPECT_EQ(inputs[1]->GetImpl(), length->GetImpl());
  EXPECT_EQ(inputs[2]->GetImpl(), width->GetImpl());
  ASSERT_EQ(outputs.Size(), 1);
  EXPECT_EQ(outputs[1]->GetImpl(), area->GetImpl());
  EXPECT_EQ(f->GetBody().ToUTF8(), "Length*Width");
  EXPECT_STREQ(f->IsA(), "QAXFormula");
}

TEST_F(QAXFepFormulaTest, TheOutputIsComputedOnly) {
  QAXIFepParm_var a = Integer(2, "a");
  QAXIFepParm_var b = Integer(0, "b");
  QAXIFepRelation_var f = Formula(b, {a}, "a * 10");
  ASSERT_NE(f, NULL_var);
  EXPECT_EQ(b->ValueAsInteger(), 20);
  // The formula itself acts as the valuator of its output. It agrees to give up the link to b but
  // not the one to its input a, and a has no valuator of its own.
  QAXIParmValuator_var valuator = b->GetValuator();
  ASSERT_NE(valuator, NULL_var);
  EXPECT_EQ(valuator->GetImpl(), f->GetImpl());
  EXPECT_EQ(valuator->Show().ToUTF8(), "a * 10");
  EXPECT_EQ(valuator->AllowLinkRemoval(b), S_OK);
  EXPECT_EQ(valuator->AllowLinkRemoval(a), E_FAIL);
  EXPECT_EQ(a->GetValuator(), NULL_var);

  // While the formula is active, writing or unsetting the output fails and leaves the computed 20
  // in place.
  EXPECT_EQ(b->Valuate(5), E_FAIL);
  EXPECT_EQ(b->Valuate(QAXUnicodeString("5")), E_FAIL);
  EXPECT_EQ(b->Unset(), E_FAIL);
  EXPECT_EQ(b->ValueAsInteger(), 20);

  EXPECT_EQ(f->Deactivate(), S_OK);
  EXPECT_EQ(b->Valuate(5), S_OK) << "an inactive formula does not compute";
  // The change of a does not reach b while the formula is inactive. Activating computes from the
  // current input, 3 * 10 = 30, and overwrites the 5 written by hand.
  a->Valuate(3);
  EXPECT_EQ(b->ValueAsInteger(), 5);
  EXPECT_EQ(f->Activate(), S_OK);
  EXPECT_EQ(b->ValueAsInteger(), 30);
}

TEST_F(QAXFepFormulaTest, MadeInactiveItWaitsForActivation) {
  QAXIFepParm_var a = Integer(2, "a");
  // The output starts without a value, so IsSet() tells whether anything was computed. The
  // inactive formula is already registered as its valuator.
  QAXIFepParm_var b = Literal(QAXParmDictionary::IntegerType, "b");
  QAXIFepRelation_var f = Formula(b, {a}, "a + 1", QAXFep::False);
  ASSERT_NE(f, NULL_var);
  EXPECT_EQ(f->IsActive(), QAXFep::False);
  EXPECT_EQ(b->IsSet(), 0);
  EXPECT_NE(b->GetValuator(), NULL_var);
  EXPECT_EQ(f->Activate(), S_OK);
  EXPECT_EQ(b->ValueAsInteger(), 3);
}

TEST_F(QAXFepFormulaTest, ChainsRunInDependencyOrder) {
  // d reads a directly and through b and c; computed with a stale c it divides by zero.
  QAXIFepParm_var a = Real(1, "a");
  QAXIFepParm_var b = Real(0, "b");
  QAXIFepParm_var c = Real(0, "c");
  QAXIFepParm_var d = Real(0, "d");
  QAXIFepRelation_var fb = Formula(b, {a}, "a + 1");
  // Made before fc on purpose, so creation order differs from dependency order. Here c is still a
  // plain 0 and d becomes 2 / 2 / (0 - 2 + 1) = -1; making fc must then bring d to 1.
  QAXIFepRelation_var fd = Formula(d, {b, c, a}, "b / b / (c - 2*a + 1)");
  QAXIFepRelation_var fc = Formula(c, {a}, "a * 2");
  ASSERT_TRUE(fb && fc && fd);
  EXPECT_DOUBLE_EQ(d->ValueAsReal(), 1.0);
  Errors();
  // With a going from 1 to 1.5, a stale c of 2 would give the divisor 2 - 3 + 1 = 0, while the
  // fresh c of 3 gives 1. The chosen values keep b away from zero, so b / b stays defined.
  for (double value : {1.5, 4.0, -2.0}) {
    EXPECT_EQ(a->Valuate(value), S_OK);
    EXPECT_DOUBLE_EQ(b->ValueAsReal(), value + 1) << value;
    EXPECT_DOUBLE_EQ(c->ValueAsReal(), value * 2) << value;
    EXPECT_DOUBLE_EQ(d->ValueAsReal(), 1.0) << value;
    EXPECT_EQ(Errors(), "") << value;
  }
}

TEST_F(QAXFepFormulaTest, AFormulaClosingACycleIsInactive) {
  QAXIFepParm_var a = Integer(0, "a");
  QAXIFepParm_var b = Integer(1, "b");
  QAXIFepRelation_var fa = Formula(a, {b}, "b + 1");
  ASSERT_NE(fa, NULL_var);
  // fa already computes a from b, so this one would close the loop. It is still created, but
  // inactive, and b keeps its value.
  QAXIFepRelation_var fb = Formula(b, {a}, "a * 2");
  ASSERT_NE(fb, NULL_var);
  EXPECT_EQ(fa->IsActive(), QAXFep::True);
  EXPECT_EQ(fb->IsActive(), QAXFep::False);
  EXPECT_EQ(fb->Activate(), E_FAIL);
  EXPECT_EQ(b->Valuate(5), S_OK) << "b is not computed while its formula is inactive";
  EXPECT_EQ(a->ValueAsInteger(), 6);

  QAXIFepParm_var x = Integer(1, "x");
  // A formula reading its own output is the shortest cycle and is treated alike: made, inactive, x
  // untouched.
  QAXIFepRelation_var self = Formula(x, {x}, "x + 1");
  ASSERT_NE(self, NULL_var);
  EXPECT_EQ(self->IsActive(), QAXFep::False);
  EXPECT_EQ(x->ValueAsInteger(), 1);

  // A longer loop: p -> q -> r -> p.
  QAXIFepParm_var p = Integer(1, "p"), q = Integer(0, "q"), r = Integer(0, "r");
  // The first two links give q = 2 and r = 3. The third would feed r back into p, so it alone
  // stays inactive.
  QAXIFepRelation_var pq = Formula(q, {p}, "p + 1");
  QAXIFepRelation_var qr = Formula(r, {q}, "q + 1");
  QAXIFepRelation_var rp = Formula(p, {r}, "r + 1");
  EXPECT_EQ(pq->IsActive(), QAXFep::True);
  EXPECT_EQ(qr->IsActive(), QAXFep::True);
  EXPECT_EQ(rp->IsActive(), QAXFep::False);
  EXPECT_EQ(r->ValueAsInteger(), 3);
}

TEST_F(QAXFepFormulaTest, RemovingTheFormulaLeavesTheLastValue) {
  QAXIFepParm_var a = Integer(2, "a");
  QAXIFepParm_var b = Integer(0, "b");
  {
    // This handle is the sole owner, so leaving the block destroys the formula. b keeps 4, follows
    // a no more and can be written again.
    QAXIFepRelation_var f = Formula(b, {a}, "a * a");
    EXPECT_EQ(b->ValueAsInteger(), 4);
  } // last release
  EXPECT_EQ(b->GetValuator(), NULL_var);
  EXPECT_EQ(b->ValueAsInteger(), 4);
  a->Valuate(3);
  EXPECT_EQ(b->ValueAsInteger(), 4);
  EXPECT_EQ(b->Valuate(7), S_OK);

  QAXIFepRelation_var g = Formula(b, {a}, "a + 100");
  ASSERT_NE(g, NULL_var);
  EXPECT_EQ(b->ValueAsInteger(), 103);
  // Removal through the life cycle interface works although g still holds the object. Afterwards g
  // reports itself as null, b keeps 3 + 100 = 103, and a second removal fails.
  LifeCycleObject_var removal(static_cast<QAXBaseUnknown*>(g));
  ASSERT_NE(removal, NULL_var);
  EXPECT_EQ(removal->remove(0), S_OK);
  EXPECT_EQ(g->IsNull(), 1);
  EXPECT_EQ(b->GetValuator(), NULL_var);
  a->Valuate(0);
  EXPECT_EQ(b->ValueAsInteger(), 103);
  EXPECT_EQ(removal->remove(0), E_FAIL);

  QAXIFepRelation_var h = Formula(b, {a}, "a - 1");
  QAXIParmValuator_var valuator = b->GetValuator();
  EXPECT_EQ(valuator->RemoveLink(a), E_FAIL);
  // Cutting the output link frees b with its last value, 0 - 1 = -1. The object behind h lives on,
  // but with no output it cannot be activated again.
  EXPECT_EQ(valuator->RemoveLink(b), S_OK);
  EXPECT_EQ(b->GetValuator(), NULL_var);
  EXPECT_EQ(b->ValueAsInteger(), -1);
  EXPECT_EQ(h->IsActive(), QAXFep::False);
  EXPECT_EQ(h->Activate(), E_FAIL) << "it computes nothing any more";
}

TEST_F(QAXFepFormulaTest, RefusedFormulas) {
  QAXIFepParm_var a = Integer(2, "a");
  QAXIFepParm_var b = Integer(0, "b");
  EXPECT_EQ(Formula(b, {a}, "a +"), NULL_var);
  EXPECT_EQ(Errors(), "S");
  EXPECT_EQ(Formula(b, {a}, "a + c"), NULL_var) << "an unknown name";
  EXPECT_EQ(Errors(), "S");
  // Without an output there is nothing to compute into, so creation is refused even though the
  // body is valid.
  EXPECT_EQ(Formula(nullptr, {a}, "a"), NULL_var);
  EXPECT_EQ(b->GetValuator(), NULL_var) << "nothing half made";

  QAXListValQAXBaseUnknown_var notParameters;
  // The factory stands in the list as an object that is no parameter. One such entry refuses the
  // whole formula, though the body 1 uses no input.
  notParameters.Append(QAXBaseUnknown_var(static_cast<QAXBaseUnknown*>(VolatileRelations())));
  EXPECT_EQ(VolatileRelations()->CreateFormula("F", "", "", b, &notParameters, "1", nullptr,
                                               QAXFep::True),
            nullptr);

  // An output takes one relation at a time. The second formula is refused, and the first goes on
  // computing b.
  QAXIFepRelation_var first = Formula(b, {a}, "a");
  ASSERT_NE(first, NULL_var);
  EXPECT_EQ(Formula(b, {a}, "a + 1"), NULL_var) << "another relation computes b";
  EXPECT_EQ(b->ValueAsInteger(), 2);

  QAXIFepParm_var constant = Integer(0, "k");
  // A null input list is accepted for a constant body, which is computed at once. The raw pointer
  // carries a reference that the test must release itself.
  QAXIFepRelation* noInputs = VolatileRelations()->CreateFormula("K", "", "", constant, nullptr,
                                                                 "6 * 7", nullptr, QAXFep::True);
  ASSERT_NE(noInputs, nullptr);
  EXPECT_EQ(constant->ValueAsInteger(), 42);
  noInputs->Release();
}

TEST_F(QAXFepFormulaTest, ResultsConvertedToTheOutputType) {
  QAXIFepParm_var x = Real(3, "x");
  QAXIFepParm_var asInteger = Integer(0, "n");
  QAXIFepRelation_var f = Formula(asInteger, {x}, "x * 2");
  EXPECT_EQ(asInteger->ValueAsInteger(), 6);
  // A real result fits an integer output when it is whole, as 3 * 2 = 6 was. 2.25 * 2 = 4.5 is not
  // rounded: the output is unset and an evaluation error recorded.
  x->Valuate(2.25);
  EXPECT_EQ(asInteger->IsSet(), 0) << "4.5 is no integer";
  EXPECT_EQ(Errors(), "E");

  QAXIFepParm_var text = String("", "t");
  QAXIFepParm_var name = String("Bolt", "Name");
  QAXIFepRelation_var g = Formula(text, {name, x}, "Name + \" \" + ToString(x)");
  EXPECT_EQ(Shown(text), "Bolt 2.25");

  QAXIFepParm_var zero = Integer(0, "z");
  QAXIFepParm_var ratio = Real(0, "q");
  // The failure happens during evaluation, so it is recorded as E and not as a syntax error, and
  // the 0 that q started with is unset.
  QAXIFepRelation_var h = Formula(ratio, {zero}, "1 / z");
  EXPECT_EQ(ratio->IsSet(), 0) << "division by zero";
  EXPECT_EQ(Errors(), "E");
}

TEST_F(QAXFepFormulaTest, InputsByOwnNameOrBetweenBackquotes) {
  QAXIFepParm_var length = Real(2, "Part.1\\Length");
  // The alias gives the body a plain identifier for a parameter whose name holds a dot and a
  // backslash. The other parameter has no alias, so its full name goes between backquotes.
  QAXIAlias_var(static_cast<QAXBaseUnknown*>(length))->SetAlias("L");
  QAXIFepParm_var width = Real(3, "Part.1\\Width");
  QAXIFepParm_var out = Real(0, "out");
  QAXIFepRelation_var f = Formula(out, {length, width}, "L * `Part.1\\Width`");
  ASSERT_NE(f, NULL_var) << Errors();
  EXPECT_EQ(out->ValueAsReal(), 6);
}
