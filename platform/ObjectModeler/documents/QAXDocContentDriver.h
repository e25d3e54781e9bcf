// The seam between the document lifecycle (this folder) and what documents hold (the feature
// modeler, which registers the one driver when the platform loads). Documents, containers and
// the file format stay apart: the driver makes containers, writes and reads files, finds objects
// by link name and walks the links a document holds.
//
// Save and Load report their failures themselves (QAXDocumentErrors) and answer E_FAIL; they
// never throw.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "QAXSysTypes.h"
#include "_SEQUENCE_octet.h"

class QAXBaseUnknown;
class QAXDocument;
class QAXIContainer;

class QAXDocContentDriver {
public:
  QAXDocContentDriver() = default;
  QAXDocContentDriver(const QAXDocContentDriver&) = delete;
  QAXDocContentDriver& operator=(const QAXDocContentDriver&) = delete;
  virtual ~QAXDocContentDriver() = default;

  // 1 when containers of that type can be made.
  virtual int IsKnownContainerType(const char* iType) = 0;
  // A new, empty container of the document (one reference), not yet a member of the compound
  // container; its late type is iLateType, then iType, then "QAXContainer". Null for an unknown
  // type.
  virtual QAXIContainer* CreateContainer(QAXDocument* iDocument, const char* iName,
                                         const char* iType, const char* iLateType) = 0;
  // Writes the whole document into the file (atomically). S_OK; E_FAIL with the error reported.
  virtual HRESULT Save(QAXDocument* iDocument, const std::string& iPath) = 0;
  // Fills an empty document from the file. S_OK; E_FAIL with the error reported, the document
  // then holding nothing that must be kept.
  virtual HRESULT Load(QAXDocument* iDocument, const std::string& iPath) = 0;
  // The document leaves the session: everything it holds becomes dead.
  virtual void Discard(QAXDocument* iDocument) = 0;
  // The object of the document a link's target field names ("F<id>", "C<id>", else a feature
  // name), with one reference; null when there is none.
  virtual QAXBaseUnknown* FindObject(QAXDocument* iDocument, const std::string& iTarget,
                                     const std::string& iContainerName) = 0;
  // Calls iVisit with every link name the document's features hold; the visitor may answer a
  // replacement (true, with ioName changed), which is written back.
  virtual void VisitLinks(QAXDocument* iDocument,
                          const std::function<bool(_SEQUENCE_octet& ioName)>& iVisit) = 0;

  // The integer property of that key stored in a document file, read without loading the
  // document. False when the file cannot be read or has no such property.
  virtual bool ReadIntegerProperty(const std::string& iPath, const std::string& iKey,
                                   int64_t& oValue) = 0;

  // The preview image (PNG octets) stored in a document file, read without loading the
  // document. False when the file cannot be read; true with no octets when it holds none.
  virtual bool ReadPreview(const std::string& iPath, std::vector<unsigned char>& oOctets) {
    (void)iPath;
    oOctets.clear();
    return false;
  }

  // The driver registered, or null.
  static QAXDocContentDriver* Get();
  // Takes over the driver (the previous one is destroyed).
  static void Register(QAXDocContentDriver* iDriver);
};
