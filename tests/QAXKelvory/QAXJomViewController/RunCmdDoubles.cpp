/*
 * Supplies a description whose answers a test sets, and handlers that the library can create
 * through its dictionary by late type. Constructing a Handlers object registers one creator per
 * late type and makes itself current. When a creator is called, it passes its metaclass through a
 * file-level variable to the function that builds the handler. That handler then finds the current
 * Handlers object, records the call there and returns the answer stored for its late type. A
 * Handlers object must therefore be alive whenever a link is instantiated.
 */
#include "RunCmdDoubles.h"

#include <gtest/gtest.h>

#include "QAXLibraryLoader.h"
#include "QAXMetaClass.h"
#include "QAXTie.h"

namespace kelvory::test::runcmd {

void PointingDescription::Points(COMPONENT_KINDOF iKind, QAXBaseUnknown* iObject, bool iKnown) {
  _kind = iKind;
  _known = iKnown;
  // The new object is referenced before the old one is released, so setting the same object again
  // cannot destroy it in between. SetDocId keeps the same order.
  if (iObject)
    iObject->AddRef();
  if (_object)
    _object->Release();
  _object = iObject;
}

void PointingDescription::SetDocId(QAXIDocId* iDocId) {
  if (iDocId)
    iDocId->AddRef();
  if (_docId)
    _docId->Release();
  _docId = iDocId;
}

PointingDescription::~PointingDescription() {
  if (_object)
    _object->Release();
  if (_docId)
    _docId->Release();
}

HRESULT PointingDescription::QueryInterface(const IID& iIID, void** oPtr) {
  // The identifier comes from the library through the constructor. Without one, or for another
  // interface, the base class answers.
  if (_interface && oPtr && iIID == *_interface) {
    AddRef();
    *oPtr = static_cast<QAXICatalogDescription*>(this);
    return S_OK;
  }
  return DescriptionDouble::QueryInterface(iIID, oPtr);
}

HRESULT PointingDescription::KindOf(COMPONENT_KINDOF& oKind) {
  // On failure oKind is left as the caller had it.
  if (!_known)
    return E_FAIL;
  oKind = _kind;
  return S_OK;
}

HRESULT PointingDescription::GetObject(QAXBaseUnknown*& oObject) {
  oObject = _object;
  if (!_object)
    return E_FAIL;
  _object->AddRef();
  return S_OK;
}

HRESULT PointingDescription::GetObjectDocId(QAXIDocId*& oDocId) {
  oDocId = _docId;
  // Having no identifier is a success with a null result, unlike GetObject, which fails when there
  // is no object.
  if (_docId)
    _docId->AddRef();
  return S_OK;
}

HRESULT PointingDescription::GetObjectDisplayName(QAXUnicodeString& oName) {
  oName = _displayName;
  return S_OK;
}

HRESULT PointingDescription::GetValue(const QAXUnicodeString& iKeyword, QAXUnicodeString& oValue) {
  auto found = _values.find(iKeyword.ToUTF8());
  if (found == _values.end())
    return E_FAIL;
  oValue = QAXUnicodeString(found->second.c_str());
  return S_OK;
}

namespace {

Handlers* gCurrent = nullptr;

const char* const kLateTypes[] = {kWorkbenchHandler, kWorkshopHandler, kDocumentHandler,
                                  kPointedHandler};
const int kLateTypeCount = sizeof(kLateTypes) / sizeof(kLateTypes[0]);

// Carries the metaclass from CreateHandler to MakeHandler, which takes no arguments.
const QAXMetaClass* gMaking = nullptr;

class TestHandler : public QAXICatalogInstantiation {
public:
  explicit TestHandler(const QAXMetaClass* iMeta) : _meta(iMeta) {}
  const QAXMetaClass* GetMetaObject() const override { return _meta; }

  HRESULT InstantiateLink(const QAXICatalogLink* iLink, const QAXICatalogBrowser* iBrowser,
                          int iLinkMode, int iFlag, int& ioNotDone) override {
    Handlers* handlers = Handlers::Current();
    const std::string lateType = _meta->GetLateType() ? _meta->GetLateType() : "";
    if (!handlers)
      return E_FAIL;
    // Recorded before the flag is changed, so notDoneOnEntry holds what the caller passed in.
    handlers->Record({lateType, iLink, iBrowser, iLinkMode, iFlag, ioNotDone});
    const HandlerAnswer answer = handlers->AnswerOf(lateType);
    // When not declining, the flag is left untouched, not cleared.
    if (answer.declines)
      ioNotDone = 1;
    return answer.result;
  }

protected:
  ~TestHandler() override = default;

private:
  const QAXMetaClass* _meta;
};

// One metaclass per late type, kept for the whole program (the dictionary rows come and go).
const QAXMetaClass* MetaOf(int iIndex) {
  static QAXMetaClass* metas[kLateTypeCount] = {};
  static std::string names[kLateTypeCount];
  // Each name is built once and stays in static storage, so the pointer handed over below remains
  // valid.
  if (names[iIndex].empty())
    names[iIndex] = std::string("TestHandlerOf") + kLateTypes[iIndex];
  return fct_RetrieveMetaObject(metas[iIndex], names[iIndex].c_str(), 4,
                                QAXBaseUnknown::MetaObject(), kLateTypes[iIndex], "KelvoryTests",
                                sizeof(TestHandler));
}

QAXBaseUnknown* MakeHandler() {
  return new TestHandler(gMaking);
}

// A creator receives no late type, so each index gets a function of its own.
template <int N> QAXBaseUnknown* CreateHandler(QAXBaseUnknown* iObject, QAXBaseUnknown*) {
  gMaking = MetaOf(N);
  return ToCreateBOA(iObject, gMaking, IID_QAXBaseUnknown, &MakeHandler);
}

// Entry i must create the handler of kLateTypes[i]. A late type added there needs a creator here,
// because the constructor loops over the count of late types.
const QAXCreateFunction kCreators[] = {&CreateHandler<0>, &CreateHandler<1>, &CreateHandler<2>,
                                       &CreateHandler<3>};

} // namespace

Handlers::Handlers() {
  auto* accessor = reinterpret_cast<const QAXMetaClass* (*)()>(
      QAXGetLibrarySymbol("QAXKelvory", "_ZN24QAXICatalogInstantiation10MetaObjectEv"));
  const QAXMetaClass* interface = accessor ? accessor() : nullptr;
  EXPECT_NE(interface, nullptr);
  if (!interface)
    return;
  for (int i = 0; i < kLateTypeCount; ++i) {
    _rows.push_back(
        std::make_unique<QAXFillDictionary>(MetaOf(i), interface, kCreators[i], nullptr, 1));
    EXPECT_TRUE(_rows.back()->IsRegistered()) << kLateTypes[i];
  }
  gCurrent = this;
}

Handlers::~Handlers() {
  // Only the current object clears the pointer, so destroying an older one leaves a newer one in
  // place.
  if (gCurrent == this)
    gCurrent = nullptr;
}

Handlers* Handlers::Current() {
  return gCurrent;
}

HandlerAnswer Handlers::AnswerOf(const std::string& iLateType) const {
  auto found = _answers.find(iLateType);
  // A late type without a set answer succeeds and does not decline.
  return found == _answers.end() ? HandlerAnswer() : found->second;
}

std::vector<std::string> Handlers::CalledLateTypes() const {
  std::vector<std::string> types;
  for (const HandlerCall& call : _calls)
    types.push_back(call.lateType);
  return types;
}

} // namespace kelvory::test::runcmd
