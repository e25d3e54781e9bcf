/*
 * Lets features of type "QAXCatalogPersistentQuery" answer QAXICatalogPersistentQuery.
 * StandInQueries registers a dictionary row for the interface, and the row's maker ties a
 * ChapterTestQuery to the feature asked. The stored results are not kept in that object: each call
 * works them out from the features of the owning chapter, so changes to the chapter show at once.
 */
#include "ChapterContentsFixture.h"

#include "QAXClassMacros.h"
#include "QAXMetaClass.h"
#include "QAXTie.h"

namespace kelvory::test::chaptercontents {

// A persistent query that knows only its stored results; everything else is E_NOTIMPL.
class ChapterTestQuery : public QAXICatalogPersistentQuery {
  QAXDeclareClass;

public:
  QAXICatalogChapter* GetChapter() override { return nullptr; }
  HRESULT GetPointedChapter(QAXICatalogChapter*& oChapter, int) override {
    oChapter = nullptr;
    return E_NOTIMPL;
  }
  HRESULT SetPointedChapter(QAXBaseUnknown*) override { return E_NOTIMPL; }
  HRESULT GetExpression(QAXIFepExpression*&) override { return E_NOTIMPL; }
  HRESULT GetQuery(QAXUnicodeString&) override { return E_NOTIMPL; }
  HRESULT SetExpression(QAXIFepExpression*) override { return E_NOTIMPL; }
  HRESULT SetQuery(const QAXUnicodeString&) override { return E_NOTIMPL; }
  HRESULT RunQuery(int, QAXListValQAXICatalogDescription_var*&) override { return E_NOTIMPL; }
  HRESULT GetLocalStamp(QAXTime&) override { return E_NOTIMPL; }
  HRESULT SetLocalStamp(const QAXTime&) override { return E_NOTIMPL; }
  HRESULT GetQueryResult(QAXICatalogQueryResult*&) override { return E_NOTIMPL; }
  HRESULT Reserved1() override { return E_NOTIMPL; }
  HRESULT Reserved2() override { return E_NOTIMPL; }
  HRESULT Reserved3() override { return E_NOTIMPL; }
  HRESULT Reserved4() override { return E_NOTIMPL; }

  // Goes from the query feature to its father, the chapter, and picks those "Descriptions" whose
  // reference is the query's own "DefaultValues". With three descriptions made from other values
  // and two from this query's, the list holds two, in chapter order.
  HRESULT GetResultDescriptions(QAXListValQAXICatalogDescription_var*& ioDescriptions) override {
    QAXBaseUnknown* query = GetImpl();
    Ref<QAXISpecObject> own = SingleFeature(query, "DefaultValues");
    Ref<QAXISpecObject> feature = Ask<QAXISpecObject>(query, IID_QAXISpecObject);
    Ref<QAXISpecObject> chapter(feature ? feature->GetFather() : nullptr);
    // Without own values or a father no result can be matched; ioDescriptions stays untouched.
    if (!own || !chapter)
      return E_FAIL;
    auto* results = new QAXListValQAXICatalogDescription_var;
    for (const Ref<QAXISpecObject>& description : FeaturesOf(chapter.get(), "Descriptions")) {
      Ref<QAXISpecObject> reference(QAXSpecDUAServices::GetReference(description.get()));
      Ref<QAXICatalogDescription> result =
          Ask<QAXICatalogDescription>(description.get(), LibraryIID("IID_QAXICatalogDescription"));
      // Results of another query in the same chapter have that query's values as reference and
      // drop out here, as do features that do not answer the description interface.
      if (result && SameObject(reference.get(), own.get()))
        results->Append(QAXICatalogDescription_var(result.get()));
    }
    // No match counts as a failure, not as an empty list, so the list is deleted here instead of
    // being handed out.
    if (results->Size() == 0) {
      delete results;
      return E_FAIL;
    }
    // From here on the list belongs to the caller. The old pointer is overwritten, not deleted.
    ioDescriptions = results;
    return S_OK;
  }

protected:
  ~ChapterTestQuery() override = default;
};

QAXImplementClass(ChapterTestQuery, 4, QAXBaseUnknown, "QAXCatalogPersistentQuery", "KelvoryTests");

namespace {

QAXBaseUnknown* CreateQuery(QAXBaseUnknown* iObject, QAXBaseUnknown*) {
  return ToCreateBOA(iObject, ChapterTestQuery::MetaObject(), IID_QAXBaseUnknown,
                     &ChapterTestQuery::CreateItself);
}

} // namespace

StandInQueries::StandInQueries() {
  auto* accessor =
      LibraryFunction<const QAXMetaClass*()>("_ZN26QAXICatalogPersistentQuery10MetaObjectEv");
  const QAXMetaClass* interface = accessor ? accessor() : nullptr;
  EXPECT_NE(interface, nullptr);
  // The expectation above has already marked the test failed; _row stays null and query features
  // get no answer from here.
  if (!interface)
    return;
  _row = std::make_unique<QAXFillDictionary>(ChapterTestQuery::MetaObject(), interface,
                                             &CreateQuery, nullptr, 1);
  EXPECT_TRUE(_row->IsRegistered());
}

// Destroying _row ends the registration made in the constructor.
StandInQueries::~StandInQueries() = default;

} // namespace kelvory::test::chaptercontents
