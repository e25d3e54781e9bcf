/*
 * Stores a time as six integers in a list attribute and reads it back. Both directions open the
 * attribute through a local guard object, which gives back the access and the key on whichever
 * return is taken. Writing empties the list and appends from year to second; reading relies on
 * that order.
 */
#include "QAXCatalogPersistentQueryStamp.h"

#include <memory>

#include "QAXCatalogServices.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXListValInt.h"
#include "QAXPevNames.h"

namespace {

// The attribute access and the key of "LocalStamp", released with the object.
struct StampAttribute {
  explicit StampAttribute(QAXBaseUnknown& iObject) {
    if (FAILED(QAXCatalogServices::GetAttrAccessAndKey(iObject, strPevLocalStamp, access, key)))
      ok = false;
  }
  ~StampAttribute() {
    // Each pointer is tested by itself, so a lookup that set one of them and then failed is still
    // cleaned up.
    if (key)
      key->Release();
    if (access)
      access->Release();
  }
  // A copy would release the same two references a second time.
  StampAttribute(const StampAttribute&) = delete;
  StampAttribute& operator=(const StampAttribute&) = delete;

  QAXISpecAttrAccess* access = nullptr;
  QAXISpecAttrKey* key = nullptr;
  bool ok = true;
};

} // namespace

HRESULT QAXCatalogPersistentQueryStamp::Write(QAXBaseUnknown& iObject, const QAXTime& iTime) {
  StampAttribute stamp(iObject);
  if (!stamp.ok || !stamp.access || !stamp.key)
    return E_FAIL;
  // The fields are appended, so old ones must go first: otherwise a second write would leave
  // twelve entries, and Read, which takes the first six, would still answer the old time.
  if (stamp.access->IsValuated(stamp.key))
    stamp.access->Unset(stamp.key);
  const int fields[6] = {iTime.GetYear(), iTime.GetMonth(),  iTime.GetDay(),
                         iTime.GetHour(), iTime.GetMinute(), iTime.GetSecond()};
  for (int field : fields)
    stamp.access->SetInteger(stamp.key, field, 0);
  return S_OK;
}

HRESULT QAXCatalogPersistentQueryStamp::Read(QAXBaseUnknown& iObject, QAXTime& oTime) {
  oTime = QAXTime();
  StampAttribute stamp(iObject);
  if (!stamp.ok || !stamp.access || !stamp.key)
    return E_FAIL;
  if (!stamp.access->IsValuated(stamp.key))
    return S_FALSE;
  std::unique_ptr<QAXListValInt> list(stamp.access->GetListOfInt(stamp.key));
  if (!list)
    return S_FALSE;
  if (list->Size() >= 6)
    oTime.SetDateTime((*list)[1], (*list)[2], (*list)[3], (*list)[4], (*list)[5], (*list)[6]);
  return S_OK;
}
