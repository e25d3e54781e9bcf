// The frame QAXIFepParamFrame makes: "Frame" holding the one input widget that edits a parameter
// (see QAXIFepParamFrame.h). The frame subscribes to its input first, so the parameter holds the
// new value before any other subscriber of the input hears of it.
#pragma once

#include "QAXDlgFrame.h"
#include "QAXIFepParm.h"

class QAXFepParamEditorFrame : public QAXDlgFrame {
public:
  // iParameter may not be null.
  QAXFepParamEditorFrame(QAXDialog* iFather, const QAXString& iName, QAXIFepParm* iParameter,
                         int iOptions);

  // The input widget, without a reference, and its kind (QAXFepInputKind).
  QAXDialog* GetInputWidget(int& oKind) const;
  QAXIFepParm* GetParameter() const { return _parameter; }
  int GetOptions() const { return _options; }
  // The input's visible width in characters.
  void SetSetting(int iValue);
  int GetSetting() const { return _setting; }
  // Edits iOther from now on; null is refused (E_FAIL).
  HRESULT Rebind(QAXIFepParm* iOther, int iFlags);
  int GetRebindFlags() const { return _rebindFlags; }

protected:
  ~QAXFepParamEditorFrame() override;

private:
  // The kind of input the parameter calls for.
  int KindFor(QAXIFepParm* iParameter) const;
  void MakeInput();
  // The input shows the parameter's value ("" when unset); a combo offers the values allowed.
  void ShowValue();
  void OnInput(QAXCommand* iSender, QAXNotification* iNotification, void* iClientData);

  QAXIFepParm_var _parameter;
  int _options;
  int _setting = 0;
  int _rebindFlags = 0;
  int _kind = 0;
  QAXDialog* _input = nullptr; // a child
};
