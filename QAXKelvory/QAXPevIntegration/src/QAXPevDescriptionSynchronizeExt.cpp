/*
 * Tells whether a catalog description is in step with its target and brings it there by copying.
 * The test sets the local stamp kept on the description against a stamp worked out from the target
 * by ReadPointedStamp. Synchronize picks its route from the component kind and the family role,
 * copies or refreshes, and only then writes the target's stamp as the new local one, so that the
 * next test finds both equal. The object holds no state: everything is reached through GetImpl(),
 * and the change is announced last.
 */
#include "QAXPevDescriptionSynchronizeExt.h"
#include "QAXIDesignTable.h"
#include "QAXICatalogFamily.h"
#include "QAXFepDesignTable.h"

#include <memory>
#include <unordered_set>

#include "QAXCatalogApplicationServices.h"
#include "QAXCatalogKeywordForm.h"
#include "QAXCatalogPersistentQueryStamp.h"
#include "QAXCatalogServices.h"
#include "QAXDocument.h"
#include "QAXDocumentIntrospectionServices.h"
#include "QAXICatalogChapter.h"
#include "QAXICatalogDescription.h"
#include "QAXICatalogDescriptionPrivate.h"
#include "QAXICatalogKeyword.h"
#include "QAXICatalogQueryResult.h"
#include "QAXICatalogSynchronize.h"
#include "QAXICatalogVisu.h"
#include "QAXIDocId.h"
#include "QAXIFepType.h"
#include "QAXILinkableObject.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXISpecObject.h"
#include "QAXITime.h"
#include "QAXILoxApplicationCatalog.h"
#include "QAXKelvoryRegistration.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXListValQAXICatalogKeyword_var.h"
#include "QAXParmDictionary.h"
#include "QAXPixelImage.h"
#include "QAXPevIntegrationServices.h"
#include "QAXPevNames.h"
#include "QAXSpecDUAServices.h"
#include "QAXSysAssert.h"
#include "TIE_QAXIBreak.h"
#include "TIE_QAXISynchronize.h"

QAXKelvoryClass(QAXPevDescriptionSynchronizeExt, 3, QAXBaseUnknown, "QAXCatalogDescription");
QAXImplementTIE(QAXIBreak, QAXPevDescriptionSynchronizeExt, 7);
QAXImplementTIE(QAXISynchronize, QAXPevDescriptionSynchronizeExt, 7);

namespace {

const char kLastSaveProperty[] = "Document.LastSaveTimeDueToAnApplicationModification";

// The source's value of iKeyword, one reader per held type.
HRESULT ReadSource(QAXICatalogSynchronize& iSource, const QAXUnicodeString& iKeyword, QAXIFepType*,
                   int& oValue) {
  return iSource.GetInteger(iKeyword, oValue);
}
HRESULT ReadSource(QAXICatalogSynchronize& iSource, const QAXUnicodeString& iKeyword, QAXIFepType*,
                   unsigned char& oValue) {
  // The interface speaks QAXFep::Boolean while the keyword value is held as a byte, so the answer
  // is folded to 0 or 1. The byte is written even when the read fails; the caller has to test the
  // result first.
  QAXFep::Boolean value = QAXFep::False;
  const HRESULT hr = iSource.GetBoolean(iKeyword, value);
  oValue = value ? 1 : 0;
  return hr;
}
HRESULT ReadSource(QAXICatalogSynchronize& iSource, const QAXUnicodeString& iKeyword, QAXIFepType*,
                   QAXUnicodeString& oValue) {
  return iSource.GetString(iKeyword, oValue);
}
HRESULT ReadSource(QAXICatalogSynchronize& iSource, const QAXUnicodeString& iKeyword,
                   QAXIFepType* iType, double& oValue) {
  // Only the double reader hands the type on. The other overloads take it unnamed, so that
  // TakeValues can call all four with one argument list.
  return iSource.GetDouble(iKeyword, iType, oValue);
}

// The family role of a description; a description without private side is a plain one.
int FamilyType(QAXBaseUnknown* iDescription) {
  // Preset for an object without private side; the result of GetFamilyType is not looked at.
  int type = DescriptionInstance;
  QAXICatalogDescriptionPrivate_var priv(iDescription);
  if (!!priv)
    priv->GetFamilyType(type);
  return type;
}

// What the description points to, with one reference: iBind 0 loads nothing, 1 loads the target
// (a sub-chapter comes as a query result).
QAXBaseUnknown* PointedObject(QAXBaseUnknown* iDescription, int iBind) {
  QAXBaseUnknown* pointed = nullptr;
  if (!iDescription)
    return nullptr;
  if (iBind) {
    QAXICatalogDescription_var description(iDescription);
    if (!!description)
      description->GetObject(pointed);
    return pointed;
  }
  QAXICatalogDescriptionPrivate_var priv(iDescription);
  if (!!priv) {
    // Once there is a private side its answer is final, null included: the attribute below is not
    // tried as a second chance.
    priv->GetPointedObject(pointed);
    return pointed;
  }
  // Until the private side exists, the link is read as it would read it: loaded targets only.
  QAXISpecAttrAccess* access = nullptr;
  QAXISpecAttrKey* key = nullptr;
  if (SUCCEEDED(QAXCatalogServices::GetAttrAccessAndKey(*iDescription, strPevExternalObject, access,
                                                        key)) &&
      access->IsValuated(key))
    pointed = access->GetExternalObject(key, 2);
  // Key and access are released apart from each other and whatever the test above gave, since
  // either may have been handed out before a later condition failed.
  if (key)
    key->Release();
  if (access)
    access->Release();
  return pointed;
}

// The stamp of a pointed feature or document (rule 4), else of its QAXITime (rule 6).
HRESULT StampOfTarget(QAXBaseUnknown& iTarget, QAXTime& oTime) {
  // The feature test has to come first: a pointed feature counts by its own modification, not by
  // the last save of a document.
  QAXISpecObject_var feature(&iTarget);
  if (!!feature)
    return QAXPevIntegrationServices::ModificationStamp(feature, oTime);
  QAXILinkableObject_var linkable(&iTarget);
  QAXDocument* document = !!linkable ? linkable->GetDocument() : nullptr;
  QAXIDocId* docId = nullptr;
  if (document && SUCCEEDED(document->GetDocId(docId)) && docId) {
    time_t saved = 0;
    HRESULT hr =
        QAXDocumentIntrospectionServices::GetPropertyByKeyAstime_t(docId, kLastSaveProperty, saved);
    docId->Release();
    // A save time that cannot be read is no failure yet; control falls through to the target's
    // QAXITime, and E_FAIL comes only when that is missing too.
    if (SUCCEEDED(hr)) {
      oTime = QAXTime(saved);
      return hr;
    }
  }
  QAXITime_var time(&iTarget);
  if (!time)
    return E_FAIL;
  time->GetTime(oTime);
  return S_OK;
}

// The names of the chapter's other descriptions.
std::unordered_set<QAXUnicodeString> NamesInChapter(QAXICatalogDescription& iDescription) {
  std::unordered_set<QAXUnicodeString> names;
  QAXICatalogChapter_var chapter = QAXAdopt(iDescription.GetChapter());
  if (!chapter)
    return names;
  std::unique_ptr<QAXListValQAXICatalogDescription_var> list(chapter->ListDescriptions());
  for (int i = 1; list && i <= list->Size(); ++i) {
    QAXICatalogDescription* other = (*list)[i];
    // Compared by implementation, because two interface pointers on one object may differ. Leaving
    // the description itself out lets it keep its suffix: a "Bolt.1" whose source is called "Bolt"
    // finds ".1" free again instead of moving on to ".2".
    if (!other || other->GetImpl() == iDescription.GetImpl())
      continue;
    QAXUnicodeString name;
    if (SUCCEEDED(other->GetName(name)))
      names.insert(name);
  }
  return names;
}

// The source's name, else its name followed by "." and the first number free in the chapter.
// One attempt per form: a refusal for another reason than a name in use ends the renaming.
void TakeName(QAXICatalogDescription& iDescription, const QAXUnicodeString& iName) {
  QAXUnicodeString current;
  if (SUCCEEDED(iDescription.GetName(current)) &&
      current.Compare(iName) == QAXUnicodeString::Identical)
    return;
  if (SUCCEEDED(iDescription.SetName(iName)))
    return;
  // The chapter is walked only after a refusal, so the plain case costs one SetName.
  std::unordered_set<QAXUnicodeString> used = NamesInChapter(iDescription);
  // With "Bolt" refused and "Bolt.1" and "Bolt.2" in the set, k = 3 gives "Bolt.3", which is tried
  // once. The loop ends because the set is finite while k goes on growing.
  for (int k = 1;; ++k) {
    QAXUnicodeString candidate(iName);
    candidate += QAXUnicodeString(("." + std::to_string(k)).c_str());
    if (used.count(candidate))
      continue;
    iDescription.SetName(candidate);
    return;
  }
}

// Only a description that keeps a picture of its own takes the source's.
void TakeImage(QAXICatalogDescription& iDescription, QAXICatalogSynchronize& iSource) {
  QAXPixelImage* stored = nullptr;
  iDescription.GetPreview(&stored);
  if (!stored)
    return;
  // The stored picture was asked for only to learn that there is one, so its reference goes back
  // at once. When the source gives no image, the present picture stays.
  stored->Release();
  QAXPixelImage* image = nullptr;
  if (SUCCEEDED(iSource.GetPixelImage(image)) && image) {
    iDescription.SetPreview(image);
    image->Release();
  }
}

void NotifyApplication(QAXICatalogDescription& iDescription) {
  QAXILoxApplicationCatalog* application = nullptr;
  QAXCatalogApplicationServices::GetApplicationObject(&iDescription, application);
  if (application) {
    // Null table and row 0, as no design-table row is behind this change; the family
    // synchronisation passes both.
    application->DescriptionUpdated(&iDescription, nullptr, 0);
    application->Release();
  }
}

// A fresh picture of the pointed document for a description that keeps one. When none comes,
// the picture kept before stays (E_FAIL all the same).
HRESULT RefreshPreview(QAXICatalogDescription& iDescription) {
  QAXPixelImage* stored = nullptr;
  iDescription.GetPreview(&stored);
  if (!stored)
    return S_OK;
  QAXICatalogVisu_var visu(&iDescription);
  if (!visu) {
    stored->Release();
    return E_FAIL;
  }
  // The kept picture is taken off before a new one is asked for. The reference in stored keeps it
  // alive meanwhile, so every way out after this line must set a picture again and release stored.
  iDescription.SetPreview(static_cast<QAXPixelImage*>(nullptr));
  QAXPixelImage* fresh = visu->GetPixelImage(1);
  HRESULT hr = S_OK;
  if (fresh) {
    iDescription.SetPreview(fresh);
    fresh->Release();
  } else {
    iDescription.SetPreview(stored);
    hr = E_FAIL;
  }
  stored->Release();
  return hr;
}

void TakeValues(QAXICatalogDescription& iDescription, QAXICatalogSynchronize& iSource) {
  QAXICatalogChapter_var chapter = QAXAdopt(iDescription.GetChapter());
  if (!chapter)
    return;
  // The keywords are those of the description's own chapter, not of the source's: what the source
  // holds beyond them is not copied.
  std::unique_ptr<QAXListValQAXICatalogKeyword_var> keywords(chapter->ListKeywords());
  for (int i = 1; keywords && i <= keywords->Size(); ++i) {
    QAXICatalogKeyword* keyword = (*keywords)[i];
    if (!keyword)
      continue;
    QAXIFepType_var type = QAXAdopt(keyword->GetType());
    if (!type)
      continue;
    QAXUnicodeString name = keyword->GetName();
    // The lambda is compiled once per held type, and the type of value selects the ReadSource
    // overload. A keyword the source cannot answer fails the read and leaves the description's
    // value as it was.
    QAXCatalogWithValueOf(QAXCatalogFormOf(type), [&](auto& value) {
      if (SUCCEEDED(ReadSource(iSource, name, type, value)))
        QAXCatalogSetValue(iDescription, name, value);
    });
  }
}

} // namespace

QAXICatalogDescription* QAXPevDescriptionSynchronizeExt::Description() {
  void* found = nullptr;
  QAXBaseUnknown* impl = GetImpl();
  // QueryInterface hands out one reference, which passes to the caller; callers in this class take
  // it with QAXAdopt. Null means that the object is no description.
  if (impl)
    impl->QueryInterface(IID_QAXICatalogDescription, &found);
  return static_cast<QAXICatalogDescription*>(found);
}

HRESULT QAXPevDescriptionSynchronizeExt::IsSynchronized(int& oSynchronized) {
  oSynchronized = 0;
  QAXTime local;
  HRESULT hr = GetLocalStamp(local);
  if (FAILED(hr))
    return hr;
  QAXTime pointed;
  // Asked with iBind 0, so the question does not load the target. When the target's stamp cannot
  // be read, oSynchronized stays 0 and the failure is returned.
  hr = ReadPointedStamp(pointed, 0);
  if (SUCCEEDED(hr) && local == pointed)
    oSynchronized = 1;
  return hr;
}

HRESULT QAXPevDescriptionSynchronizeExt::GetLocalStamp(QAXTime& oTime) {
  oTime = QAXTime();
  QAXBaseUnknown* impl = GetImpl();
  if (!impl)
    return E_FAIL;
  return QAXPevIntegrationServices::ReadLocalStamp(*impl, oTime);
}

HRESULT QAXPevDescriptionSynchronizeExt::GetPointedStamp(QAXTime& oTime) {
  return ReadPointedStamp(oTime, 0);
}

HRESULT QAXPevDescriptionSynchronizeExt::ReadPointedStamp(QAXTime& oTime, int iBind) {
  oTime = QAXTime();
  QAXBaseUnknown* self = GetImpl();
  QAXBaseUnknown_var pointed = QAXAdopt(PointedObject(self, iBind));

  // A sub-chapter is settled here, before the family roles are looked at, and its stamp is that of
  // the chapter behind the query result.
  QAXICatalogQueryResult_var result(pointed);
  if (!!result) {
    QAXICatalogChapter* chapter = nullptr;
    HRESULT hr = result->GetChapter(chapter);
    if (chapter) {
      QAXPevIntegrationServices::ModificationStamp(chapter, oTime);
      chapter->Release();
    } else {
      QAXSysCheckFailure("SyncChapter != NULL", __FILE__, __LINE__);
    }
    return hr;
  }

  // A family member counts by what its family points to.
  if (FamilyType(self) == FamilyInstance) {
    QAXISpecObject_var feature(self);
    QAXISpecObject_var family = QAXAdopt(QAXSpecDUAServices::GetReference(feature));
    if (!family)
      return E_FAIL;
    // The family's target replaces whatever was found for the member itself. The null test
    // therefore stands after this step: a member pointing to nothing of its own still gets a stamp
    // through its family.
    pointed = QAXAdopt(PointedObject(family, iBind));
  }
  if (!pointed)
    return E_FAIL;
  const HRESULT hr = StampOfTarget(*pointed, oTime);
  // A family whose design-table file changed since its part was saved is never in step.
  if (FamilyType(self) == FamilyReference) {
    QAXICatalogFamily_var family(self);
    QAXIDesignTable* table = nullptr;
    if (!!family)
      family->GetDesignTable(table, 0);
    // The cast of a null table gives null, which counts as unchanged. The file check must be made
    // before the release below, because implementation is the same object as table and holds no
    // reference.
    auto* implementation = dynamic_cast<QAXFepDesignTable*>(table);
    const bool changed = implementation && implementation->IsDTFileModifiedSinceVelmoraSave();
    if (table)
      table->Release();
    if (changed) {
      QAXTime local;
      const HRESULT read = QAXPevIntegrationServices::ReadLocalStamp(*self, local);
      // Built from the local stamp so that the two cannot be equal: a local stamp of 1000 gives
      // 1001 here, and IsSynchronized answers 0. The target's own stamp, already in oTime, is
      // overwritten.
      oTime = local + 1;
      return read;
    }
  }
  return hr;
}

HRESULT QAXPevDescriptionSynchronizeExt::Synchronize() {
  QAXICatalogDescription_var description = QAXAdopt(Description());
  QAXISpecObject_var feature(GetImpl());
  if (!description || !feature)
    return E_FAIL;

  // Preset so that a kind left unset by KindOf ends in the default branch with E_FAIL.
  COMPONENT_KINDOF kind = COMPONENT_UNSET;
  description->KindOf(kind);
  HRESULT r = E_FAIL;
  switch (kind) {
  case COMPONENT_FEATURE:
  case COMPONENT_DESCRIPTION: {
    QAXBaseUnknown* pointed = nullptr;
    description->GetObject(pointed);
    if (!pointed)
      return E_FAIL;
    // The query takes its own reference, so pointed can be released before result is tested.
    QAXICatalogQueryResult_var result(pointed);
    pointed->Release();
    if (!!result) {
      r = SynchronizeWithQueryResult(*description);
    } else {
      r = SynchronizeFromSource(*description);
      NotifyApplication(*description);
    }
    break;
  }
  case COMPONENT_DOCUMENT: {
    QAXICatalogDescriptionPrivate_var priv(GetImpl());
    if (!priv)
      return E_FAIL;
    // Preset to a value that is no family role: a role left unread ends in E_FAIL below, whereas
    // FamilyType would take the description for a plain one.
    int type = -1;
    priv->GetFamilyType(type);
    if (type == FamilyReference) {
      r = SynchronizeFamilyWithDesignTable(*description);
      break;
    }
    // Returns at once because the member's path writes its stamp and sends the notifications
    // itself; the common end below would do both a second time.
    if (type == FamilyInstance)
      return SynchronizeFamilyMember(*description, *feature, *priv);
    if (type != DescriptionInstance)
      return E_FAIL;
    r = RefreshPreview(*description);
    NotifyApplication(*description);
    break;
  }
  default:
    return E_FAIL;
  }
  // A failed copy or preview refresh leaves before the stamp is written. Were the stamp written
  // first, the description would pass for synchronised without the target's content.
  if (FAILED(r))
    return E_FAIL;

  QAXTime pointedTime;
  // Read with iBind 1, since a target not yet loaded would otherwise give no stamp. If it still
  // fails, the description keeps its old stamp, but the notifications go out all the same because
  // the copies are already made.
  HRESULT hr = ReadPointedStamp(pointedTime, 1);
  if (SUCCEEDED(hr))
    hr = QAXCatalogPersistentQueryStamp::Write(*feature, pointedTime);
  else
    hr = E_FAIL;
  NotifySynchronized(*description);
  return hr;
}

HRESULT
QAXPevDescriptionSynchronizeExt::SynchronizeFamilyMember(QAXICatalogDescription& iDescription,
                                                         QAXISpecObject& iFeature,
                                                         QAXICatalogDescriptionPrivate& iPrivate) {
  // Serves as a guard: without a family nothing has been changed yet. ReadPointedStamp looks the
  // family up again for itself.
  QAXISpecObject_var family = QAXAdopt(QAXSpecDUAServices::GetReference(&iFeature));
  if (!family)
    return E_FAIL;
  HRESULT updated = iPrivate.UpdateFromDesignTable();
  QAXTime pointed;
  HRESULT hr = ReadPointedStamp(pointed, 1);
  hr = SUCCEEDED(hr) ? QAXCatalogPersistentQueryStamp::Write(iFeature, pointed) : updated;
  NotifySynchronized(iDescription);
  return hr;
}

HRESULT
QAXPevDescriptionSynchronizeExt::SynchronizeFromSource(QAXICatalogDescription& iDescription) {
  QAXBaseUnknown* pointed = nullptr;
  iDescription.GetObject(pointed);
  if (!pointed)
    return E_FAIL;
  QAXICatalogSynchronize_var source(pointed);
  pointed->Release();
  // A target that offers no values to copy is a success, so that Synchronize goes on to stamp it.
  if (!source)
    return S_OK;
  QAXUnicodeString name;
  if (SUCCEEDED(source->GetName(name)))
    TakeName(iDescription, name);
  TakeImage(iDescription, *source);
  TakeValues(iDescription, *source);
  return S_OK;
}

HRESULT
QAXPevDescriptionSynchronizeExt::SynchronizeWithQueryResult(QAXICatalogDescription& iDescription) {
  HRESULT r = SynchronizeFromSource(iDescription);
  if (FAILED(r))
    return r;
  QAXBaseUnknown* pointed = nullptr;
  // Fetched again because SynchronizeFromSource gave back its own reference and returns only a
  // result.
  iDescription.GetObject(pointed);
  QAXICatalogQueryResult_var result(pointed);
  if (pointed)
    pointed->Release();
  if (!result)
    return E_FAIL;
  QAXICatalogChapter* chapter = nullptr;
  HRESULT hr = result->GetChapter(chapter);
  // A null chapter is a failure even when GetChapter reports success, hence the replacement by
  // E_FAIL.
  if (!chapter)
    return FAILED(hr) ? hr : E_FAIL;
  QAXTime stamp;
  QAXPevIntegrationServices::ModificationStamp(chapter, stamp);
  chapter->Release();
  QAXBaseUnknown* self = GetImpl();
  if (self)
    QAXCatalogPersistentQueryStamp::Write(*self, stamp);
  return S_OK;
}

void QAXPevDescriptionSynchronizeExt::NotifySynchronized(QAXICatalogDescription& iDescription) {
  QAXICatalogVisu_var visu(&iDescription);
  if (!!visu) {
    // The image itself is not used and is released at once; it is asked for before the description
    // is reported as modified.
    if (QAXPixelImage* image = visu->GetPixelImage(1))
      image->Release();
    QAXPevIntegrationServices::NotifyModified(iDescription.GetImpl(), 0);
  }
  QAXICatalogChapter_var sub = QAXAdopt(iDescription.GetSubChapter());
  if (!!sub)
    QAXPevIntegrationServices::NotifyModified(sub->GetImpl(), 9);
  // Looked up last, so a description without chapter has already been announced, along with its
  // sub-chapter, when the check fails.
  QAXICatalogChapter_var chapter = QAXAdopt(iDescription.GetChapter());
  if (!chapter) {
    QAXSysCheckFailure("chapter != NULL", __FILE__, __LINE__);
    return;
  }
  QAXPevIntegrationServices::NotifyModified(chapter->GetImpl(), 0);
}

HRESULT QAXPevDescriptionSynchronizeExt::GetBreakStatus(int& oStatus) {
  oStatus = 1;
  QAXICatalogDescription_var description = QAXAdopt(Description());
  if (!description)
    return S_OK;
  QAXUnicodeString name;
  HRESULT hr = description->GetObjectName(name);
  // A failed read sets status 2 and is also returned as the result, so a caller that stops at a
  // failing result misses the status.
  if (FAILED(hr) || name.IsEmpty())
    oStatus = 2;
  return hr;
}

HRESULT QAXPevDescriptionSynchronizeExt::Break() {
  QAXICatalogDescription_var description = QAXAdopt(Description());
  if (!description)
    return E_FAIL;
  // The result is kept for the caller, but a failure does not stop the rest: the design-table
  // link, the preview name and the notifications are still dealt with.
  HRESULT hr = description->SetObject(nullptr);
  QAXISpecAttrAccess_var access(GetImpl());
  if (!!access) {
    QAXISpecAttrKey* key = access->GetAttrKey(strPevlinkWithDT.ToUTF8().c_str());
    // The design-table link is an attribute of its own, unset apart from the pointed object; a
    // feature without that attribute is passed over.
    if (key) {
      access->Unset(key);
      key->Release();
    }
  }
  description->SetPreviewName(QAXUnicodeString());
  NotifySynchronized(*description);
  return hr;
}
