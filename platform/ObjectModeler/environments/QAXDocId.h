// A document identifier: environment name, document type, identifier text and, for the vault, a
// database part. "File" identifiers hold the absolute normal path (empty for a never-saved
// document). A new identifier starts with one reference.
#pragma once

#include <string>

#include "QAXIDocId.h"

class QAXDocId : public QAXIDocId {
  QAXDeclareClass;

public:
  // A "File" identifier of the path (made absolute); the environment argument is not kept.
  QAXDocId(QAXIDocEnvironment* iEnvironment, const QAXUnicodeString& iPath, const char* iType);
  QAXDocId(const std::string& iEnvironment, const std::string& iType,
           const QAXUnicodeString& iIdentifier, const std::string& iDatabasePart = "");

  HRESULT QueryInterface(const IID& iIID, void** oPtr) override;

  QAXIDocEnvironment* GetDocEnvironment() override;
  QAXUnicodeString GetIdentifier() override { return _identifier; }
  QAXString GetType() override { return _type; }
  QAXBaseUnknown* GetStorage() override;
  QAXUnicodeString GetStorageName() override { return _identifier; }
  QAXUnicodeString GetPath() override { return _identifier; }

  const std::string& EnvironmentName() const { return _environment; }
  const std::string& DatabasePart() const { return _databasePart; }

  void GetLateTypeChain(std::vector<const char*>& oChain) const override;

protected:
  ~QAXDocId() override;

private:
  std::string _environment;
  std::string _type;
  QAXUnicodeString _identifier;
  std::string _databasePart;
};
