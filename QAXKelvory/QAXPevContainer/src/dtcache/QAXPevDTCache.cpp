/*
 * Looks up design tables by the path of their source file, so that tables read from the same file
 * share one entry. Init prepares a container and the relation factory that CopyOrGetDT later uses
 * to copy a table seen for the first time. Both static entry points go through the registered
 * object in _pCache; GetDTCacheItem also computes the column numbers, while CacheDT leaves them
 * for later. The constructor registers the object, Init has to succeed before a lookup can be
 * served, and Terminate undoes both.
 */
#include "QAXPevDTCache.h"

#include <memory>

#include "LifeCycleObject.h"
#include "QAXContainerCreation.h"
#include "QAXDocument.h"
#include "QAXICatalogManager.h"
#include "QAXIContainer.h"
#include "QAXIDesignTable.h"
#include "QAXIFactoryOfContainers.h"
#include "QAXIFepParmFactory.h"
#include "QAXIFepRelationFactory.h"
#include "QAXIFepSheet.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXPevDTCacheItem.h"
#include "QAXSysAssert.h"

QAXPevDTCache* QAXPevDTCache::_pCache = nullptr;

namespace {

// A soft check with the text it is known by; answers iHolds.
bool Check(bool iHolds, const char* iText) {
  if (!iHolds)
    QAXSysCheckFailure(iText, __FILE__, __LINE__);
  return iHolds;
}

// The interface of iObject with one reference, or null.
template <class T> T* Ask(QAXBaseUnknown* iObject, const IID& iIID) {
  // The reference obtained here belongs to the caller, who has to release it.
  void* found = nullptr;
  if (iObject && SUCCEEDED(iObject->QueryInterface(iIID, &found)))
    return static_cast<T*>(found);
  return nullptr;
}

// The source file path of the table's sheet; empty without sheet.
QAXUnicodeString SourcePathOf(QAXIDesignTable& iTable) {
  QAXIFepSheet* sheet = iTable.GetSheet();
  if (!sheet)
    return QAXUnicodeString();
  QAXUnicodeString path = sheet->GetSourceFilePath();
  sheet->Release();
  return path;
}

} // namespace

QAXPevDTCache::QAXPevDTCache()
    : _entries(0, &QAXPevDTCacheItem::SimpleHashOnPath, &QAXPevDTCacheItem::SimpleCompareOnPath) {
  _valid = Check(_pCache == nullptr, "ExpressionCheck:_pCache == NULL");
  if (_valid)
    _pCache = this;
}

QAXPevDTCache::~QAXPevDTCache() {
  // Init sets _document before its first step that can fail, so this test also catches an Init
  // that stopped halfway; Terminate tests each pointer for null and copes with that state.
  if (_document)
    Terminate();
  if (_pCache == this)
    _pCache = nullptr;
  _entries.RemoveAll();
}

unsigned char QAXPevDTCache::IsValid() const {
  return _IsInitialized && _valid ? 1 : 0;
}

HRESULT QAXPevDTCache::Init(QAXDocument& iDocument) {
  // The soft check reports a second Init only; a cache refused by the constructor fails here
  // without a report.
  if (!Check(!_IsInitialized, "ExpressionCheck:! _IsInitialized") || !_valid)
    return E_FAIL;
  // Set before the steps below, so after a failed Init another one is refused until Terminate has
  // run.
  _IsInitialized = true;
  _document = &iDocument;
  _document->AddRef();

  QAXIContainer* compound = _document->GetCompoundContainer();
  QAXIFactoryOfContainers* containers =
      Ask<QAXIFactoryOfContainers>(compound, IID_QAXIFactoryOfContainers);
  // The factory interface carries its own reference, so the container can be let go before the
  // factory is used.
  if (compound)
    compound->Release();
  _valid = containers != nullptr;
  if (_valid) {
    QAXBaseUnknown* made =
        containers->CreateContainer("QAXCatalogDT", "QAXIContainer", "QAXFeatCont");
    containers->Release();
    _valid = made != nullptr;
    if (_valid) {
      // The reference from CreateContainer is kept here and goes back in Terminate.
      _container = static_cast<QAXIContainer*>(made);
    }
  }
  if (_valid) {
    QAXOmbPerformAfterContainerCreation(_container);
    QAXICatalogManager* catalogs = Ask<QAXICatalogManager>(_container, IID_QAXICatalogManager);
    _valid = catalogs != nullptr;
    QAXBaseUnknown* literals = nullptr;
    if (_valid) {
      void* opened = nullptr;
      catalogs->OpenCatalog("Literals.feat", "QAXIContainer", &opened);
      catalogs->Release();
      literals = static_cast<QAXBaseUnknown*>(opened);
      // Success is judged by the pointer alone, which was null before the call.
      _valid = literals != nullptr;
    }
    if (_valid) {
      QAXIFepParmFactory* parms = Ask<QAXIFepParmFactory>(literals, IID_QAXIFepParmFactory);
      _valid = parms != nullptr;
      if (parms) {
        parms->InitStartUps();
        parms->Release();
      }
    }
    if (literals)
      literals->Release();
  }
  if (_valid) {
    _pFepRelFactory = Ask<QAXIFepRelationFactory>(_container, IID_QAXIFepRelationFactory);
    _valid = _pFepRelFactory != nullptr;
  }
  return _valid ? S_OK : E_FAIL;
}

void QAXPevDTCache::Terminate() {
  if (_container) {
    std::unique_ptr<QAXListValQAXBaseUnknown_var> members(
        _container->ListMembers("LifeCycleObject"));
    // Lists here count from 1 to Size(). The members are removed one by one before their container
    // is.
    for (int i = 1; members && i <= members->Size(); ++i) {
      LifeCycleObject* member = Ask<LifeCycleObject>((*members)[i], IID_LifeCycleObject);
      if (member) {
        member->remove(0);
        member->Release();
      }
    }
    // The list goes before the container whose members it names is removed.
    members.reset();
    if (LifeCycleObject* self = Ask<LifeCycleObject>(_container, IID_LifeCycleObject)) {
      self->remove(0);
      self->Release();
    }
    _container->Release();
    _container = nullptr;
  }
  if (_pFepRelFactory) {
    _pFepRelFactory->Release();
    _pFepRelFactory = nullptr;
  }
  if (_document) {
    _document->Release();
    _document = nullptr;
  }
  // The table holds bare addresses, so each entry's reference is given back by hand. No lookup may
  // come between this loop and RemoveAll, because a released entry may be gone while its address
  // is still in the table.
  int state = 0;
  while (void* element = _entries.Next(state)) {
    if (!element)
      QAXFatalError("AssertionFailed:opDTCacheItem != NULL", __FILE__, __LINE__);
    static_cast<QAXPevDTCacheItem*>(element)->Release();
  }
  _entries.RemoveAll();
  _IsInitialized = false;
  // IsValid still answers 0 from here on, because _IsInitialized is false.
  _valid = true;
  if (_pCache == this)
    _pCache = nullptr;
}

HRESULT QAXPevDTCache::CopyOrGetDT(QAXIDesignTable& iTable, QAXPevDTCacheItem** oItem) {
  if (!Check(_IsInitialized, "ExpressionCheck:_IsInitialized") || !_valid)
    return E_FAIL;
  // Cleared before the remaining tests, so the caller finds null on each failure below.
  if (oItem)
    *oItem = nullptr;
  if (!Check(_pFepRelFactory && !_pFepRelFactory->GetImpl()->IsNull(),
             "ExpressionCheck:_pFepRelFactory != NULL && ! _pFepRelFactory->GetImpl()->IsNull()"))
    return E_FAIL;
  const QAXUnicodeString path = SourcePathOf(iTable);
  if (path.IsEmpty())
    return E_FAIL;

  // The hash and compare functions receive bare addresses and recognise the probe path by
  // comparing with this one. It must be set before Locate and put back afterwards, since path dies
  // with this call.
  const QAXUnicodeString* saved = QAXPevDTCacheItem::GetPathCriteriaAddr();
  QAXPevDTCacheItem::SetPathCriteriaAddr(&path);
  void* found = _entries.Locate(const_cast<QAXUnicodeString*>(&path));
  QAXPevDTCacheItem::SetPathCriteriaAddr(saved);

  auto* item = static_cast<QAXPevDTCacheItem*>(found);
  if (!item) {
    QAXIDesignTable* copy = _pFepRelFactory->CreateDesignTable("", "", path, 0, 0);
    if (!copy)
      return E_FAIL;
    copy->ReloadSheet(QAXFep::False, nullptr);
    // The reference that comes with the new entry becomes the table's own and is released in
    // Terminate; a caller gets a further one below.
    item = new QAXPevDTCacheItem(path, *copy);
    copy->Release(); // the copy stays in the cache container
    const int IsAdded = _entries.Insert(item);
    if (IsAdded != 1)
      QAXFatalError("AssertionFailed:IsAdded == 1", __FILE__, __LINE__);
  }
  if (oItem) {
    item->AddRef();
    *oItem = item;
  }
  return S_OK;
}

void QAXPevDTCache::CacheDT(QAXIDesignTable& iTable) {
  if (_pCache && _pCache->IsValid())
    _pCache->CopyOrGetDT(iTable, nullptr);
}

void QAXPevDTCache::GetDTCacheItem(QAXIDesignTable& iTable, QAXPevDTCacheItem*& oItem) {
  oItem = nullptr;
  if (_pCache && _pCache->IsValid()) {
    const HRESULT hr = _pCache->CopyOrGetDT(iTable, &oItem);
    // A lookup that succeeds must deliver an entry; a failed one leaves null and leads to the
    // fallback.
    Check(FAILED(hr) || oItem, "ExpressionCheck:FAILED(hr) || opDTCacheItem != NULL");
  }
  if (!oItem)
    oItem = new QAXPevDTCacheItem(QAXUnicodeString(), iTable);
  // Works from the caller's table, not the cached copy, and returns at once when the entry already
  // has its numbers.
  oItem->FindKWNameColNum(iTable);
}
