// A feature container: its members are features, in creation order, found by name (through an
// index made when a name is first asked, then kept in step), and it keeps the feature catalogs
// opened in it. It holds one reference on each member and on each catalog.
// Its late type is its applicative name (when made as an applicative container), its type, then
// "QAXContainer". A removed container is dead and holds nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "QAXIContainer.h"

class QAXDocument;
class QAXSpecCatalog;
class QAXSpecFeature;

class QAXSpecContainer : public QAXIContainer {
  QAXDeclareClass;

public:
  QAXSpecContainer(QAXDocument* iDocument, int64_t iId, const std::string& iName,
                   const std::string& iType, const std::string& iLateType);

  HRESULT QueryInterface(const IID& iIID, void** oPtr) override;

  QAXListValQAXBaseUnknown_var* ListMembers(const char* iInterfaceName) override;
  HRESULT ListMembersHere(const IID& iIID, QAXSeqOfBaseUnknown& oMembers) override;
  HRESULT FindMember(const QAXUnicodeString& iName, const IID& iIID, void** oMember) override;

  QAXDocument* Document() const { return _document; }
  int64_t Id() const { return _id; }
  const std::string& Name() const { return _name; }
  const std::string& Type() const { return _type; }
  const std::string& LateType() const { return _lateType; }
  bool IsApplicative() const { return _lateType != _type; }
  bool IsDead() const { return _document == nullptr; }

  // Members. AddMember takes over the feature's reference.
  void AddMember(QAXSpecFeature* iFeature);
  // Forgets the member and releases the container's reference (the feature may go with it).
  void RemoveMember(QAXSpecFeature* iFeature);
  void Renamed(QAXSpecFeature* iFeature, const QAXUnicodeString& iOldName);
  QAXSpecFeature* FirstMember() const { return _first; }
  size_t MemberCount() const { return _count; }
  // The first member of that name, or null.
  QAXSpecFeature* FindByName(const QAXUnicodeString& iName) const;

  // Catalogs: the one of that file name, opened now when it is not yet (no reference added);
  // null when the file cannot be read.
  QAXSpecCatalog* OpenCatalog(const std::string& iFileName);
  QAXSpecCatalog* FindCatalog(const std::string& iFileName) const;
  // Takes over the catalog's reference (a document being read).
  void AddCatalog(QAXSpecCatalog* iCatalog);
  const std::vector<QAXSpecCatalog*>& Catalogs() const { return _catalogs; }
  // 1 when that catalog is open in the container.
  int HasCatalog(const char* iFileName) const {
    return FindCatalog(iFileName ? iFileName : "") ? 1 : 0;
  }

  // The container leaves its document: members and catalogs released, dead.
  void MarkDead();
  // The same when the whole document goes: the members are dropped at once, without taking them
  // out one by one (see QAXSpecFeature::Drop).
  void Discard();

  void GetLateTypeChain(std::vector<const char*>& oChain) const override;

protected:
  ~QAXSpecContainer() override;

private:
  using ByName = std::unordered_map<std::u16string, std::vector<QAXSpecFeature*>>;
  void Clear();
  // The index of members by name, made now when it is not yet.
  ByName& Names() const;
  void Unname(QAXSpecFeature* iFeature, std::u16string_view iName);

  QAXDocument* _document;
  int64_t _id;
  std::string _name, _type, _lateType;
  QAXSpecFeature* _first = nullptr;
  QAXSpecFeature* _last = nullptr;
  size_t _count = 0;
  mutable std::unique_ptr<ByName> _byName; // members by name, in creation order

  std::vector<QAXSpecCatalog*> _catalogs;
};
