// The description side of a description feature (late type "QAXCatalogDescription"): a BOA data
// extension (contract in QAXICatalogDescription.h).
//
// The catalog version is read once from "Version" (5 when the feature has none) and kept for the
// life of the object; it chooses where keyword values live (7 and later: value features of
// "KeywordsValues"; below: attributes named after the keywords).
//
// From version 7 on a value feature is found by the name rule: the first feature of
// "KeywordsValues" whose cut name is the keyword's name. The lookup keeps the hashes of the cut
// names by position, read while the feature model's change count stays what it was (any change
// reads them again), so a walk over descriptions reads each name once; it holds no reference.
// The typed getters read the features themselves (QAXSpecFeatureReader), making no attribute
// access. Walks that know the keywords' positions find the features by position
// (QAXCatalogValueSlots).
//
// Sources: identity, chapter, version, filter and naming rule here; the pointed object in
// QAXCatalogDescriptionExtObject.cpp; the preview in QAXCatalogDescriptionExtPreview.cpp; the
// keyword values and their texts in QAXCatalogDescriptionExtValues.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "QAXICatalogDescription.h"
#include "QAXISpecAttrAccess.h"
#include "QAXISpecAttrKey.h"
#include "QAXISpecObject.h"
#include "QAXSpecFeatureReader.h"
#include "QAXSpecObjServices.h"
#include "_SEQUENCE_octet.h"

class ExportedByQAXKelvory QAXCatalogDescriptionExt : public QAXICatalogDescription {
  QAXDeclareClass;

public:
  QAXCatalogDescriptionExt();

  // The description extension behind iDescription (null when it is none): the class itself is
  // recognised without a walk of the class hierarchy, as walks ask it of every description.
  static QAXCatalogDescriptionExt* Of(QAXICatalogDescription* iDescription) {
    if (iDescription && typeid(*iDescription) == typeid(QAXCatalogDescriptionExt))
      return static_cast<QAXCatalogDescriptionExt*>(iDescription);
    return dynamic_cast<QAXCatalogDescriptionExt*>(iDescription);
  }

  QAXICatalogChapter* GetChapter() override;
  HRESULT GetChapter(QAXICatalogChapter*& oChapter) override;
  QAXICatalogChapter* GetSubChapter() override;
  HRESULT GetSubChapter(QAXICatalogChapter*& oChapter) override;
  HRESULT GetName(QAXUnicodeString& oName) override;
  HRESULT SetName(const QAXUnicodeString& iName) override;
  unsigned char IsObjectASubchapter() override;
  HRESULT GetDescriptionType(QAXCatalogDescriptionType& oType) override;
  HRESULT SetDocumentName(const QAXUnicodeString& iDocumentName) override;
  HRESULT SetObject(QAXILinkableObject* iObject) override;
  HRESULT GetObject(QAXBaseUnknown*& oObject) override;
  HRESULT SetPreview(QAXILinkableObject* iPreview) override;
  HRESULT SetPreview(QAXPixelImage* iImage) override;
  HRESULT GetPreview(QAXILinkableObject*& oPreview) override;
  HRESULT GetPreview(QAXPixelImage** oImage) override;
  HRESULT SetPreviewName(const QAXUnicodeString& iPath) override;
  HRESULT GetPreviewName(QAXUnicodeString& oPath) override;

  HRESULT SetValue(const QAXUnicodeString& iKeyword, const QAXUnicodeString& iValue) override;
  HRESULT SetDouble(const QAXUnicodeString& iKeyword, double iValue) override;
  HRESULT SetInteger(const QAXUnicodeString& iKeyword, int iValue) override;
  HRESULT SetBoolean(const QAXUnicodeString& iKeyword, unsigned char iValue) override;
  HRESULT SetString(const QAXUnicodeString& iKeyword, const QAXUnicodeString& iValue) override;
  HRESULT UnsetKeyword(const QAXUnicodeString& iKeyword) override;
  HRESULT GetValue(const QAXUnicodeString& iKeyword, QAXUnicodeString& oValue) override;
  HRESULT GetDouble(const QAXUnicodeString& iKeyword, double& oValue) override;
  HRESULT GetInteger(const QAXUnicodeString& iKeyword, int& oValue) override;
  HRESULT GetBoolean(const QAXUnicodeString& iKeyword, unsigned char& oValue) override;
  HRESULT GetString(const QAXUnicodeString& iKeyword, QAXUnicodeString& oValue) override;

  HRESULT ResolvedDocumentFromDesignTable() override;
  HRESULT IsResolvedObjectComputed(int& oState) override;
  HRESULT RunInstantiationCmd(const QAXICatalogBrowser* iBrowser, int iLinkMode,
                              int iFlag) override;
  HRESULT GetObjectDisplayName(QAXUnicodeString& oName) override;
  HRESULT SetObjectDocId(QAXIDocId* iDocId) override;
  HRESULT GetObjectDocId(QAXIDocId*& oDocId) override;
  HRESULT SetObjectName(const QAXUnicodeString& iDocumentName, int iIsAChapter) override;
  HRESULT GetObjectName(QAXUnicodeString& oName) override;
  unsigned char IsAComputedValue(const QAXUnicodeString& iKeyword) override;
  HRESULT SetObjectFilter(const QAXUnicodeString& iQuery) override;
  QAXUnicodeString GetObjectFilter() override;
  HRESULT KindOf(COMPONENT_KINDOF& oKind) override;
  HRESULT IsPointedDocumentAvailable() override;
  HRESULT ResetLinkToPointedDocument() override;

  // The description's catalog version, read once (5 without "Version").
  int GetCatalogVersion();
  // The same, read through the description's own attribute access and a key of "Version" that a
  // walk resolved once (null: the description has none).
  int GetCatalogVersion(QAXISpecAttrAccess& iAccess, QAXISpecAttrKey* iVersionKey);
  // The same, read from the description's feature itself.
  int GetCatalogVersion(const QAXSpecFeatureReader& iFeature, QAXISpecAttrKey* iVersionKey);
  // The same, iRead() answering the version while it is not yet read.
  template <class Read> int GetCatalogVersion(Read&& iRead) {
    if (_catalogVersion == -1)
      _catalogVersion = iRead();
    return _catalogVersion;
  }
  // The cut names of value features that a walk verified, shared by the descriptions of the
  // walk, with the keys of "ValueInteger", "ValueDouble" and "ValueString" once one of them read
  // them (a key names its attribute in every feature that has one of that name).
  struct ValueNames {
    std::vector<QAXUnicodeString> names;
    QAXISpecAttrKey_var keys[3];
    // The keys of the descriptions' own "Name" and "KeywordsValues", once a getter read them.
    QAXISpecAttrKey_var nameKey;
    QAXISpecAttrKey_var valuesKey;
    // Where the name lookup tries first (the position after the last one found), and whether the
    // names are pairwise different (-1: not yet known), without which a hit proves no first.
    mutable std::size_t next = 0;
    mutable int distinct = -1;
    // The value features of the description feature last read by name, by position, as they were
    // at change count readAt (readOf null: none); a row's getters then list them once.
    mutable const void* readOf = nullptr;
    mutable unsigned long long readAt = 0;
    mutable std::vector<QAXSpecFeatureReader> read;
  };
  // What a walk verified of the value features: the cut names at the positions of
  // "KeywordsValues" are iNames->names (one each), in the model as it is now. The name rule then
  // reads no name before the model changes.
  void NoteValueNames(std::shared_ptr<ValueNames> iNames);
  // Makes the next GetCatalogVersion read the version again (after a migration).
  void ResetCatalogVersion() { _catalogVersion = -1; }
  // The link name of the pointed object as GetObjectDocId reads it (normalized; empty when the
  // link holds none); false when the description has no "ExternalObject", GetObjectDocId then
  // answering S_OK with null. The identifier is the one made from that name: equal names make
  // equal identifiers.
  bool GetObjectLinkName(_SEQUENCE_octet& oName);
  // GetSubChapter, GetDescriptionType and GetObjectLinkName read through an access of this
  // description the caller holds, so that a walk makes one access for all its reads of it.
  HRESULT GetSubChapter(QAXISpecAttrAccess& iAccess, QAXICatalogChapter*& oChapter);
  HRESULT GetDescriptionType(QAXISpecAttrAccess& iAccess, QAXCatalogDescriptionType& oType);
  bool GetObjectLinkName(QAXISpecAttrAccess& iAccess, _SEQUENCE_octet& oName);
  // The same read from the description's feature itself (GetSubChapter makes an access only for a
  // description that points at a chapter).
  HRESULT GetSubChapter(const QAXSpecFeatureReader& iFeature, QAXICatalogChapter*& oChapter);
  HRESULT GetDescriptionType(const QAXSpecFeatureReader& iFeature,
                             QAXCatalogDescriptionType& oType);
  bool GetObjectLinkName(const QAXSpecFeatureReader& iFeature, _SEQUENCE_octet& oName);
  // The identifier of the preview document, one reference; S_OK with null when "Preview" holds
  // nothing, else the result of making the identifier from the link name.
  HRESULT GetPreviewDocId(QAXIDocId*& oDocId);

  // While one lives the working directory is taken as fixed (a build changes none): the link
  // names of relative document paths are made against the directory read when the first one
  // began, not read again for every path. Without a directory then, each path reads it.
  class FixedWorkingDirectory {
  public:
    FixedWorkingDirectory();
    ~FixedWorkingDirectory();
    FixedWorkingDirectory(const FixedWorkingDirectory&) = delete;
    FixedWorkingDirectory& operator=(const FixedWorkingDirectory&) = delete;
  };

protected:
  ~QAXCatalogDescriptionExt() override;

  // Adds the attributes that descriptions of old catalogs lack (only for a feature whose start-up
  // lies in no feature catalog and that has no "Version"); a "Version" added is 5.
  void UpdateAttributes();

private:
  // The name services find a value feature through the description's own lookup.
  friend class QAXCatalogServices;

  // S_OK when iName may name iDescription: unique among the descriptions of iChapter, its chapter
  // (exact comparison), or the check is off (CATALOG_NAMINGCHECK_DEACTIVATED, or the settings),
  // or it has no chapter (null).
  HRESULT CheckDescriptionName(const QAXICatalogDescription_var& iDescription,
                               QAXICatalogChapter* iChapter, const QAXUnicodeString& iName);
  // The string setter of keyword values, without the "Name" rule.
  HRESULT InternalSetString(const QAXUnicodeString& iKeyword, const QAXUnicodeString& iValue);
  // The attribute access of the value feature of the keyword stored as iKeyword, one reference;
  // null when the description has none.
  QAXISpecAttrAccess* GetAttrAccessValue(const QAXUnicodeString& iKeyword);
  // The first value feature whose cut name is iKeyword, one reference, or null.
  QAXISpecObject* FindValueFeature(const QAXUnicodeString& iKeyword);
  // Where the keyword's value is kept: the value feature's attribute iValueAttr from version 7
  // on (oKey null when it has none), else the description's attribute iKeyword of knowledge type
  // iTypeName. False when there is no such value feature or attribute.
  bool StorageOf(const QAXUnicodeString& iKeyword, const QAXUnicodeString& iValueAttr,
                 const char* iTypeName, QAXISpecAttrAccess_var& oAccess, QAXISpecAttrKey_var& oKey);
  void LoadValueNames(QAXISpecAttrAccess& iAccess, QAXISpecAttrKey* iKey, int iSize);
  // The position (from 1) of the first noted name equal to iKeyword, 0 for none (_valueNames set).
  int NotedPosition(const QAXUnicodeString& iKeyword) const;
  // The getters' reads from version 7 on, through the features themselves: FindValueFeature's
  // feature as a reader (none when it finds none), and the same with the key of its value
  // attribute iValueAttr (null when it has none); false when there is no such feature.
  void LoadValueNames(const QAXSpecFeatureReader& iFeature, QAXISpecAttrKey* iKey);
  QAXSpecFeatureReader FindValueReader(const QAXUnicodeString& iKeyword);
  bool ReadValueOf(const QAXUnicodeString& iKeyword, const QAXUnicodeString& iValueAttr,
                   QAXSpecFeatureReader& oFeature, QAXISpecAttrKey_var& oKey);
  // The same for a read made at once: oKey is borrowed from the walk's noted keys, or from oHeld.
  bool ReadValueOf(const QAXUnicodeString& iKeyword, const QAXUnicodeString& iValueAttr,
                   QAXSpecFeatureReader& oFeature, QAXISpecAttrKey*& oKey,
                   QAXISpecAttrKey_var& oHeld);
  // Runs iWrite, a write of one value, and keeps the names read before it when it was the only
  // change since (a value written changes no name and no list).
  template <class Write> HRESULT WriteValue(Write&& iWrite);

  // The description's own attribute access and feature (null handles when it is no feature), and
  // the key of one of its attributes (null when missing).
  QAXISpecAttrAccess_var Access();
  QAXISpecObject_var Feature();
  QAXISpecAttrKey_var KeyOf(const QAXUnicodeString& iName);
  // The same through the description's access already at hand (null gives null).
  static QAXISpecAttrKey_var KeyOf(QAXISpecAttrAccess* iAccess, const QAXUnicodeString& iName);
  // The same for a name already in UTF-8 (the reads of every row of a walk).
  static QAXISpecAttrKey_var KeyOf(QAXISpecAttrAccess& iAccess, const std::string& iName);
  unsigned char IsObjectASubchapter(QAXISpecAttrAccess& iAccess);
  HRESULT KindOf(QAXISpecAttrAccess& iAccess, COMPONENT_KINDOF& oKind);
  unsigned char IsObjectASubchapter(const QAXSpecFeatureReader& iFeature);
  HRESULT KindOf(const QAXSpecFeatureReader& iFeature, COMPONENT_KINDOF& oKind);

  int _catalogVersion = -1;
  // The hashes of the cut names in "KeywordsValues", by position, read at change count
  // _valueNamesAt; or, when a walk noted them, the cut names themselves (the hashes then empty).
  std::vector<std::uint32_t> _valueNameHashes;
  std::shared_ptr<ValueNames> _valueNames;
  unsigned long long _valueNamesAt = 0;
  bool _valueNamesRead = false;
  QAXISpecAttrKey_var _valuesKey;
};

template <class Write> HRESULT QAXCatalogDescriptionExt::WriteValue(Write&& iWrite) {
  const bool current = _valueNamesRead && _valueNamesAt == QAXSpecObjServices::GetChangeCount();
  const HRESULT hr = iWrite();
  if (current && QAXSpecObjServices::GetChangeCount() == _valueNamesAt + 1)
    ++_valueNamesAt;
  return hr;
}
