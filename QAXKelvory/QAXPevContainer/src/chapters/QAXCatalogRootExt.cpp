/*
 * Creates, finds, lists and removes the chapters of a catalog container. Each operation first asks
 * the extended object for its container interface and gives up with a failure or a null result
 * when there is none. Searches and listing share one walk over the container's members, which
 * leaves out the start-ups that serve as models for instances. Creation builds two linked
 * features, the chapter and its default values, while removal goes down through the sub-chapters
 * of the same container. The methods keep nothing between calls; the set that stops removal from
 * going round a cycle lives for one removal.
 */
#include "QAXCatalogRootExt.h"

#include <memory>

#include "LifeCycleObject.h"
#include "QAXCatalogChapterExtInternal.h"
#include "QAXCatalogServices.h"
#include "QAXCatalogServicesInternal.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogKeyword.h"
#include "QAXICatalogQueryResult.h"
#include "QAXIContainer.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXISpecObject.h"
#include "QAXKelvoryRegistration.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXListValQAXICatalogChapter_var.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXListValQAXICatalogKeyword_var.h"
#include "QAXPevNames.h"
#include "QAXSpecAttrKind.h"
#include "QAXSpecDUAServices.h"
#include "QAXSpecServices.h"
#include "TIE_QAXICatalogChapterFactory.h"

QAXKelvoryClass(QAXCatalogRootExt, 3, QAXBaseUnknown, "catalogContainer");
QAXImplementTIE(QAXICatalogChapterFactory, QAXCatalogRootExt, 7);

using QAXCatalogChapterExtInternal::SameImpl;

namespace {

// Runs iWrite only when both the access and the key are found; a missing attribute is skipped and
// the caller is not told. Both pointers are released right after, so iWrite must not keep them.
template <class F> void WithAttribute(QAXBaseUnknown* iObject, const char* iName, F iWrite) {
  QAXISpecAttrAccess* access = nullptr;
  QAXISpecAttrKey* key = nullptr;
  if (iObject && SUCCEEDED(QAXCatalogServices::GetAttrAccessAndKey(
                     *iObject, QAXUnicodeString(iName), access, key)))
    iWrite(*access, key);
  if (key)
    key->Release();
  if (access)
    access->Release();
}

// Does nothing for a null object or one without a life cycle interface.
void Delete(QAXBaseUnknown* iObject) {
  LifeCycleObject_var life(iObject);
  if (!!life)
    life->remove();
}

} // namespace

// The result carries the reference QueryInterface took, which is why callers wrap it in QAXAdopt.
QAXIContainer* QAXCatalogRootExt::Container() {
  QAXBaseUnknown* impl = GetImpl();
  void* container = nullptr;
  if (impl)
    impl->QueryInterface(IID_QAXIContainer, &container);
  return static_cast<QAXIContainer*>(container);
}

// Appends to oChapters without emptying it. False means that the container has no member of that
// type; true can still come with nothing appended, when all members are start-ups, so callers that
// need a chapter test the vector.
bool QAXCatalogRootExt::Chapters(QAXIContainer& iContainer,
                                 std::vector<QAXICatalogChapter_var>& oChapters) {
  std::unique_ptr<QAXListValQAXBaseUnknown_var> members(
      iContainer.ListMembers("QAXICatalogChapter"));
  if (!members || members->Size() == 0)
    return false;
  for (int i = 1; i <= members->Size(); ++i) {
    QAXBaseUnknown* member = (*members)[i];
    QAXISpecObject_var feature(member);
    if (!feature)
      continue;
    QAXISpecObject_var startUp = QAXAdopt(feature->GetStartUp());
    // A feature without a start-up, or one that is its own start-up, is a model and not an
    // instance, so it is no chapter of the catalog.
    if (!startUp || SameImpl(startUp, member))
      continue;
    QAXICatalogChapter_var chapter(member);
    if (!!chapter)
      oChapters.push_back(chapter);
  }
  return true;
}

// On success oChapter carries one reference for the caller; on every failure it is null.
HRESULT QAXCatalogRootExt::CreateChapter(const QAXUnicodeString& iName, unsigned char iEndChapter,
                                         QAXICatalogChapter*& oChapter) {
  oChapter = nullptr;
  QAXIContainer_var container = QAXAdopt(Container());
  if (!container)
    return E_FAIL;
  QAXBaseUnknown_var where(container);

  QAXISpecObject_var chapter;
  // For the name "Bolts" the feature is called "QAXSU_Bolts", while the "Name" attribute below
  // gets plain "Bolts".
  QAXUnicodeString featureName("QAXSU_");
  featureName += iName;
  if (!InstantiateStartUp(chapter, where, strPevCatalogChapter.ToUTF8().c_str(), featureName))
    return E_FAIL;
  // Any non-zero iEndChapter is written as 1, so the value 2 never comes from here.
  WithAttribute(chapter, "kindIsEndChapter",
                [&](QAXISpecAttrAccess& iAccess, QAXISpecAttrKey* iKey) {
                  // The model declares the flag as an integer (2 marks a forced intermediate).
                  const unsigned char flag = iEndChapter ? 1 : 0;
                  if (iAccess.GetType(iKey) == QAXSpecKindInteger)
                    iAccess.SetInteger(iKey, flag);
                  else
                    iAccess.SetBoolean(iKey, flag);
                });
  WithAttribute(chapter, "Name", [&](QAXISpecAttrAccess& iAccess, QAXISpecAttrKey* iKey) {
    iAccess.SetString(iKey, iName);
  });

  // A chapter without its default values would break every later operation on it: it goes.
  QAXISpecObject_var values;
  if (!InstantiateStartUp(values, where, strPevCatalogDescription.ToUTF8().c_str(), iName)) {
    Delete(chapter);
    return E_FAIL;
  }
  // The catalog version is written on the default values, not on the chapter.
  WithAttribute(values, "Version", [](QAXISpecAttrAccess& iAccess, QAXISpecAttrKey* iKey) {
    iAccess.SetInteger(iKey, GetCurrentCatalogVersion());
  });
  WithAttribute(chapter, "DefaultValues", [&](QAXISpecAttrAccess& iAccess, QAXISpecAttrKey* iKey) {
    iAccess.SetSpecObject(iKey, values);
  });

  void* found = nullptr;
  chapter->QueryInterface(IID_QAXICatalogChapter, &found);
  if (!found) {
    Delete(chapter);
    return E_FAIL;
  }
  oChapter = static_cast<QAXICatalogChapter*>(found);
  return S_OK;
}

// Tries the container's first chapter object alone before paying for the full walk. When that one
// is a start-up or lacks the interface, the first chapter of the walk is taken.
HRESULT QAXCatalogRootExt::GetRootChapter(QAXICatalogChapter*& oChapter) {
  oChapter = nullptr;
  QAXIContainer_var container = QAXAdopt(Container());
  if (!container)
    return E_FAIL;
  QAXBaseUnknown_var first = QAXAdopt(QAXSpecGetFirstObject(container, "QAXICatalogChapter"));
  QAXISpecObject_var firstFeature(first);
  // A failure code is the answer "not a start-up" here, so FAILED selects a true instance.
  if (!!firstFeature && FAILED(QAXSpecIsAStartUp(firstFeature))) {
    first->QueryInterface(IID_QAXICatalogChapter, reinterpret_cast<void**>(&oChapter));
    if (oChapter)
      return S_OK;
  }
  std::vector<QAXICatalogChapter_var> chapters;
  Chapters(*container, chapters);
  if (chapters.empty())
    return E_FAIL;
  oChapter = chapters.front();
  // The vector's handles give up their references on return, so the caller needs one of its own.
  oChapter->AddRef();
  return S_OK;
}

// Walks from the end, so the last of several chapters with the same name wins. With "Nuts",
// "Bolts", "Nuts" a search for "Nuts" returns the third, while FindChapters gives the first and
// the third in that order.
HRESULT QAXCatalogRootExt::FindChapter(const QAXUnicodeString& iName,
                                       QAXICatalogChapter*& oChapter) {
  oChapter = nullptr;
  QAXIContainer_var container = QAXAdopt(Container());
  if (!container)
    return E_FAIL;
  std::vector<QAXICatalogChapter_var> chapters;
  Chapters(*container, chapters);
  for (auto it = chapters.rbegin(); it != chapters.rend(); ++it) {
    if ((*it)->GetName().Compare(iName) == QAXUnicodeString::Identical) {
      oChapter = *it;
      oChapter->AddRef();
      return S_OK;
    }
  }
  return E_FAIL;
}

// Adds to ioList without emptying it; when no chapter matches, the list is left as it was and
// E_FAIL is returned.
HRESULT QAXCatalogRootExt::FindChapters(const QAXUnicodeString& iName,
                                        QAXListValQAXICatalogChapter_var& ioList) {
  QAXIContainer_var container = QAXAdopt(Container());
  if (!container)
    return E_FAIL;
  std::vector<QAXICatalogChapter_var> chapters;
  Chapters(*container, chapters);
  HRESULT hr = E_FAIL;
  for (const QAXICatalogChapter_var& chapter : chapters) {
    if (chapter->GetName().Compare(iName) == QAXUnicodeString::Identical) {
      ioList.Append(chapter);
      hr = S_OK;
    }
  }
  return hr;
}

// Null when the listing failed; otherwise a new list that passes to the caller.
QAXListValQAXICatalogChapter_var* QAXCatalogRootExt::ListChapters() {
  QAXListValQAXICatalogChapter_var* list = nullptr;
  ListChapters(list);
  return list;
}

// A list passed in is emptied before anything can fail, so on E_FAIL it is empty, and a null
// pointer stays null. A container holding only start-ups gives S_OK with an empty list.
HRESULT QAXCatalogRootExt::ListChapters(QAXListValQAXICatalogChapter_var*& ioList) {
  if (ioList)
    ioList->RemoveAll();
  QAXIContainer_var container = QAXAdopt(Container());
  if (!container)
    return E_FAIL;
  std::vector<QAXICatalogChapter_var> chapters;
  if (!Chapters(*container, chapters))
    return E_FAIL;
  if (!ioList)
    ioList = new QAXListValQAXICatalogChapter_var;
  for (const QAXICatalogChapter_var& chapter : chapters)
    ioList->Append(chapter);
  return S_OK;
}

// Only mode 0 is accepted and the text argument is not used. iChapter is neither released nor set
// to null here.
HRESULT QAXCatalogRootExt::RemoveChapter(QAXICatalogChapter*& iChapter, QAXUnicodeString&,
                                         int iMode) {
  if (!iChapter || iMode != 0)
    return E_FAIL;
  QAXIContainer_var container = QAXAdopt(Container());
  if (!container)
    return E_FAIL;
  std::unordered_set<QAXBaseUnknown*> removing;
  return Remove(*iChapter, *container, removing);
}

// Works from the inside out: keywords, then sub-chapters and descriptions, then the references
// left without an owner, and the chapter itself last, because the earlier steps still ask it for
// its lists.
HRESULT QAXCatalogRootExt::Remove(QAXICatalogChapter& iChapter, QAXIContainer& iContainer,
                                  std::unordered_set<QAXBaseUnknown*>& ioRemoving) {
  // A chapter reached again through its own sub-chapters is already being removed.
  ioRemoving.insert(iChapter.GetImpl());

  std::unique_ptr<QAXListValQAXICatalogKeyword_var> keywords(iChapter.ListKeywords());
  for (int i = 1; keywords && i <= keywords->Size(); ++i)
    iChapter.RemoveKeyword((*keywords)[i]);

  // Handles keep these references alive while the descriptions that led to them are removed.
  std::vector<QAXISpecObject_var> orphans;
  std::unique_ptr<QAXListValQAXICatalogDescription_var> descriptions(iChapter.ListDescriptions());
  for (int i = 1; descriptions && i <= descriptions->Size(); ++i) {
    QAXICatalogDescription* description = (*descriptions)[i];
    if (!description)
      continue;
    if (description->IsObjectASubchapter()) {
      QAXBaseUnknown* object = nullptr;
      description->GetObject(object);
      QAXBaseUnknown_var pointed = QAXAdopt(object);
      QAXICatalogQueryResult_var result(pointed);
      QAXICatalogChapter_var sub =
          !!result ? QAXAdopt(result->GetChapter()) : QAXICatalogChapter_var();
      QAXISpecObject_var subFeature(sub);
      QAXIContainer_var subContainer =
          !!subFeature ? QAXAdopt(subFeature->GetFeatContainer()) : QAXIContainer_var();
      // A sub-chapter in another container is left alone. If A holds B and B holds A, removing A
      // goes down to B, finds A in the set and passes over it, deletes B and then A, each once.
      if (!!sub && SameImpl(subContainer, &iContainer) && !ioRemoving.count(sub->GetImpl()))
        Remove(*sub, iContainer, ioRemoving);
      continue;
    }
    QAXISpecObject_var feature(description);
    // The reference is read before RemoveDescription, since it is found through the description's
    // feature.
    QAXISpecObject_var reference =
        !!feature ? QAXAdopt(QAXSpecDUAServices::GetReference(feature)) : QAXISpecObject_var();
    // A reference with a father belongs to another feature and stays; only a fatherless one is
    // collected.
    if (!!reference && !QAXAdopt(reference->GetFather()))
      orphans.push_back(reference);
    iChapter.RemoveDescription(description);
  }

  // Several descriptions can share one reference, which is then collected more than once. For R1,
  // R1, R2 the set lets Delete run twice, not three times.
  std::unordered_set<QAXBaseUnknown*> deleted;
  for (const QAXISpecObject_var& orphan : orphans)
    if (deleted.insert(orphan->GetImpl()).second)
      Delete(orphan);
  Delete(&iChapter);
  return S_OK;
}
