/*
 * Tells whether a stored query is in step with the chapter it searches, and brings it back in
 * step. The comparison sets the query's local stamp against the chapter's modification time.
 * Synchronize closes the circle by storing that same chapter time as the local stamp, so that the
 * next comparison finds the two equal until the chapter changes again.
 */
#include "QAXPevQuerySynchronizeExt.h"

#include <memory>

#include "QAXICatalogChapter.h"
#include "QAXICatalogPersistentQuery.h"
#include "QAXKelvoryRegistration.h"
#include "QAXListValQAXICatalogDescription_var.h"
#include "QAXPevIntegrationServices.h"

QAXKelvoryClass(QAXPevQuerySynchronizeExt, 4, QAXISynchronize, "QAXCatalogPersistentQuery");
QAXImplementBOA(QAXISynchronize, QAXPevQuerySynchronizeExt);

HRESULT QAXPevQuerySynchronizeExt::GetLocalStamp(QAXTime& oTime) {
  oTime = QAXTime();
  QAXBaseUnknown* impl = GetImpl();
  return impl ? QAXPevIntegrationServices::ReadLocalStamp(*impl, oTime) : E_FAIL;
}

HRESULT QAXPevQuerySynchronizeExt::GetPointedStamp(QAXTime& oTime) {
  oTime = QAXTime();
  QAXICatalogPersistentQuery_var query(GetImpl());
  if (!query)
    return E_FAIL;
  QAXICatalogChapter* chapter = nullptr;
  HRESULT hr = E_FAIL;
  if (SUCCEEDED(query->GetPointedChapter(chapter, 0)) && chapter)
    hr = QAXPevIntegrationServices::ModificationStamp(chapter, oTime);
  if (chapter)
    chapter->Release();
  return hr;
}

HRESULT QAXPevQuerySynchronizeExt::IsSynchronized(int& oSynchronized) {
  oSynchronized = 0;
  QAXTime local;
  HRESULT hr = GetLocalStamp(local);
  if (FAILED(hr))
    return hr;
  QAXTime pointed;
  hr = GetPointedStamp(pointed);
  // S_OK with 0 means that both stamps were read and differ; a failed read also leaves 0, but
  // returns the failure.
  if (SUCCEEDED(hr) && local == pointed)
    oSynchronized = 1;
  return hr;
}

HRESULT QAXPevQuerySynchronizeExt::Synchronize() {
  QAXICatalogPersistentQuery_var query(GetImpl());
  if (!query)
    return E_FAIL;
  QAXListValQAXICatalogDescription_var* results = nullptr;
  HRESULT ran = query->RunQuery(1, results);
  // The list is not needed here, as the query stores its results; it is deleted before the test so
  // that a failed run frees it too.
  delete results;
  if (FAILED(ran))
    return E_FAIL;
  // Stamping comes after the run, since a stamp set earlier would mark old results as current if
  // the run failed.
  QAXTime stamp;
  HRESULT hr = GetPointedStamp(stamp);
  if (SUCCEEDED(hr))
    hr = query->SetLocalStamp(stamp);
  // The owning chapter shows the new results, also when the stamp could not be read.
  if (QAXICatalogChapter* owner = query->GetChapter()) {
    QAXPevIntegrationServices::NotifyModified(owner, 6);
    owner->Release();
  }
  return hr;
}
