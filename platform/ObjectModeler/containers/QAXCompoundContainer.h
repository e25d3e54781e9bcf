// The container of a document's containers: its members are the containers, in creation order,
// found by name; it makes plain containers (QAXIFactoryOfContainers). It holds one reference on
// each container. At most one member is the document's root container.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "QAXIContainer.h"

class QAXDocument;

class QAXCompoundContainer : public QAXIContainer {
  QAXDeclareClass;

public:
  struct Member {
    QAXIContainer* container = nullptr; // one reference
    std::string name;
    std::string type;
    bool root = false;
    bool applicative = false;
  };

  explicit QAXCompoundContainer(QAXDocument* iDocument);

  HRESULT QueryInterface(const IID& iIID, void** oPtr) override;

  QAXListValQAXBaseUnknown_var* ListMembers(const char* iInterfaceName) override;
  HRESULT ListMembersHere(const IID& iIID, QAXSeqOfBaseUnknown& oMembers) override;
  HRESULT FindMember(const QAXUnicodeString& iName, const IID& iIID, void** oMember) override;

  // QAXIFactoryOfContainers: a plain container (late type its type) of a name not yet used.
  QAXBaseUnknown* CreateContainer(const char* iName, const char* iInterfaceName, const char* iType);

  // Null once the document is dead.
  QAXDocument* GetDocument() const { return _document; }
  // Takes a reference on iContainer.
  void AddMember(QAXIContainer* iContainer, const std::string& iName, const std::string& iType,
                 bool iRoot, bool iApplicative);
  void RemoveMember(QAXBaseUnknown* iContainer);
  const std::vector<Member>& Members() const { return _members; }
  const Member* FindByName(std::string_view iName) const;
  const Member* FindRoot() const;
  // Releases every container (the document is going).
  void Clear();
  void MarkDead();

  void GetLateTypeChain(std::vector<const char*>& oChain) const override;

protected:
  ~QAXCompoundContainer() override;

private:
  QAXDocument* _document;
  std::vector<Member> _members;
};
