// Stand-ins for the model objects that the editor services walk through: chapters and
// descriptions that belong to a document (QAXILinkableObject), a description's feature with its
// container and that container's chapter factory. Each is made with one reference.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "CatalogInterfaceDoubles.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXIContainer.h"
#include "QAXILinkableObject.h"
#include "QAXLibraryLoader.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecObject.h"
#include "QAXListValQAXICatalogChapter_var.h"

namespace kelvory::test {

// The identifier of the chapter factory, read from the library as loaded now: each test loads it
// afresh, so a pointer kept from an earlier test may point where it is no longer.
inline const IID& ChapterFactoryIID() {
  return *static_cast<const IID*>(
      QAXGetLibrarySymbol("QAXKelvory", "IID_QAXICatalogChapterFactory"));
}

// Hands out the interface held in iHeld (one more reference) for iWanted, E_NOINTERFACE when
// nothing is held.
inline bool HandOut(QAXBaseUnknown* iHeld, const IID& iIID, const IID& iWanted, void** oPtr,
                    HRESULT& oResult) {
  if (!(iIID == iWanted))
    return false;
  *oPtr = iHeld;
  if (iHeld)
    iHeld->AddRef();
  oResult = iHeld ? S_OK : E_NOINTERFACE;
  return true;
}

class LinkableDouble : public QAXILinkableObject {
public:
  explicit LinkableDouble(QAXDocument* iDocument) : _document(iDocument) {}
  QAXDocument* GetDocument() override { return _document; }
  HRESULT GetLinkName(_SEQUENCE_octet&, int) override { return E_NOTIMPL; }

protected:
  ~LinkableDouble() override = default;

private:
  QAXDocument* _document;
};

// A chapter of a document; without document it has no QAXILinkableObject at all.
class LinkedChapter : public ChapterDouble {
public:
  LinkedChapter(const char* iName, QAXDocument* iDocument, bool iLinkable = true)
      : ChapterDouble(iName), _link(iLinkable ? new LinkableDouble(iDocument) : nullptr) {}
  HRESULT QueryInterface(const IID& iIID, void** oPtr) override {
    HRESULT hr = E_NOINTERFACE;
    if (HandOut(_link, iIID, IID_QAXILinkableObject, oPtr, hr))
      return hr;
    return ChapterDouble::QueryInterface(iIID, oPtr);
  }

protected:
  ~LinkedChapter() override {
    if (_link)
      _link->Release();
  }

private:
  LinkableDouble* _link;
};

// A chapter whose attributes are those of a real feature.
class FeatureChapter : public ChapterDouble {
public:
  FeatureChapter(const char* iName, QAXBaseUnknown* iFeature)
      : ChapterDouble(iName), _feature(iFeature) {
    _feature->AddRef();
  }
  HRESULT QueryInterface(const IID& iIID, void** oPtr) override {
    if (iIID == IID_QAXISpecAttrAccess)
      return _feature->QueryInterface(iIID, oPtr);
    return ChapterDouble::QueryInterface(iIID, oPtr);
  }

protected:
  ~FeatureChapter() override { _feature->Release(); }

private:
  QAXBaseUnknown* _feature;
};

class FactoryDouble : public QAXICatalogChapterFactory {
public:
  FactoryDouble() = default;
  // A chapter FindChapter answers for iName (one reference kept).
  void Hold(const std::string& iName, QAXICatalogChapter* iChapter) {
    iChapter->AddRef();
    _chapters.emplace(iName, iChapter);
  }
  // The chapters it makes from now on carry the attributes of iFeature (held until the end).
  void MakeOn(QAXBaseUnknown* iFeature) {
    iFeature->AddRef();
    _feature = iFeature;
  }
  struct Creation {
    std::string name;
    unsigned char endChapter;
  };
  std::vector<Creation> created;

  HRESULT CreateChapter(const QAXUnicodeString& iName, unsigned char iEndChapter,
                        QAXICatalogChapter*& oChapter) override {
    const std::string name = iName.ToUTF8();
    created.push_back({name, iEndChapter});
    QAXICatalogChapter* chapter =
        _feature ? new FeatureChapter(name.c_str(), _feature) : new ChapterDouble(name.c_str());
    Hold(name, chapter);
    oChapter = chapter; // the maker's reference goes to the caller
    return S_OK;
  }
  HRESULT GetRootChapter(QAXICatalogChapter*&) override { return E_NOTIMPL; }
  HRESULT FindChapter(const QAXUnicodeString& iName, QAXICatalogChapter*& oChapter) override {
    oChapter = nullptr;
    auto found = _chapters.find(iName.ToUTF8());
    if (found == _chapters.end())
      return E_FAIL;
    oChapter = found->second;
    oChapter->AddRef();
    return S_OK;
  }
  HRESULT FindChapters(const QAXUnicodeString&, QAXListValQAXICatalogChapter_var&) override {
    return E_NOTIMPL;
  }
  QAXListValQAXICatalogChapter_var* ListChapters() override { return nullptr; }
  HRESULT ListChapters(QAXListValQAXICatalogChapter_var*&) override { return E_NOTIMPL; }
  HRESULT RemoveChapter(QAXICatalogChapter*&, QAXUnicodeString&, int) override { return E_NOTIMPL; }

protected:
  ~FactoryDouble() override {
    for (auto& entry : _chapters)
      entry.second->Release();
    if (_feature)
      _feature->Release();
  }

private:
  std::map<std::string, QAXICatalogChapter*> _chapters;
  QAXBaseUnknown* _feature = nullptr;
};

// A feature container that answers its chapter factory.
class ContainerDouble : public QAXIContainer {
public:
  // iFactory null: a container without chapter factory.
  explicit ContainerDouble(FactoryDouble* iFactory) : _factory(iFactory) {
    if (_factory)
      _factory->AddRef();
  }
  QAXListValQAXBaseUnknown_var* ListMembers(const char*) override { return nullptr; }
  HRESULT ListMembersHere(const IID&, QAXSeqOfBaseUnknown&) override { return E_NOTIMPL; }
  HRESULT FindMember(const QAXUnicodeString&, const IID&, void**) override { return E_NOTIMPL; }
  HRESULT QueryInterface(const IID& iIID, void** oPtr) override {
    HRESULT hr = E_NOINTERFACE;
    if (HandOut(_factory, iIID, ChapterFactoryIID(), oPtr, hr))
      return hr;
    return QAXIContainer::QueryInterface(iIID, oPtr);
  }

protected:
  ~ContainerDouble() override {
    if (_factory)
      _factory->Release();
  }

private:
  FactoryDouble* _factory;
};

// A description's feature: only its container matters here.
class FeatureDouble : public QAXISpecObject {
public:
  explicit FeatureDouble(QAXIContainer* iContainer) : _container(iContainer) {
    _container->AddRef();
  }
  QAXUnicodeString GetName() override { return QAXUnicodeString(); }
  HRESULT SetName(const QAXUnicodeString&) override { return E_NOTIMPL; }
  QAXIContainer* GetFeatContainer() override {
    _container->AddRef();
    return _container;
  }
  QAXISpecObject* GetFather() override { return nullptr; }
  QAXString GetFatherAttribute() override { return QAXString(); }
  QAXISpecObject* GetStartUp() override { return nullptr; }
  QAXISpecObject* GetRootStartUp() override { return nullptr; }
  QAXISpecAttrKey* AddAttribute(const char*, int, int, int) override { return nullptr; }
  HRESULT RemoveAttribute(const char*) override { return E_NOTIMPL; }
  QAXISpecObject* Instanciate(const QAXUnicodeString&, QAXBaseUnknown*, int) override {
    return nullptr;
  }
  HRESULT RemoveComponent(QAXISpecObject*) override { return E_NOTIMPL; }
  HRESULT ResetToReference() override { return E_NOTIMPL; }
  HRESULT MoveReference(const char*, QAXISpecObject*, const char*) override { return E_NOTIMPL; }
  HRESULT Refresh() override { return E_NOTIMPL; }

protected:
  ~FeatureDouble() override { _container->Release(); }

private:
  QAXIContainer* _container;
};

// A sub-chapter description (unless told otherwise) of a document, pointing at what it is given.
class PointingDescription : public DescriptionDouble {
public:
  struct Pointing {
    bool subChapter = true;
    QAXBaseUnknown* pointed = nullptr; // what GetObject hands out; null: a broken link
    HRESULT objectResult = S_OK;       // GetObject's answer when nothing is pointed at
    const char* name = nullptr;        // the "Name" value; null: unreadable
    QAXDocument* document = nullptr;   // null: no QAXILinkableObject
    QAXISpecObject* feature = nullptr; // null: no feature
  };
  explicit PointingDescription(const Pointing& iSetup)
      : DescriptionDouble(iSetup.name ? iSetup.name : ""), _setup(iSetup),
        _link(iSetup.document ? new LinkableDouble(iSetup.document) : nullptr) {
    if (_setup.pointed)
      _setup.pointed->AddRef();
    if (_setup.feature)
      _setup.feature->AddRef();
  }
  unsigned char IsObjectASubchapter() override { return _setup.subChapter ? 1 : 0; }
  HRESULT GetObject(QAXBaseUnknown*& oObject) override {
    oObject = _setup.pointed;
    if (!oObject)
      return _setup.objectResult;
    oObject->AddRef();
    return S_OK;
  }
  HRESULT GetValue(const QAXUnicodeString& iKeyword, QAXUnicodeString& oValue) override {
    if (!_setup.name || iKeyword.ToUTF8() != "Name")
      return E_FAIL;
    oValue = _setup.name;
    return S_OK;
  }
  HRESULT QueryInterface(const IID& iIID, void** oPtr) override {
    HRESULT hr = E_NOINTERFACE;
    if (HandOut(_link, iIID, IID_QAXILinkableObject, oPtr, hr) ||
        HandOut(_setup.feature, iIID, IID_QAXISpecObject, oPtr, hr))
      return hr;
    return DescriptionDouble::QueryInterface(iIID, oPtr);
  }

protected:
  ~PointingDescription() override {
    if (_setup.pointed)
      _setup.pointed->Release();
    if (_setup.feature)
      _setup.feature->Release();
    if (_link)
      _link->Release();
  }

private:
  Pointing _setup;
  LinkableDouble* _link;
};

} // namespace kelvory::test
