// The product-data-management stand-in: a vault directory (the variable QAXPDMVaultPath, else
// "$HOME/.kelvory/vault") holding documents as "<type>/<identifier>.<type>" and an index
// "vault.index" of lines "<identifier>\t<revision>\t<type>\t<file>" (file relative to the vault).
// The identifier of a part is its part number. Identifiers and revisions are data: they are
// checked as file names and never spliced into anything else.
#pragma once

#include <string>

#include "QAXSysTypes.h"
#include "QAXUnicodeString.h"

class QAXDocument;

class QAXPDMVault {
public:
  struct Entry {
    std::string identifier, revision, type, file; // file: absolute path
  };

  // The vault directory, read at each call.
  static std::string Directory();

  // The indexed document of that identifier, revision ("---" or "": the last indexed) and type
  // (null: any). False when the index has none or cannot be read.
  static bool Find(const std::string& iIdentifier, const std::string& iRevision, const char* iType,
                   Entry& oEntry);

  // Copies the saved file of the document into the vault and indexes it. E_FAIL, nothing
  // indexed, for a never-saved document, an identifier or revision that is no usable file name
  // or holds a tab, or a copy that fails.
  static HRESULT Store(QAXDocument* iDocument, const QAXUnicodeString& iIdentifier,
                       const QAXUnicodeString& iRevision);

  // The database part of the identifiers of a vault document.
  static std::string DatabasePart(const std::string& iIdentifier);
};
