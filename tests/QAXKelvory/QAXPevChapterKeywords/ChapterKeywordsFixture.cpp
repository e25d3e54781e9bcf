/*
 * Lets features of type "QAXCatalogDescription" answer QAXICatalogDescription with a test double.
 * Constructing StandInDescriptions fetches the interface's metaclass from the loaded library and
 * registers a dictionary row that pairs it with the double's class. When a feature is asked for
 * the interface, the row's maker, CreateDescription, ties a new double to it. The row belongs to
 * the StandInDescriptions object.
 */
#include "ChapterKeywordsFixture.h"

#include <cstring>

#include "../QAXPevContainer/CatalogInterfaceDoubles.h"
#include "QAXClassMacros.h"
#include "QAXMetaClass.h"
#include "QAXTie.h"

namespace kelvory::test::chapterkw {

// Passes for the description extension, as the walks over keyword values ask.
class ChapterTestDescription : public DescriptionDouble {
  QAXDeclareClass;

public:
  ChapterTestDescription() : DescriptionDouble("stand-in description") {}
  int IsAKindOf(const char* iName) const override {
    // The name is compared exactly; other names go on to the base double, so its own types still
    // pass.
    return std::strcmp(iName, "QAXCatalogDescriptionExt") == 0 ||
           DescriptionDouble::IsAKindOf(iName);
  }

protected:
  ~ChapterTestDescription() override = default;
};

QAXImplementClass(ChapterTestDescription, 4, QAXBaseUnknown, "QAXCatalogDescription",
                  "KelvoryTests");

namespace {

QAXBaseUnknown* CreateDescription(QAXBaseUnknown* iObject, QAXBaseUnknown*) {
  return ToCreateBOA(iObject, ChapterTestDescription::MetaObject(), IID_QAXBaseUnknown,
                     &ChapterTestDescription::CreateItself);
}

} // namespace

StandInDescriptions::StandInDescriptions() {
  // The interface's metaclass is made on its first use, by the library's accessor.
  auto* accessor =
      LibraryFunction<const QAXMetaClass*()>("_ZN22QAXICatalogDescription10MetaObjectEv");
  const QAXMetaClass* interface = accessor ? accessor() : nullptr;
  EXPECT_NE(interface, nullptr);
  // Without the metaclass there is nothing to register: the test is marked failed and _row stays
  // null.
  if (!interface)
    return;
  _row = std::make_unique<QAXFillDictionary>(ChapterTestDescription::MetaObject(), interface,
                                             &CreateDescription, nullptr, 1);
  EXPECT_TRUE(_row->IsRegistered());
}

StandInDescriptions::~StandInDescriptions() = default;

} // namespace kelvory::test::chapterkw
