// Stand-ins for what the table's contextual menu reads of a description: the kind of what it
// points to, the type of the pointed document, its sub-chapter flag and its private side (family
// type, computed state, resolution mode, what resolving answers); and a query result holding
// such descriptions.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CatalogInterfaceDoubles.h"
#include "KelvoryCatalogFixture.h"
#include "QAXError.h"
#include "QAXICatalogDescriptionPrivate.h"
#include "QAXICatalogQueryResult.h"
#include "QAXIDocId.h"

namespace kelvory::test::table {

// What a stand-in description is.
struct DescriptionLook {
  // The defaults describe a plain part that is no sub-chapter and belongs to no family, so a test
  // sets only what it is about.
  COMPONENT_KINDOF kind = COMPONENT_DOCUMENT;
  std::string documentType = "QAXPart"; // "" points to no document
  bool subChapter = false;
  int familyType = 0;
  int computedState = 0;
  int resolutionMode = 0;
  HRESULT resolveAnswer = S_OK;
  const char* resolveErrorKey = nullptr; // made the last error when resolving
};

// PrivateSide keeps a pointer to its owner, while the owner creates its PrivateSide, so one of the
// two has to be declared ahead.
class MenuDescription;

// The private side, a component of its own that hands out its description.
class PrivateSide : public DescriptionPrivateDouble {
public:
  // Takes its own copy of the look, so changing the test's DescriptionLook afterwards has no
  // effect.
  PrivateSide(MenuDescription* iOwner, const DescriptionLook& iLook)
      : _owner(iOwner), _look(iLook) {}
  HRESULT QueryInterface(const IID& iIID, void** oPtr) override;

  HRESULT GetFamilyType(int& oType) override {
    oType = _look.familyType;
    return S_OK;
  }
  HRESULT IsResolvedObjectComputed(int& oState) override {
    oState = _look.computedState;
    return S_OK;
  }
  HRESULT GetResolutionMode(QAXCatalogResolutionMode& oMode) override {
    // The look holds a plain int, which lets a test pass a mode by number.
    oMode = static_cast<QAXCatalogResolutionMode>(_look.resolutionMode);
    return S_OK;
  }
  HRESULT ResolveDescription(int iArgument) override {
    // Recorded before the answer is chosen, so failing calls are seen by the tests too.
    resolveArguments.push_back(iArgument);
    // Without a key the last error is left as it was, which a test needs to check that an older
    // error is not shown.
    if (_look.resolveErrorKey) {
      QAXError* error = new QAXError(_look.resolveErrorKey, "QAXJomTableTest");
      QAXError::GetReturn(error);
      // Drops the reference from new once the error has been handed over.
      error->Release();
    }
    return _look.resolveAnswer;
  }

  std::vector<int> resolveArguments;

protected:
  // Protected, so the object can go only through its reference count.
  ~PrivateSide() override = default;

private:
  MenuDescription* _owner; // which outlives its private side's uses
  DescriptionLook _look;
};

// Holds one reference on its private side, which points back without counting; a counted pointer
// both ways would keep the pair alive for ever.
class MenuDescription : public DescriptionDouble {
public:
  // The private side receives this before construction is finished, which works because its
  // constructor merely stores the pointer.
  MenuDescription(const char* iName, const DescriptionLook& iLook)
      : DescriptionDouble(iName), _look(iLook), _private(new PrivateSide(this, iLook)),
        _docId(iLook.documentType.empty() ? nullptr : new DocIdDouble(iLook.documentType.c_str())) {
  }

  HRESULT QueryInterface(const IID& iIID, void** oPtr) override {
    if (oPtr && iIID == LibraryIID("IID_QAXICatalogDescription")) {
      AddRef();
      *oPtr = static_cast<QAXICatalogDescription*>(this);
      return S_OK;
    }
    // The private interface belongs to another object with its own count, so the reference is
    // added there and not on the description.
    if (oPtr && iIID == LibraryIID("IID_QAXICatalogDescriptionPrivate")) {
      _private->AddRef();
      *oPtr = static_cast<QAXICatalogDescriptionPrivate*>(_private);
      return S_OK;
    }
    return DescriptionDouble::QueryInterface(iIID, oPtr);
  }
  unsigned char IsObjectASubchapter() override { return _look.subChapter ? 1 : 0; }
  HRESULT KindOf(COMPONENT_KINDOF& oKind) override {
    oKind = _look.kind;
    return S_OK;
  }
  HRESULT GetObjectDocId(QAXIDocId*& oDocId) override {
    // A description without a document answers S_OK with a null identifier, so the caller has to
    // test the pointer and not just the result.
    oDocId = _docId;
    if (_docId)
      _docId->AddRef();
    return S_OK;
  }
  // Valid as long as the description lives; tests read resolveArguments through it.
  PrivateSide& Private() { return *_private; }

protected:
  ~MenuDescription() override {
    _private->Release();
    if (_docId)
      _docId->Release();
  }

private:
  DescriptionLook _look;
  PrivateSide* _private;
  DocIdDouble* _docId;
};

// Defined down here because the call on the owner needs the complete MenuDescription.
inline HRESULT PrivateSide::QueryInterface(const IID& iIID, void** oPtr) {
  if (oPtr && iIID == LibraryIID("IID_QAXICatalogDescriptionPrivate")) {
    AddRef();
    *oPtr = static_cast<QAXICatalogDescriptionPrivate*>(this);
    return S_OK;
  }
  // Leads back to the description, so a caller can go from either side to the other; the owner
  // adds the reference.
  if (oPtr && iIID == LibraryIID("IID_QAXICatalogDescription"))
    return _owner->QueryInterface(iIID, oPtr);
  return QAXICatalogDescriptionPrivate::QueryInterface(iIID, oPtr);
}

// A result of the given descriptions (null ones too), of a chapter when given one.
class ResultDouble : public QAXICatalogQueryResult {
public:
  void Add(QAXICatalogDescription* iDescription) {
    // A null pointer is appended like any other and keeps its position, which is how a test makes
    // a hole.
    _descriptions.Append(QAX_var<QAXICatalogDescription>(iDescription));
  }
  void SetChapter(QAXICatalogChapter* iChapter) { _chapter = iChapter; }

  HRESULT QueryInterface(const IID& iIID, void** oPtr) override {
    if (oPtr && iIID == LibraryIID("IID_QAXICatalogQueryResult")) {
      AddRef();
      *oPtr = static_cast<QAXICatalogQueryResult*>(this);
      return S_OK;
    }
    return QAXICatalogQueryResult::QueryInterface(iIID, oPtr);
  }
  // The caller receives a reference of its own and must release it; null when no chapter was set.
  QAXICatalogChapter* GetChapter() override {
    QAXICatalogChapter* chapter = _chapter;
    if (chapter)
      chapter->AddRef();
    return chapter;
  }
  HRESULT GetChapter(QAXICatalogChapter*& oChapter) override {
    oChapter = GetChapter();
    return oChapter ? S_OK : E_FAIL;
  }
  QAXUnicodeString GetQuery() override { return QAXUnicodeString(); }
  int Size() override { return _descriptions.Size(); }
  int GetQueryMode() override { return 0; }
  // Makes a new list at each call, which the caller has to delete.
  QAXListValQAXICatalogDescription_var* AsAList() override {
    return new QAXListValQAXICatalogDescription_var(_descriptions);
  }
  HRESULT AsAList(QAXListValQAXICatalogDescription_var*& ioList) override {
    // The list passed in is deleted first, so it must be null or come from new.
    delete ioList;
    // An empty result gives null and E_FAIL rather than an empty list.
    ioList = _descriptions.Size() ? AsAList() : nullptr;
    return ioList ? S_OK : E_FAIL;
  }
  QAXICatalogDescription* DescriptionAt(int iPosition) override {
    // Positions start at 1. With A, a hole and B, positions 1 and 3 give a description, while 2
    // gives null just as 0 and 4 do.
    if (iPosition < 1 || iPosition > _descriptions.Size())
      return nullptr;
    QAXICatalogDescription* found = _descriptions[iPosition];
    if (found)
      found->AddRef();
    return found;
  }

protected:
  ~ResultDouble() override = default;

private:
  QAXListValQAXICatalogDescription_var _descriptions;
  QAX_var<QAXICatalogChapter> _chapter;
};

} // namespace kelvory::test::table
