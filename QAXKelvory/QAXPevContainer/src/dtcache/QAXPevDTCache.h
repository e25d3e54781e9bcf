// The process-wide design-table cache: for every source file of a design table, one entry with
// the numbers of its columns "PartNumber", "PartName", "QAXCatalog_ResolveDescription" and "Name",
// and a copy of the table kept in a container "QAXCatalogDT" of the document given to Init.
//
// At most one cache is registered at a time. The library never makes, initialises or ends it: an
// outside owner constructs it, calls Init and later Terminate. The library uses only CacheDT and
// GetDTCacheItem, which work on the registered cache when it is initialised and valid, and
// without it otherwise. The column numbers of a cached source file are computed once, from the
// first table seen for it, and stay until Terminate.
#pragma once

#include "QAXKelvoryExport.h"
#include "QAXSysSimpleHashTable.h"
#include "QAXSysTypes.h"

class QAXDocument;
class QAXIContainer;
class QAXIDesignTable;
class QAXIFepRelationFactory;
class QAXPevDTCacheItem;

class ExportedByQAXKelvory QAXPevDTCache {
public:
  // Registers this cache when none is registered; otherwise it is refused (soft check
  // "ExpressionCheck:_pCache == NULL") and never valid.
  QAXPevDTCache();
  // Ends the cache as Terminate does when it still holds a document, and in every case stops it
  // being the registered cache.
  ~QAXPevDTCache();
  QAXPevDTCache(const QAXPevDTCache&) = delete;
  QAXPevDTCache& operator=(const QAXPevDTCache&) = delete;

  // Makes the container "QAXCatalogDT" in the document (one reference on each held) with its
  // literal catalog and relation factory. S_OK; E_FAIL when already initialised (nothing changes)
  // or not valid, and when a step fails (the cache then stays initialised but not valid).
  HRESULT Init(QAXDocument& iDocument);
  // True when initialised and valid.
  unsigned char IsValid() const;
  // Removes everything the cache put into its container, releases what it holds, forgets every
  // entry and unregisters the cache.
  void Terminate();

  // Puts the table's source file into the registered cache; nothing when there is no usable one.
  static void CacheDT(QAXIDesignTable& iTable);
  // Always hands back, in oItem, an entry with computed column numbers and one reference for the
  // caller: the registered cache's entry for the table's source file when the cache can serve,
  // else a fresh entry (empty source path) made for this call only.
  static void GetDTCacheItem(QAXIDesignTable& iTable, QAXPevDTCacheItem*& oItem);

private:
  // Lookup-or-insert by source path; *oItem (when oItem is given) gets the entry with one
  // reference. E_FAIL, and nothing inserted, when the cache cannot serve or the table has no
  // sheet, no source path, or cannot be copied.
  HRESULT CopyOrGetDT(QAXIDesignTable& iTable, QAXPevDTCacheItem** oItem);

  bool _IsInitialized = false;
  bool _valid = false;
  QAXDocument* _document = nullptr;
  QAXIContainer* _container = nullptr;
  QAXSysSimpleHashTable _entries;
  QAXIFepRelationFactory* _pFepRelFactory = nullptr;

  static QAXPevDTCache* _pCache;
};
