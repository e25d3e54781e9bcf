/*
 * Checks by reference counts that built, copied and assigned identificators each keep their object
 * alive.
 */
#include <gtest/gtest.h>

#include "QAXModelIdentificator.h"
#include "VisuTestModelEvents.h"

namespace {

TEST(ModelIdentificator, HoldsItsObjectWhileItLives) {
  QAXBaseUnknown* object = kelvory::test::NewPlain();
  {
    QAXModelIdentificator id(object);
    QAXModelIdentificator copy(id);
    QAXModelIdentificator assigned;
    EXPECT_EQ(nullptr, assigned.GetObject());
    assigned = copy;
    object->Release(); // the three identificators keep it
    QAXBaseUnknown* got = assigned.GetObject();
    EXPECT_EQ(object, got);
    // Three identificators, the reference from GetObject and this one make five.
    EXPECT_EQ(5u, got->AddRef());
    got->Release();
    got->Release();
    // Restores the test's own reference before the identificators drop theirs.
    object->AddRef();
  }
  EXPECT_EQ(0u, object->Release());
}

} // namespace
