// The part and product interfaces are known to the interface registry by name.
#include <gtest/gtest.h>

#include "QAXIAProduct.h"
#include "QAXIPrtContainer.h"
#include "QAXIPrtPart.h"
#include "QAXMetaClass.h"

namespace {

// Asks the registry for each name and expects the identifier constant of that interface, and an
// entry of kind Interface.
TEST(QAXProductInterfaces, EachIsFoundByNameWithItsIdentifier) {
  const struct {
    const char* name;
    const IID& iid;
  } rows[] = {{"QAXIPrtContainer", IID_QAXIPrtContainer},
              {"QAXIPrtPart", IID_QAXIPrtPart},
              {"QAXIAProduct", IID_QAXIAProduct}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const QAXMetaClass* meta = nullptr;
    IID iid{};
    ASSERT_EQ(QAXMetaClass::QueryMetaObject(row.name, meta, iid), S_OK);
    EXPECT_TRUE(iid == row.iid);
    EXPECT_EQ(meta->GetKind(), QAXMetaClass::Interface);
  }
  // Two constants equal by mistake could still match their own rows above, so one pair is compared
  // directly.
  EXPECT_FALSE(IID_QAXIPrtContainer == IID_QAXIPrtPart);
}

} // namespace
