// A document: a typed unit of content that belongs to the session, saved to and loaded from one
// file. Documents are handed out without a reference (AddRef/Release only keep the C++ object
// alive); QAXDocumentServices makes, saves, opens and removes them. A removed document is dead
// (IsNull 1) and every operation on it fails.
//
// The document keeps its lifecycle state (type, storage name, identifier, dirty flag, counted
// locks, lists of documents to save and to undo, properties, preview) and its compound container;
// what the containers hold belongs to the feature modeler (GetContent). It publishes the change
// notifications of its features (QAXIDocEvents).
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXDocContent.h"
#include "QAXEventPublisher.h"
#include "QAXListPtrQAXDocument.h"
#include "QAXString.h"
#include "QAXUnicodeString.h"

class QAXIContainer;
class QAXIDocId;
class QAXIDocEnvironment;
class QAXCompoundContainer;
class QAXPixelImage;

class QAXDocument : public QAXBaseUnknown, public QAXEventPublisher {
  QAXDeclareClass;

public:
  using PropertyValue = std::variant<int64_t, double, std::string>;
  struct Property {
    std::string key;
    PropertyValue value;
  };

  // Only the document services make documents.
  explicit QAXDocument(const char* iType);

  const QAXString& GetType() const { return _type; }
  // One reference; null on a dead document.
  QAXIContainer* GetCompoundContainer();
  // One reference on the document's identifier ("File", the absolute path of its storage name;
  // empty for a never-saved document). E_FAIL on a dead document.
  HRESULT GetDocId(QAXIDocId*& oDocId);
  // The environment of its identifier, one reference.
  QAXIDocEnvironment* GetDocEnvironment();

  // Where the next Save writes. Setting it changes nothing on disk.
  QAXUnicodeString StorageName() const { return _storageName; }
  void SetStorageName(const QAXUnicodeString& iName);
  void SetStorageName(const char* iUTF8) { SetStorageName(QAXUnicodeString(iUTF8)); }
  // The file name of the storage name, else the display name; malloc'd UTF-8 the caller frees.
  char* GetDocumentName() const;
  // The file name of the storage name by default, else "<type><n>" for a new document.
  QAXUnicodeString displayName() const;
  void SetDisplayName(const QAXUnicodeString& iName) { _displayName = iName; }
  // The "<type><n>" name of a new document.
  void SetNewDocumentName(const QAXUnicodeString& iName) { _newName = iName; }

  // S_OK; 0 unless set (a test hook).
  HRESULT GetNamingConvention(int& oConvention) const;
  void SetNamingConvention(int iConvention) { _namingConvention = iConvention; }
  // Appends the loaded documents whose links point at this one (any mode: direct links).
  HRESULT IsPointedBy(int iMode, QAXListPtrQAXDocument& oDocuments);

  void SetDirty(int iDirty = 1) { _dirty = iDirty ? 1 : 0; }
  int IsDirty() const { return _dirty; }
  // Set once a feature changed since the last load or save.
  bool IsChangedSinceSave() const { return _changed; }
  void MarkChanged() {
    _changed = true;
    _dirty = 1;
  }
  void ClearChanged() {
    _changed = false;
    _dirty = 0;
  }

  // Add-once lists kept by the document.
  QAXListPtrQAXDocument& GetListDocumentToSave() { return _toSave; }
  void SetDocumentToSave(QAXDocument* iDocument);
  const QAXListPtrQAXDocument& GetListDocForUndo() const { return _forUndo; }
  void AddDocForUndo(QAXDocument* iDocument);

  // 1 while the document has an editor (an open window).
  int IsOpen() const { return _editors > 0 ? 1 : 0; }
  void AttachEditor() { ++_editors; }
  void DetachEditor() {
    if (_editors > 0)
      --_editors;
  }

  // Counted locks (QAXLockDocument / QAXUnLockDocument).
  int GetLockCount() const { return _locks; }
  void AddLock() { ++_locks; }
  bool RemoveLock();

  // The stored preview image (PNG octets); empty for none.
  const std::vector<unsigned char>& GetPreviewData() const { return _preview; }
  void SetPreviewData(std::vector<unsigned char> iImage) { _preview = std::move(iImage); }
  // The image as the stored preview (null: none); the document is changed. Made by the
  // visualisation services, which encode the image.
  void SetPreviewImage(QAXPixelImage* iImage);

  // Document properties, in the order they were first set.
  const std::vector<Property>& GetProperties() const { return _properties; }
  void SetProperty(const std::string& iKey, PropertyValue iValue);
  const PropertyValue* FindProperty(const std::string& iKey) const;
  void SetProperties(std::vector<Property> iProperties) { _properties = std::move(iProperties); }

  // The document's identity, kept across saves; SaveAsNew gives a new one.
  const std::string& GetUuid() const { return _uuid; }
  void SetUuid(std::string iUuid) { _uuid = std::move(iUuid); }
  static std::string NewUuid();

  // Applicative containers the file declares that could not be made (unknown type).
  const std::vector<std::string>& GetUnmadeApplicativeContainers() const { return _unmade; }
  void AddUnmadeApplicativeContainer(const std::string& iName) { _unmade.push_back(iName); }

  // True while the document is being read from its file (no notifications then).
  bool IsLoading() const { return _loading; }
  void SetLoading(bool iLoading) { _loading = iLoading; }

  // What the feature modeler keeps for the document; null until it sets it.
  QAXDocContent* GetContent() const { return _content.get(); }
  void SetContent(std::unique_ptr<QAXDocContent> iContent) { _content = std::move(iContent); }

  QAXCompoundContainer* Compound() const { return _compound; }
  // Dead: out of the session. Everything it holds has been discarded.
  bool IsDead() const { return _dead; }
  void MarkDead();

  void GetLateTypeChain(std::vector<const char*>& oChain) const override;

protected:
  ~QAXDocument() override;

private:
  QAXString _type;
  QAXUnicodeString _storageName;
  QAXUnicodeString _displayName; // set explicitly, else empty
  QAXUnicodeString _newName;
  QAXCompoundContainer* _compound = nullptr; // one reference
  std::unique_ptr<QAXDocContent> _content;
  std::string _uuid;
  std::vector<Property> _properties;
  std::vector<unsigned char> _preview;
  std::vector<std::string> _unmade;
  QAXListPtrQAXDocument _toSave, _forUndo;
  int _namingConvention = 0;
  int _dirty = 0;
  int _locks = 0;
  int _editors = 0;
  bool _changed = false;
  bool _loading = false;
  bool _dead = false;
};
