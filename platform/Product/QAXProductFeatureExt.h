// The product of a part or product document (start-up "QAXProductFeature"): a code extension
// answering QAXIAProduct over its string attributes "PartNumber", "Revision", "Definition" and
// "Nomenclature". A getter hands out a new BSTR (the caller frees it); an unset text reads "".
// E_INVALIDARG for a null address; E_FAIL when the feature cannot be read or written.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXUnicodeString.h"

class QAXProductFeatureExt : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  HRESULT get_PartNumber(BSTR* oPartNumber) { return Get("PartNumber", oPartNumber); }
  HRESULT put_PartNumber(BSTR iPartNumber) { return Put("PartNumber", iPartNumber); }
  HRESULT get_Revision(BSTR* oRevision) { return Get("Revision", oRevision); }
  HRESULT put_Revision(BSTR iRevision) { return Put("Revision", iRevision); }
  HRESULT get_Definition(BSTR* oDefinition) { return Get("Definition", oDefinition); }
  HRESULT put_Definition(BSTR iDefinition) { return Put("Definition", iDefinition); }
  HRESULT get_Nomenclature(BSTR* oNomenclature) { return Get("Nomenclature", oNomenclature); }
  HRESULT put_Nomenclature(BSTR iNomenclature) { return Put("Nomenclature", iNomenclature); }

protected:
  ~QAXProductFeatureExt() override;

private:
  HRESULT Get(const char* iAttribute, BSTR* oText);
  HRESULT Put(const char* iAttribute, BSTR iText);
};
