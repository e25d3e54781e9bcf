// The tree settings of the navigation trees: whether trees open fully expanded. Read from the
// setting repository "TreeSettings", key "ExpandAll" (0 when not set).
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXClassMacros.h"
#include "QAX_var.h"

extern const IID IID_QAXIZunTreeSettingAtt;

class QAXIZunTreeSettingAtt : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  // S_OK with the flag (0 when the setting is not there).
  virtual HRESULT GetExpandAll(unsigned char& oExpandAll) = 0;

protected:
  ~QAXIZunTreeSettingAtt() override;
};

typedef QAX_var<QAXIZunTreeSettingAtt> QAXIZunTreeSettingAtt_var;

// The tree settings with one reference for the caller; null when the repository cannot be read.
QAXIZunTreeSettingAtt* GetQAXZunTreeSettingCtrl();
