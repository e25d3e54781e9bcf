// The design tables of a part, found below its parameter publisher.
#include <memory>

#include "QAXCatalogModelServices.h"
#include "QAXIDesignTable.h"
#include "QAXIParmPublisher.h"
#include "QAXISpecObject.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXMsgCatalog.h"
#include "QAXPevDTCache.h"
#include "QAXPevDTCacheItem.h"
#include "QAXSysAssert.h"

namespace {

QAXUnicodeString PevMessage(const char* iKey) {
  return QAXMsgCatalog::BuildMessage("QAXPevMsg", iKey, nullptr, 0, "");
}

} // namespace

HRESULT FindPartDesignTables(const QAXBaseUnknown_var& iPublisher, int iWithPartNumberOnly,
                             QAXListValQAXBaseUnknown_var*& ioTables, QAXUnicodeString& oMessage,
                             int iAppend) {
  // The list is emptied before the checks, so a call that then fails still leaves a caller's
  // non-append list empty.
  if (ioTables && !iAppend)
    ioTables->RemoveAll();
  QAXIParmPublisher_var publisher(iPublisher);
  if (!publisher) {
    oMessage = PevMessage("InternalError");
    return E_FAIL;
  }
  QAXListValQAXISpecObject_var children;
  publisher->GetDirectChildren("QAXIDesignTable", children);
  if (children.Size() == 0) {
    oMessage = PevMessage("DesignTableFound.ErrorMessage");
    return E_FAIL;
  }
  // Made only once children exist: the failures above leave a null list null, while the last one
  // below can hand back a new, empty list that the caller must still delete.
  if (!ioTables)
    ioTables = new QAXListValQAXBaseUnknown_var;
  // Success is judged by what this call adds. In append mode a list that arrives with 3 tables and
  // still has 3 at the end gives E_FAIL.
  const int before = ioTables->Size();
  for (int i = 1; i <= children.Size(); ++i) {
    QAXIDesignTable_var table(children[i]);
    if (!table)
      continue;
    if (!iWithPartNumberOnly) {
      QAXPevDTCache::CacheDT(*table);
      ioTables->Append(QAXBaseUnknown_var(table));
      continue;
    }
    QAXPevDTCacheItem* item = nullptr;
    QAXPevDTCache::GetDTCacheItem(*table, item);
    if (!item)
      QAXFatalError("AssertionFailed:pDTCacheItem != NULL", __FILE__, __LINE__);
    // Column numbers count from 1, so a smaller number means the table has no such column.
    if (item->GetPartNumberColNum() >= 1)
      ioTables->Append(QAXBaseUnknown_var(table));
    item->Release();
  }
  if (ioTables->Size() == before) {
    oMessage = PevMessage("DTWithoutPartNumber.ErrorMessage");
    return E_FAIL;
  }
  return S_OK;
}
