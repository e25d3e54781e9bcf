// A description as the source of another description's synchronisation (late type
// "QAXCatalogDescription"): a BOA extension without data answering QAXICatalogSynchronize
// (contract in QAXICatalogSynchronize.h). The name is the description's alias; the picture its
// visualisation's (mode 0); the values its typed reads, a Boolean as the knowledge truth value.
#pragma once

#include "QAXICatalogSynchronize.h"

class QAXPevDescriptionCatalogSynchro : public QAXICatalogSynchronize {
  QAXDeclareClass;

public:
  QAXPevDescriptionCatalogSynchro() = default;

  HRESULT GetName(QAXUnicodeString& oName) override;
  HRESULT GetPixelImage(QAXPixelImage*& oImage) override;
  HRESULT GetString(const QAXUnicodeString& iKeyword, QAXUnicodeString& oValue) override;
  HRESULT GetBoolean(const QAXUnicodeString& iKeyword, QAXFep::Boolean& oValue) override;
  HRESULT GetDouble(const QAXUnicodeString& iKeyword, const QAXIFepType* iType,
                    double& oValue) override;
  HRESULT GetInteger(const QAXUnicodeString& iKeyword, int& oValue) override;

protected:
  ~QAXPevDescriptionCatalogSynchro() override = default;
};
