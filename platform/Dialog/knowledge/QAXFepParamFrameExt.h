// QAXIFepParamFrame of the knowledge parameters (late types "VolatileLiteral" and "Literal"): a
// code extension that makes QAXFepParamEditorFrame frames on the parameter it extends.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAXString.h"

class QAXDialog;
class QAXDlgFrame;
class QAXIFepParm;
class QAXIParmPublisher;

class QAXFepParamFrameExt : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  QAXDlgFrame* CreateEditor(QAXIParmPublisher* iPublisher, QAXDialog* iFather, int iOptions,
                            const QAXString& iName);
  void SetEditorSetting(QAXDlgFrame* iFrame, int iValue);
  HRESULT Rebind(QAXDlgFrame* iFrame, QAXIFepParm* iOther, int iFlags);
  QAXDialog* GetInputWidget(QAXDlgFrame* iFrame, int& oKind);

protected:
  ~QAXFepParamFrameExt() override;
};
