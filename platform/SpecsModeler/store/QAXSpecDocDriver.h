// The feature modeler's side of documents (QAXDocContentDriver): feature containers of the known
// types ("QAXFeatCont", "QAXPrtCont" and those registered), the store mapping through
// QAXSpecStore, objects by link name and the links a document holds. Registered when the
// platform loads.
#pragma once

#include "QAXDocContentDriver.h"

class QAXSpecDocDriver : public QAXDocContentDriver {
public:
  int IsKnownContainerType(const char* iType) override;
  QAXIContainer* CreateContainer(QAXDocument* iDocument, const char* iName, const char* iType,
                                 const char* iLateType) override;
  HRESULT Save(QAXDocument* iDocument, const std::string& iPath) override;
  HRESULT Load(QAXDocument* iDocument, const std::string& iPath) override;
  void Discard(QAXDocument* iDocument) override;
  QAXBaseUnknown* FindObject(QAXDocument* iDocument, const std::string& iTarget,
                             const std::string& iContainerName) override;
  void VisitLinks(QAXDocument* iDocument,
                  const std::function<bool(_SEQUENCE_octet& ioName)>& iVisit) override;
  bool ReadIntegerProperty(const std::string& iPath, const std::string& iKey,
                           int64_t& oValue) override;
  bool ReadPreview(const std::string& iPath, std::vector<unsigned char>& oOctets) override;

  // Another container type the platform can make (a service of its own).
  static void RegisterContainerType(const char* iType);
};
