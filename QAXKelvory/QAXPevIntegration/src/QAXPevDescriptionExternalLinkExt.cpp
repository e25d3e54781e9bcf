/*
 * Makes a description answer as an external link, either to a sub-chapter or to a component, and
 * lets that link be redirected to another document. The read side takes the stored link name or
 * the loaded target from the private interface, or straight from the attribute when there is none.
 * The write side runs CanBeValuated, then Valuate, and for sub-chapters both the check and the
 * write find their chapter through ChapterInTarget. IsObjectASubchapter is the switch on which
 * names, link type and writing depend.
 */
#include "QAXPevDescriptionExternalLinkExt.h"

#include <cstdlib>

#include "QAXCatalogServices.h"
#include "QAXDocument.h"
#include "QAXDocumentServices.h"
#include "QAXIAlias.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogChapterFactory.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogDescriptionPrivate.h"
#include "QAXIExternalLink.h"
#include "QAXIExternalLinkType.h"
#include "QAXIExternalLinkValuate.h"
#include "QAXILinkableObject.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXInit.h"
#include "QAXICatalogFamily.h"
#include "QAXSpecDUAServices.h"
#include "QAXCatalogFamilyCodes.h"
#include "QAXISpecObject.h"
#include "QAXKelvoryRegistration.h"
#include "QAXLinkTypeServices.h"
#include "QAXMsgCatalog.h"
#include "QAXPevNames.h"
#include "TIE_QAXIExternalLink.h"
#include "TIE_QAXIExternalLinkType.h"
#include "TIE_QAXIExternalLinkValuate.h"

QAXKelvoryClass(QAXPevDescriptionExternalLinkExt, 2, QAXBaseUnknown, "QAXCatalogDescription");
QAXImplementTIE(QAXIExternalLink, QAXPevDescriptionExternalLinkExt, 7);
QAXImplementTIE(QAXIExternalLinkType, QAXPevDescriptionExternalLinkExt, 7);
QAXImplementTIE(QAXIExternalLinkValuate, QAXPevDescriptionExternalLinkExt, 7);

namespace {

QAXUnicodeString PevMessage(const char* iKey, const char* iText) {
  // An empty result means that the catalogue gave no text, and the built-in English one is used
  // instead.
  QAXUnicodeString text = QAXMsgCatalog::BuildMessage("QAXPevMsg", iKey, nullptr, 0);
  return text.IsEmpty() ? QAXUnicodeString(iText) : text;
}

// The "ExternalObject" link of the description: its link name, or its target among the loaded
// documents (one reference), as the private side would answer them.
HRESULT StoredLinkName(QAXBaseUnknown& iDescription, _SEQUENCE_octet& oName) {
  QAXICatalogDescriptionPrivate_var priv(&iDescription);
  // The private side has the first word; the attribute is read directly only for a description
  // without it.
  if (!!priv)
    return priv->GetPointedObjectLinkName(oName);
  QAXISpecAttrAccess* access = nullptr;
  QAXISpecAttrKey* key = nullptr;
  HRESULT hr =
      QAXCatalogServices::GetAttrAccessAndKey(iDescription, strPevExternalObject, access, key);
  if (SUCCEEDED(hr))
    hr = access->GetLinkName(key, oName, 0);
  // An empty name counts as no link, even though the read succeeded.
  if (SUCCEEDED(hr) && oName.length() == 0)
    hr = E_FAIL;
  if (key)
    key->Release();
  if (access)
    access->Release();
  return hr;
}

HRESULT LoadedTarget(QAXBaseUnknown& iDescription, QAXBaseUnknown*& oTarget) {
  oTarget = nullptr;
  QAXICatalogDescriptionPrivate_var priv(&iDescription);
  if (!!priv)
    return priv->GetPointedObject(oTarget);
  QAXISpecAttrAccess* access = nullptr;
  QAXISpecAttrKey* key = nullptr;
  HRESULT hr =
      QAXCatalogServices::GetAttrAccessAndKey(iDescription, strPevExternalObject, access, key);
  if (SUCCEEDED(hr)) {
    // Mode 2 looks among loaded objects, so an attribute that holds a link to an unloaded document
    // also ends in E_FAIL.
    oTarget = access->IsValuated(key) ? access->GetExternalObject(key, 2) : nullptr;
    hr = oTarget ? S_OK : E_FAIL;
  }
  if (key)
    key->Release();
  if (access)
    access->Release();
  return hr;
}

QAXDocument* DocumentOf(QAXBaseUnknown* iObject) {
  QAXILinkableObject_var linkable(iObject);
  // Null when the object is not linkable; callers must test the result.
  return !!linkable ? linkable->GetDocument() : nullptr;
}

} // namespace

QAXICatalogDescription* QAXPevDescriptionExternalLinkExt::Description() {
  void* found = nullptr;
  // QueryInterface adds a reference that goes out with the result, so callers wrap it in QAXAdopt
  // to have it released. The result is null without an implementation or the interface.
  if (QAXBaseUnknown* impl = GetImpl())
    impl->QueryInterface(IID_QAXICatalogDescription, &found);
  return static_cast<QAXICatalogDescription*>(found);
}

HRESULT QAXPevDescriptionExternalLinkExt::GetOwner(QAXBaseUnknown*& oOwner) {
  oOwner = nullptr;
  QAXICatalogDescription_var description = QAXAdopt(Description());
  if (!!description)
    oOwner = description->GetChapter();
  // S_OK does not promise an owner: oOwner is null when there is no description.
  return S_OK;
}

HRESULT QAXPevDescriptionExternalLinkExt::GetLinkTypeName(QAXUnicodeString& oName) {
  oName = QAXUnicodeString();
  QAXICatalogDescription_var description = QAXAdopt(Description());
  if (!description)
    return E_FAIL;
  // Tested before the component kind, because a sub-chapter has its own wording.
  if (description->IsObjectASubchapter()) {
    oName = PevMessage("Links.Subchapter", "Sub-Catalog");
    return S_OK;
  }
  // The general wording is set first and stays when the kind cannot be read or is not listed
  // below.
  oName = PevMessage("Links.Component", "Component");
  COMPONENT_KINDOF kind = COMPONENT_UNSET;
  if (SUCCEEDED(description->KindOf(kind))) {
    switch (kind) {
    case COMPONENT_DOCUMENT:
    case COMPONENT_MODEL_OR_LIBRARY:
      oName = PevMessage("Links.File", "File component");
      break;
    case COMPONENT_FEATURE:
      oName = PevMessage("Links.Feature", "Feature component");
      break;
    case COMPONENT_DESCRIPTION:
      oName = PevMessage("Links.Descr", "Description component");
      break;
    default:
      break;
    }
  }
  if (oName.IsEmpty())
    oName = PevMessage("Links.Component", "Component");
  return S_OK;
}

HRESULT QAXPevDescriptionExternalLinkExt::GetPointedElement(QAXBaseUnknown*& oPointed, int iBind) {
  oPointed = nullptr;
  QAXICatalogDescription_var description = QAXAdopt(Description());
  if (!description)
    return E_FAIL;
  // Without binding nothing is loaded, and the family step below is skipped.
  if (!iBind)
    return LoadedTarget(*GetImpl(), oPointed);
  // This result is the one returned; the family step below does not change it.
  const HRESULT hr = description->GetObject(oPointed);
  // A family member is loaded with its family's reference object.
  QAXICatalogDescriptionPrivate_var side(GetImpl());
  // Starts as a plain description, so a missing private side or a failed read skips the family
  // step.
  int type = DescriptionInstance;
  if (!!side && SUCCEEDED(side->GetFamilyType(type)) && type == FamilyInstance) {
    QAXISpecObject_var feature(GetImpl());
    QAXICatalogFamily_var family(!!feature ? QAXAdopt(QAXSpecDUAServices::GetReference(feature))
                                           : NULL_var);
    QAXBaseUnknown* reference = nullptr;
    if (!!family)
      family->GetObject(reference);
    // The object was fetched for the sake of loading it, so its reference is given back at once.
    if (reference)
      reference->Release();
  }
  return hr;
}

HRESULT QAXPevDescriptionExternalLinkExt::GetPointingElement(QAXBaseUnknown*& oPointing) {
  oPointing = GetImpl();
  if (oPointing)
    oPointing->AddRef();
  // S_OK also when there is no implementation, with a null pointing element.
  return S_OK;
}

HRESULT QAXPevDescriptionExternalLinkExt::GetLinkString(QAXUnicodeString& oText) {
  oText = QAXUnicodeString();
  return E_FAIL;
}

HRESULT QAXPevDescriptionExternalLinkExt::GetLinkName(_SEQUENCE_octet& oName) {
  oName = _SEQUENCE_octet();
  QAXBaseUnknown* impl = GetImpl();
  return impl ? StoredLinkName(*impl, oName) : E_FAIL;
}

HRESULT QAXPevDescriptionExternalLinkExt::GetScope(int& oScope) {
  // 0 means that the link does not leave the document, 1 that it does. Cases that cannot be
  // decided, such as no stored link or no own document, keep 0 and still return S_OK.
  oScope = 0;
  QAXBaseUnknown* impl = GetImpl();
  _SEQUENCE_octet name;
  if (!impl || FAILED(StoredLinkName(*impl, name)) || name.length() == 0)
    return S_OK;
  QAXDocument* own = DocumentOf(impl);
  QAXBaseUnknown* target = nullptr;
  // The result code is not needed: a null target already says that nothing loaded was found.
  LoadedTarget(*impl, target);
  if (target) {
    QAXDocument* pointed = DocumentOf(target);
    // The target's document is taken before this release and afterwards only compared by address.
    target->Release();
    if (own && pointed && own != pointed)
      oScope = 1;
    return S_OK;
  }
  if (!own)
    return S_OK;
  // Not loaded: the link leaves the document unless it names the document itself.
  char* ownName = own->GetDocumentName();
  QAXUnicodeString ownText(ownName ? ownName : "");
  // The name is a C allocation that the caller must free; free accepts null, for which ownText is
  // empty.
  std::free(ownName);
  // The whole text must match: in a document named "A.catalog", a link name "A.catalog" keeps
  // scope 0 and "B.catalog" gives 1.
  if (SequenceToUnicode(name).Compare(ownText) != QAXUnicodeString::Identical)
    oScope = 1;
  return S_OK;
}

HRESULT QAXPevDescriptionExternalLinkExt::GetRelayLink(QAXBaseUnknown*& oRelay) {
  oRelay = nullptr;
  return E_FAIL;
}

HRESULT QAXPevDescriptionExternalLinkExt::GetLinkType(const QAXLinkType*& oType) {
  QAXICatalogDescription_var description = QAXAdopt(Description());
  if (!description)
    return E_FAIL;
  // A sub-chapter is a part of its parent, while a component is merely referred to.
  oType = description->IsObjectASubchapter() ? QAXLinkTypeServices::GetIsComposedOf()
                                             : QAXLinkTypeServices::GetReference();
  return S_OK;
}

HRESULT QAXPevDescriptionExternalLinkExt::CanBeValuated(QAXUnicodeString& oMessage) {
  QAXICatalogDescription_var description = QAXAdopt(Description());
  if (!!description) {
    // A sub-chapter link passes without a look at the description type; a component link must be
    // of type document.
    if (description->IsObjectASubchapter())
      return S_OK;
    // The unset start value cannot pass for a document if the read fails.
    QAXICatalogDescription::QAXCatalogDescriptionType type = QAXICatalogDescription::TypeUnset;
    if (SUCCEEDED(description->GetDescriptionType(type)) &&
        type == QAXICatalogDescription::TypeDocument)
      return S_OK;
  }
  // The message is written on refusal only, so on S_OK the caller's text is unchanged.
  oMessage = QAXMsgCatalog::BuildMessage("QAXPevMsg", "Links.NoValuate.ErrorMessage", nullptr, 0);
  return E_FAIL;
}

// Opens the target document and picks the chapter to link to: the one named like the description's
// alias, otherwise the root chapter. With alias "Screws", a target holding a chapter "Screws"
// gives that chapter, and a target without one gives its root. The caller owns the returned
// reference; null means that the document did not open, is not a catalog or gave no chapter.
QAXICatalogChapter*
QAXPevDescriptionExternalLinkExt::ChapterInTarget(QAXICatalogDescription& iDescription,
                                                  QAXIDocId* iTarget) {
  QAXUnicodeString name;
  QAXIAlias_var alias(&iDescription);
  if (!!alias)
    name = alias->GetAlias();
  QAXDocument* document = nullptr;
  if (FAILED(QAXDocumentServices::Open(iTarget, document)) || !document)
    return nullptr;
  QAXInit_var init(static_cast<QAXBaseUnknown*>(document));
  // The root container is adopted, so its reference is released when this method ends.
  QAXBaseUnknown_var root = !init ? nullptr : QAXAdopt(init->GetRootContainer("QAXIContainer"));
  QAXICatalogChapterFactory_var factory(root);
  if (!factory)
    return nullptr;
  QAXICatalogChapter* chapter = nullptr;
  // Without an alias there is nothing to search for, and the root chapter is taken.
  if (!name.IsEmpty())
    factory->FindChapter(name, chapter);
  if (!chapter)
    factory->GetRootChapter(chapter);
  return chapter;
}

HRESULT QAXPevDescriptionExternalLinkExt::CanBeValuatedWith(QAXIDocId* iTarget,
                                                            QAXUnicodeString& oMessage) {
  QAXICatalogDescription_var description = QAXAdopt(Description());
  // A null target is refused here, although Valuate accepts one as the request to remove the link.
  if (!iTarget || !description)
    return E_FAIL;
  HRESULT hr = CanBeValuated(oMessage);
  if (FAILED(hr))
    return hr;
  // For a component the target is not opened, so its content is not checked.
  if (!description->IsObjectASubchapter())
    return S_OK;
  // This check opens the target document, which makes it much heavier than CanBeValuated.
  QAXICatalogChapter_var found = QAXAdopt(ChapterInTarget(*description, iTarget));
  if (!found)
    return E_FAIL;
  QAXICatalogChapter* own = nullptr;
  if (FAILED(description->GetChapter(own)) || !own)
    return E_FAIL;
  // Keeps a chapter from becoming its own sub-chapter, judged by name: a description in chapter
  // "Fasteners" may point to "Screws", but a found chapter "Fasteners" is refused.
  const bool differs = own->GetName().Compare(found->GetName()) != QAXUnicodeString::Identical;
  own->Release();
  return differs ? S_OK : E_FAIL;
}

HRESULT QAXPevDescriptionExternalLinkExt::Valuate(QAXIDocId* iTarget) {
  QAXUnicodeString message;
  // Checks the kind of link only. The name comparison of CanBeValuatedWith is not repeated, so a
  // caller that relies on it must make that call first.
  HRESULT hr = CanBeValuated(message);
  if (FAILED(hr))
    return hr;
  QAXICatalogDescription_var description = QAXAdopt(Description());
  if (!description)
    return E_FAIL;
  // For a component the document identifier is stored as given, null included, and the setter's
  // result is the answer.
  if (!description->IsObjectASubchapter())
    return description->SetObjectDocId(iTarget);
  // A null target removes the sub-chapter link by unsetting the attribute.
  if (!iTarget) {
    QAXISpecAttrAccess* access = nullptr;
    QAXISpecAttrKey* key = nullptr;
    if (SUCCEEDED(QAXCatalogServices::GetAttrAccessAndKey(*description, strPevExternalObject,
                                                          access, key)))
      access->Unset(key);
    // Released outside the success branch, since a failed fetch may still have filled one of the
    // two.
    if (key)
      key->Release();
    if (access)
      access->Release();
    return S_OK;
  }
  // The same search as in CanBeValuatedWith, so both settle on the same chapter as long as the
  // target and the alias do not change in between.
  QAXICatalogChapter_var chapter = QAXAdopt(ChapterInTarget(*description, iTarget));
  if (!chapter)
    return E_FAIL;
  QAXILinkableObject_var linkable(chapter);
  if (!!linkable)
    description->SetObject(linkable);
  return S_OK;
}
