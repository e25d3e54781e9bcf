// Family members and chapters of them for the resolve-item services: a description whose private
// side answers the family type, computed state, resolution mode and resolve keyword it is given,
// and a chapter listing given descriptions and leading from given sub-chapter descriptions.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "CatalogInterfaceDoubles.h"
#include "EditorServiceDoubles.h"
#include "QAXICatalogDescriptionPrivate.h"

namespace kelvory::test {

// Read from the library as loaded now (each test loads it afresh).
inline const IID& DescriptionPrivateIID() {
  return *static_cast<const IID*>(
      QAXGetLibrarySymbol("QAXKelvory", "IID_QAXICatalogDescriptionPrivate"));
}

inline const IID& DescriptionIID() {
  return *static_cast<const IID*>(QAXGetLibrarySymbol("QAXKelvory", "IID_QAXICatalogDescription"));
}

struct Member {
  int familyType = 3;
  int computed = 0;
  std::optional<int> mode = 0;              // none: GetResolutionMode fails
  std::optional<std::string> resolve;       // "QAXCatalog_ResolveDescription"; none: no keyword
  QAXICatalogChapter* subChapter = nullptr; // set: a sub-chapter description leading there
};

class MemberDescription : public DescriptionDouble {
  class PrivateSide : public DescriptionPrivateDouble {
  public:
    explicit PrivateSide(MemberDescription& iOwner) : _owner(iOwner) {}
    ULONG AddRef() override { return _owner.AddRef(); }
    ULONG Release() override { return _owner.Release(); }
    HRESULT QueryInterface(const IID& iIID, void** oPtr) override {
      return _owner.QueryInterface(iIID, oPtr);
    }
    HRESULT GetFamilyType(int& oType) override {
      oType = _owner._setup.familyType;
      return S_OK;
    }
    HRESULT IsResolvedObjectComputed(int& oState) override {
      oState = _owner._setup.computed;
      return S_OK;
    }
    HRESULT GetResolutionMode(QAXCatalogResolutionMode& oMode) override {
      if (!_owner._setup.mode)
        return E_FAIL;
      oMode = static_cast<QAXCatalogResolutionMode>(*_owner._setup.mode);
      return S_OK;
    }

  private:
    MemberDescription& _owner;
  };

public:
  explicit MemberDescription(const Member& iSetup)
      : DescriptionDouble("Member"), _setup(iSetup), _private(*this) {
    if (_setup.subChapter)
      _setup.subChapter->AddRef();
  }
  unsigned char IsObjectASubchapter() override { return _setup.subChapter ? 1 : 0; }
  HRESULT GetSubChapter(QAXICatalogChapter*& oChapter) override {
    oChapter = _setup.subChapter;
    if (!oChapter)
      return E_FAIL;
    oChapter->AddRef();
    return S_OK;
  }
  // A sub-chapter description's object is a query; it must not be run for the chapter alone.
  HRESULT GetObject(QAXBaseUnknown*& oObject) override {
    ++objectCalls;
    oObject = nullptr;
    return E_FAIL;
  }
  HRESULT GetValue(const QAXUnicodeString& iKeyword, QAXUnicodeString& oValue) override {
    if (!_setup.resolve || iKeyword.ToUTF8() != "QAXCatalog_ResolveDescription")
      return E_FAIL;
    oValue = _setup.resolve->c_str();
    return S_OK;
  }
  HRESULT QueryInterface(const IID& iIID, void** oPtr) override {
    if (iIID == DescriptionPrivateIID()) {
      AddRef();
      *oPtr = static_cast<QAXICatalogDescriptionPrivate*>(&_private);
      return S_OK;
    }
    if (iIID == DescriptionIID()) {
      AddRef();
      *oPtr = static_cast<QAXICatalogDescription*>(this);
      return S_OK;
    }
    return DescriptionDouble::QueryInterface(iIID, oPtr);
  }

  int objectCalls = 0;

protected:
  ~MemberDescription() override {
    if (_setup.subChapter)
      _setup.subChapter->Release();
  }

private:
  Member _setup;
  PrivateSide _private;
};

// A chapter of the given kind listing the given descriptions (one reference each, kept).
class ListingChapter : public ChapterDouble {
public:
  ListingChapter(const char* iName, bool iEnd) : ChapterDouble(iName), _end(iEnd) {}
  void Hold(QAXICatalogDescription* iDescription) { _descriptions.push_back(iDescription); }
  void NoList() { _listed = false; }
  unsigned char IsEndChapter() override { return _end ? 1 : 0; }
  QAXListValQAXICatalogDescription_var* ListDescriptions() override {
    if (!_listed)
      return nullptr;
    auto* list = new QAXListValQAXICatalogDescription_var;
    for (QAXICatalogDescription* description : _descriptions)
      list->Append(description);
    return list;
  }

protected:
  ~ListingChapter() override {
    for (QAXICatalogDescription* description : _descriptions)
      description->Release();
  }

private:
  bool _end;
  bool _listed = true;
  std::vector<QAXICatalogDescription*> _descriptions;
};

} // namespace kelvory::test
