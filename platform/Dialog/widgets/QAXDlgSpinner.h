// A spinner: a number and the text of its field. The driver types into the field (TypeText) and
// validates it (Validate): the value becomes the field's leading number (kept within the range
// when one is set), then the modify notification. SetValue and SetText by program send nothing.
#pragma once

#include "QAXDialog.h"

class QAXDlgSpinner : public QAXDialog {
public:
  QAXDlgSpinner(QAXDialog* iFather, const QAXString& iName, long iStyle);

  // The value; the field shows it ("%g") until a text is set.
  void SetValue(double iValue);
  double GetValue() const { return _value; }
  // iMin above iMax: no range.
  void SetRange(double iMin, double iMax);
  void SetText(const QAXUnicodeString& iText) { _text = iText; }
  QAXUnicodeString GetText() const { return _text; }
  // The value read from the field as the driver validates it.
  void TakeValueFromText();

  QAXNotification* GetSpinnerModifyNotification();

  const char* IsA() const override { return "QAXDlgSpinner"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXDlgSpinner() override;
  void DescribeContents(std::string& ioLine) const override;

private:
  double Clamped(double iValue) const;

  double _value = 0;
  bool _hasRange = false;
  double _min = 0, _max = 0;
  QAXUnicodeString _text;
};
