#include "PevVisitorsFixture.h"

#include "QAXClassMacros.h"
#include "QAXMetaClass.h"
#include "QAXTie.h"

namespace kelvory::test::pev {

// Stands in for the library's own chapter extension. The destructor is protected, so an instance
// ends through its reference count and cannot be deleted or put on the stack by a test.
class StandInChapter : public ChapterDouble {
  QAXDeclareClass;

public:
  StandInChapter() : ChapterDouble("stand-in chapter") {}

protected:
  ~StandInChapter() override = default;
};

class StandInKeyword : public KeywordDouble {
  QAXDeclareClass;

public:
  StandInKeyword() : KeywordDouble("stand-in keyword", "stand-in keyword") {}

protected:
  ~StandInKeyword() override = default;
};

// The quoted type name decides which features get the extension: those made from
// "QAXCatalogChapter" answer QAXICatalogChapter through StandInChapter.
QAXImplementClass(StandInChapter, 4, QAXBaseUnknown, "QAXCatalogChapter", "KelvoryTests");
QAXImplementClass(StandInKeyword, 4, QAXBaseUnknown, "KelvoryTestKeyword", "KelvoryTests");

namespace {

template <class C> QAXBaseUnknown* CreateStandIn(QAXBaseUnknown* iObject, QAXBaseUnknown*) {
  return ToCreateBOA(iObject, C::MetaObject(), IID_QAXBaseUnknown, &C::CreateItself);
}

} // namespace

StandInExtensions::StandInExtensions() {
  // An interface's metaclass is made on its first use, by the library's accessor.
  auto row = [this](const QAXMetaClass* iClass, const char* iAccessor, QAXCreateFunction iMake) {
    auto* accessor = LibraryFunction<const QAXMetaClass*()>(iAccessor);
    // A missing accessor gives null here and is reported by the check below instead of being
    // called.
    const QAXMetaClass* interface = accessor ? accessor() : nullptr;
    ASSERT_NE(interface, nullptr) << iAccessor;
    _rows.push_back(std::make_unique<QAXFillDictionary>(iClass, interface, iMake, nullptr, 1));
    EXPECT_TRUE(_rows.back()->IsRegistered()) << iAccessor;
  };
  row(StandInChapter::MetaObject(), "_ZN18QAXICatalogChapter10MetaObjectEv",
      &CreateStandIn<StandInChapter>);
  row(StandInKeyword::MetaObject(), "_ZN18QAXICatalogKeyword10MetaObjectEv",
      &CreateStandIn<StandInKeyword>);
}

// Takes the rows out in reverse order of registration; the vector's own destructor promises no
// order.
StandInExtensions::~StandInExtensions() {
  while (!_rows.empty())
    _rows.pop_back();
}

void PevVisitorsTest::SetUp() {
  KelvoryLoaded::SetUp();
  QAXSession::ResetForTests();
  QAXSysCheckLog::Clear();
  // Needs the loaded library, so it has to come after the base class's SetUp.
  gTreeIds.description = FindLibraryIID("IID_QAXICatalogDescription");
  _standIns = std::make_unique<StandInExtensions>();
  ASSERT_EQ(QAXDocumentServices::New("catalog", _doc), S_OK);
  QAXInit* init = QueryByName<QAXInit>(_doc, "QAXInit");
  ASSERT_NE(init, nullptr);
  QAXBaseUnknown* container = init->GetRootContainer("QAXIContainer");
  init->Release();
  ASSERT_NE(container, nullptr);
  // The member takes its own reference before the raw one is released. The other way round, the
  // container could be destroyed in between.
  _container = container;
  container->Release();
}

void PevVisitorsTest::TearDown() {
  _container = NULL_var;
  QAXSession::ResetForTests();
  _standIns.reset();
  gTreeIds = TreeInterfaceIds();
  KelvoryLoaded::TearDown();
}

// A failure is recorded but does not stop the test, as a function that returns a value cannot use
// a fatal assertion. The handle is then returned as it is.
QAXISpecObject_var PevVisitorsTest::Make(const char* iStartUp, const char* iName) {
  QAXOsmSUHandler handler(iStartUp, "", QAXUnicodeString("QAXCatalogModel.feat"), 1);
  QAXISpecObject_var made;
  EXPECT_EQ(handler.Instanciate(made, _container, QAXUnicodeString(iName)), S_OK) << iStartUp;
  return made;
}

QAXISpecObject_var PevVisitorsTest::MakeKeyword(const char* iName) {
  QAXISpecObject* made =
      QAXSpecObjServices::CreateFreeFeature(_container, kKeywordType, QAXUnicodeString(iName));
  // The call hands over a reference, and the handle adds its own, so the raw one is released to
  // leave a single owner. Instance and the As functions follow the same pattern.
  QAXISpecObject_var held(made);
  if (made)
    made->Release();
  EXPECT_TRUE(!!held) << iName;
  return held;
}

QAXISpecObject_var PevVisitorsTest::Instance(QAXISpecObject* iReference) {
  QAXISpecObject* made = iReference->Instanciate(QAXUnicodeString(""), nullptr);
  QAXISpecObject_var held(made);
  if (made)
    made->Release();
  EXPECT_TRUE(!!held);
  return held;
}

Catalog PevVisitorsTest::Build() {
  // The chapter points to the default description dv, which carries the version and one value for
  // each keyword. The other descriptions are instances of dv, direct or indirect.
  Catalog c;
  c.chapter = Make("QAXCatalogChapter", "QAXSU_Bolts");
  c.dv = Make("QAXCatalogDescription", "Bolts");
  SetInteger(c.dv, "Version", 7);
  SetFeature(c.chapter, "DefaultValues", c.dv);
  c.keyword1 = MakeKeyword("Diameter");
  c.keyword2 = MakeKeyword("Length");
  c.kv1 = Make("QAXCatalogValue", "Diameter");
  c.kv2 = Make("QAXCatalogValue", "Length");
  SetFeature(c.kv1, "KeywordRef", c.keyword1);
  SetFeature(c.kv2, "KeywordRef", c.keyword2);
  AppendFeature(c.dv, "KeywordsValues", c.kv1);
  AppendFeature(c.dv, "KeywordsValues", c.kv2);

  // Instantiated only now that dv has its version and both values, so the instances are taken from
  // a complete reference.
  c.d1 = Instance(c.dv);
  c.d2 = Instance(c.dv);
  AppendFeature(c.chapter, "Descriptions", c.d1);
  AppendFeature(c.chapter, "Descriptions", c.d2);

  c.query = Make("QAXCatalogPersistentQuery", "Short");
  AppendFeature(c.chapter, "PersistentQueryRUV7", c.query);
  c.queryDV = Instance(c.dv);
  SetFeature(c.query, "DefaultValues", c.queryDV);
  // Made from queryDV and not from dv, which gives a chain of two steps: dv, queryDV, result. It
  // still goes into the same Descriptions list, as the third entry after d1 and d2.
  c.result = Instance(c.queryDV);
  AppendFeature(c.chapter, "Descriptions", c.result);

  // A further instance of dv, held in the chapter's list of default values and not among its
  // descriptions.
  c.familyDV = Instance(c.dv);
  AppendFeature(c.chapter, "ListDefaultValues", c.familyDV);
  return c;
}

QAX_var<QAXICatalogChapter> AsChapter(QAXBaseUnknown* iFeature) {
  QAXICatalogChapter* chapter = QueryByName<QAXICatalogChapter>(iFeature, "QAXICatalogChapter");
  QAX_var<QAXICatalogChapter> held(chapter);
  if (chapter)
    chapter->Release();
  EXPECT_TRUE(!!held);
  return held;
}

QAX_var<QAXICatalogDescription> AsDescription(QAXBaseUnknown* iFeature) {
  QAXICatalogDescription* description =
      QueryByName<QAXICatalogDescription>(iFeature, "QAXICatalogDescription");
  QAX_var<QAXICatalogDescription> held(description);
  if (description)
    description->Release();
  EXPECT_TRUE(!!held);
  return held;
}

QAX_var<QAXICatalogKeyword> AsKeyword(QAXBaseUnknown* iFeature) {
  QAXICatalogKeyword* keyword = QueryByName<QAXICatalogKeyword>(iFeature, "QAXICatalogKeyword");
  QAX_var<QAXICatalogKeyword> held(keyword);
  if (keyword)
    keyword->Release();
  EXPECT_TRUE(!!held);
  return held;
}

// Reduces features to their implementations, because two interface pointers to one object may
// differ. Every submission must have its pointed feature set, since it is used without a null
// check.
std::vector<QAXBaseUnknown*> PointedImpls(const std::vector<Submission>& iReceived) {
  std::vector<QAXBaseUnknown*> impls;
  for (const Submission& s : iReceived)
    impls.push_back(static_cast<QAXISpecObject*>(s.pointed)->GetImpl());
  return impls;
}

std::vector<QAXBaseUnknown*> Impls(std::initializer_list<QAXISpecObject*> iFeatures) {
  std::vector<QAXBaseUnknown*> impls;
  for (QAXISpecObject* f : iFeatures)
    impls.push_back(f ? f->GetImpl() : nullptr);
  return impls;
}

} // namespace kelvory::test::pev
