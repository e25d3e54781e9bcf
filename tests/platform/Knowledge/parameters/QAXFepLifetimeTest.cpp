// Volatile knowledge objects belong to no document: they go at their last release, whatever
// links they made between them (relations hold their parameters, parameters only observe the
// relations, so no cycle of references forms).
#include <gtest/gtest.h>

#include "KelvoryTestSupport.h"
#include "KnowledgeTestComponents.h"
#include "KnowledgeTestInstance.h"
#include "QAXFepEvalContextImpl.h"
#include "QAXGlobalFunctions.h"
#include "QAXIDesignTable.h"
#include "QAXIFepFunction.h"
#include "QAXIFepRelation.h"
#include "QAXIFepRelationFactory.h"
#include "QAXIFepSheet.h"
#include "QAXIValue.h"
#include "QAXOmNode.h"
#include "QAXParmDictionary.h"

using namespace kelvory::test;

namespace {

// Walks the chain from FirstLive until NextLive gives null and counts the steps. The number can
// include objects made earlier in the process, so only the difference between two calls tells
// anything.
int LiveObjects() {
  int count = 0;
  for (QAXBaseUnknown* o = qax::om::Access::FirstLive(); o; o = qax::om::Access::NextLive(o))
    ++count;
  return count;
}

// The handle takes its own reference before the raw one from GetVolatileFactory is given back. The
// other order could drop the last reference while the pointer is still needed.
QAXIFepRelationFactory_var VolatileRelations() {
  QAXBaseUnknown* factory = QAXGlobalFunctions::GetTypeDictionary()->GetVolatileFactory();
  QAXIFepRelationFactory_var relations(factory);
  factory->Release();
  return relations;
}

} // namespace

TEST(QAXFepLifetime, VolatileObjectsGoAtTheirLastRelease) {
  kelvory::test::TempDir dir;
  const std::string path = dir.File("t.txt");
  kelvory::test::WriteFile(path, "a;b\n1;2\n");
  // Made once for the process: the factory's adapters, the types, the units.
  VolatileRelations();
  VolatileParms();
  // Reads a value object once as well, so that whatever its first use sets up is already counted
  // in the baseline taken next.
  Integer(0)->GetValue()->Release();
  const int before = LiveObjects();
  {
    // The inner braces matter: the handles declared here must be gone before the second count.
    QAXIFepParm_var a = Integer(2, "a");
    QAXIFepParm_var b = Integer(0, "b");
    QAXIFepParm_var c = Integer(0, "c");
    QAXListValQAXBaseUnknown_var inputs;
    inputs.Append(QAXBaseUnknown_var(static_cast<QAXIFepParm*>(a)));
    QAXIFepRelation* ab = VolatileRelations()->CreateFormula("ab", "", "", b, &inputs, "a + 1",
                                                             nullptr, QAXFep::True);
    // Lists count from 1, so this swaps a for b and the same list serves the second formula.
    inputs[1] = QAXBaseUnknown_var(static_cast<QAXIFepParm*>(b));
    QAXIFepRelation* bc = VolatileRelations()->CreateFormula("bc", "", "", c, &inputs, "b * 2",
                                                             nullptr, QAXFep::True);
    // The two formulas chain: a is 2, so b becomes 2 + 1 = 3 and c becomes 3 * 2 = 6.
    EXPECT_EQ(c->ValueAsInteger(), 6);
    // This handle lasts to the closing brace, so what computes c is still held after the raw
    // references are released.
    QAXIParmValuator_var valuator = c->GetValuator();
    QAXIValue* value = c->GetValue();
    ab->Release();
    bc->Release();
    value->Release();

    QAXBaseUnknown* made =
        VolatileRelations()->CreateFunction("f", "", "(x : IntegerType) : BooleanType", "x > 1");
    QAXIFepFunction_var function(made);
    made->Release();
    QAXIInstance_var instance = MakeInstance();
    // The instance now refers to a as well, one more link that has to come apart when the block
    // ends.
    Attributes(instance).Set("Size", a);
    QAXIFepParm* literal = VolatileParms()->CreateInstanceLiteral("x", instance);
    QAXListValQAXBaseUnknown_var arguments;
    arguments.Append(QAXBaseUnknown_var(static_cast<QAXIFepParm*>(a)));
    QAXIFepParm_var result = Boolean(QAXFep::False);
    QAXFepEvalContextImpl context;
    EXPECT_EQ(function->Evaluate(arguments, result, &context), S_OK);
    literal->Release();

    QAXIDesignTable* table = VolatileRelations()->CreateDesignTable("t", "", path.c_str(), 0, 0);
    ASSERT_NE(table, nullptr);
    // Adds a link from the table to a; it is not undone by hand, so releasing the table has to be
    // enough.
    EXPECT_EQ(table->AssociateColumn(1, a), S_OK);
    QAXIFepSheet* sheet = table->GetSheet();
    sheet->Release();
    table->Release();
  }
  EXPECT_EQ(LiveObjects(), before) << "nothing outlives its last holder";
}
