// Link names of objects stored in the product-data-management vault.
#include <cstdio>
#include <cstring>

#include "QAXBindInterface.h"
#include "QAXCatalogModelServices.h"
#include "QAXDocEnvManager.h"
#include "QAXDocumentLinkableName.h"
#include "QAXEnvironment.h"
#include "QAXError.h"
#include "QAXIDocEnvironment.h"
#include "QAXIDocId.h"
#include "QAXILinkableObject.h"
#include "QAXIVukDocIdLookup.h"
#include "QAXLinkNameServices.h"

namespace {

bool Equals(const _SEQUENCE_octet& iOctets, const char* iText) {
  const unsigned int length = (unsigned int)std::strlen(iText);
  return iOctets.length() == length &&
         (length == 0 || std::memcmp(iOctets.get_buffer(), iText, length) == 0);
}

bool StartsLongerThan(const _SEQUENCE_octet& iOctets, const char* iPrefix, unsigned int iLength) {
  const unsigned int prefix = (unsigned int)std::strlen(iPrefix);
  return iOctets.length() > iLength && iOctets.length() >= prefix &&
         std::memcmp(iOctets.get_buffer(), iPrefix, prefix) == 0;
}

_SEQUENCE_octet Octets(const char* iText) {
  return _SEQUENCE_octet(iText, (unsigned int)std::strlen(iText));
}

// Mode 0: the bound object's own link name, when an object comes back. A vault document that
// cannot be loaded binds nothing: the name stays as it was.
void RenameFromBoundObject(_SEQUENCE_octet& ioLinkName) {
  QAXBaseUnknown* bound = nullptr;
  try {
    bound = QAXBindInterface_B(ioLinkName, "QAXILinkableObject", nullptr);
  } catch (const QAXErrorException&) {
    return;
  }
  if (!bound)
    return;
  _SEQUENCE_octet own;
  if (SUCCEEDED(static_cast<QAXILinkableObject*>(bound)->GetLinkName(own, 3)))
    ioLinkName = own;
  bound->Release();
}

// The identifier the vault finds for the name, one reference; null when none.
QAXIDocId* LookupInVault(const QAXUnicodeString& iHex, const QAXUnicodeString& iIdentifier) {
  QAXIDocEnvironment* environment = QAXDocEnvManager::GetEnvironment("ORVANE5");
  if (!environment)
    return nullptr;
  QAXIDocId* found = nullptr;
  void* lookup = nullptr;
  if (SUCCEEDED(environment->QueryInterface(IID_QAXIVukDocIdLookup, &lookup)) && lookup) {
    if (FAILED(static_cast<QAXIVukDocIdLookup*>(lookup)->LookupDocId(iHex, iIdentifier, found)))
      found = nullptr;
    static_cast<QAXBaseUnknown*>(lookup)->Release();
  }
  environment->Release();
  return found;
}

} // namespace

QAXUnicodeString OctetsToHexString(const _SEQUENCE_octet& iOctets) {
  std::string text;
  text.reserve(2 * iOctets.length());
  char digits[3];
  for (unsigned int i = 0; i < iOctets.length(); ++i) {
    std::snprintf(digits, sizeof digits, "%.2X", (unsigned int)(unsigned char)iOctets[i]);
    text += digits;
  }
  return QAXUnicodeString(text.c_str());
}

HRESULT NormalizePDMLinkName(_SEQUENCE_octet& ioLinkName, int iMode) {
  // Whether a name is a vault name depends on the name alone: the last name found not to be one
  // (every row of a catalog pointing at the same file) is not split again.
  static _SEQUENCE_octet lastKept;
  if (!ioLinkName.IsEmpty() && ioLinkName == lastKept)
    return S_OK;
  _SEQUENCE_octet first, second, storage, hint;
  _SEQUENCE_octet kind, identifier, database, environment, type;
  if (FAILED(QAXSplitName_B(ioLinkName, first, second, storage, hint)) ||
      FAILED(QAXSplitNewHint_B(hint, kind, identifier, database, environment, type)) ||
      !Equals(storage, "ORVNLR4") || !StartsLongerThan(database, "<DBMS><rdb>", 10)) {
    lastKept = ioLinkName;
    return S_OK;
  }

  if (iMode == 0 && !QAXGetEnv("QAXAL_ORVANE5")) {
    RenameFromBoundObject(ioLinkName);
    return S_OK;
  }

  _SEQUENCE_octet withoutSecond;
  if (FAILED(QAXAssembleName_B(first, _SEQUENCE_octet(), storage, hint, withoutSecond)))
    return S_OK;
  QAXIDocId* docId = LookupInVault(OctetsToHexString(withoutSecond), SequenceToUnicode(identifier));
  // A lookup that finds nothing leaves the name as it was: an empty generic hint binds nothing.
  if (!docId)
    return S_OK;
  _SEQUENCE_octet genericHint;
  const HRESULT hinted = QAXAssembleHint_B(QAXGetDocIdId(), QAXCreateSequenceFromDocId(docId),
                                           _SEQUENCE_octet(), _SEQUENCE_octet(), genericHint);
  docId->Release();
  _SEQUENCE_octet generic;
  if (SUCCEEDED(hinted) &&
      SUCCEEDED(QAXAssembleName_B(Octets("o"), _SEQUENCE_octet(), Octets("GenericLocate"),
                                  genericHint, generic)))
    ioLinkName = generic;
  return S_OK;
}
