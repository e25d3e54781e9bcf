// A feature catalog opened in a container: its start-ups, found by name, each a feature that is
// its own start-up. Its late type is its file name, then "QAXFeatCatalog"; it answers
// QAXIContainer, its members being its start-ups. Start-ups are made from definitions (a file
// read at run time, or the copies a document embeds); a super start-up is made before the
// start-ups built on it.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "QAXIContainer.h"
#include "QAXSpecStartUpDef.h"

class QAXSpecContainer;
class QAXSpecFeature;

class QAXSpecCatalog : public QAXIContainer {
  QAXDeclareClass;

public:
  // The definitions' super start-ups are looked up among them; a missing one makes a root
  // start-up.
  QAXSpecCatalog(QAXSpecContainer* iContainer, const std::string& iFileName,
                 const std::vector<QAXSpecStartUpDef>& iDefinitions);

  // The definitions of "feat/<iFileName>" found through the resource path; false when the file
  // is missing or malformed.
  static bool ReadDefinitions(const std::string& iFileName, std::vector<QAXSpecStartUpDef>& oDefs);

  HRESULT QueryInterface(const IID& iIID, void** oPtr) override;

  QAXListValQAXBaseUnknown_var* ListMembers(const char* iInterfaceName) override;
  HRESULT ListMembersHere(const IID& iIID, QAXSeqOfBaseUnknown& oMembers) override;
  HRESULT FindMember(const QAXUnicodeString& iName, const IID& iIID, void** oMember) override;

  const std::string& FileName() const { return _fileName; }
  QAXSpecFeature* FindStartUp(const std::string& iName) const;
  const std::vector<QAXSpecFeature*>& StartUps() const { return _startUps; }
  QAXSpecContainer* Container() const { return _container; }
  void MarkDead();

  void GetLateTypeChain(std::vector<const char*>& oChain) const override;

protected:
  ~QAXSpecCatalog() override;

private:
  QAXSpecFeature* Make(const std::vector<QAXSpecStartUpDef>& iDefs, size_t iIndex,
                       std::vector<int>& ioState);

  QAXSpecContainer* _container;
  std::string _fileName;
  std::vector<QAXSpecFeature*> _startUps; // one reference each, in definition order
  std::unordered_map<std::string, QAXSpecFeature*> _byName;
};
