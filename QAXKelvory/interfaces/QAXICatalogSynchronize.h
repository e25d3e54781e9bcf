// A description seen as the source of another description's synchronisation: its name, its
// picture and its typed keyword values.
//
// Every read answers S_OK with the value, or E_FAIL with the output untouched when the source
// cannot give it (no such keyword, no value, no picture). GetName answers S_OK even when the
// source has no alias, leaving oName as it was. The image handed out carries one reference for
// the caller. GetDouble does not use iType.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXFep.h"
#include "QAXKelvoryExport.h"
#include "QAXUnicodeString.h"
#include "QAX_var.h"

class QAXIFepType;
class QAXPixelImage;

ExportedByQAXKelvory extern const IID IID_QAXICatalogSynchronize;

class ExportedByQAXKelvory QAXICatalogSynchronize : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual HRESULT GetName(QAXUnicodeString& oName) = 0;
  virtual HRESULT GetPixelImage(QAXPixelImage*& oImage) = 0;
  virtual HRESULT GetString(const QAXUnicodeString& iKeyword, QAXUnicodeString& oValue) = 0;
  virtual HRESULT GetBoolean(const QAXUnicodeString& iKeyword, QAXFep::Boolean& oValue) = 0;
  virtual HRESULT GetDouble(const QAXUnicodeString& iKeyword, const QAXIFepType* iType,
                            double& oValue) = 0;
  virtual HRESULT GetInteger(const QAXUnicodeString& iKeyword, int& oValue) = 0;

protected:
  ~QAXICatalogSynchronize() override = default;
};

typedef QAX_var<QAXICatalogSynchronize> QAXICatalogSynchronize_var;
