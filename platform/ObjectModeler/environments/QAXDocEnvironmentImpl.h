// The implementation of a document environment, of late type its name ("File", "ORVANE5") then
// "QAXDocEnvironment". "File" finds loaded documents by path; "ORVANE5" is only named here (the
// vault stand-in gives it its behaviour), so it finds nothing.
#pragma once

#include <string>

#include "QAXIDocEnvironment.h"

class QAXDocEnvironmentImpl : public QAXIDocEnvironment {
  QAXDeclareClass;

public:
  explicit QAXDocEnvironmentImpl(const char* iName);

  HRESULT QueryInterface(const IID& iIID, void** oPtr) override;

  QAXString GetName() override { return _name; }
  HRESULT GetDisplayName(QAXIDocId* iDocId, QAXUnicodeString& oName) override;
  HRESULT FindDocument(QAXIDocId* iDocId, QAXDocument*& oDocument) override;
  HRESULT FindObject(QAXIDocId* iDocId, const _SEQUENCE_octet& iLinkName,
                     QAXBaseUnknown*& oObject) override;

  // QAXIDocEnvDocNames: the file name of the identifier.
  HRESULT GetShortName(QAXIDocId* iDocId, QAXUnicodeString& oName);

  void GetLateTypeChain(std::vector<const char*>& oChain) const override;

protected:
  ~QAXDocEnvironmentImpl() override;

private:
  bool IsFile() const { return _name == "File"; }
  std::string _name;
};
