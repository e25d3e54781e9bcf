/*
 * Holds a number and the text of its field as separate states that meet only in certain calls.
 * SetValue writes both, SetRange pulls just the number into the new bounds, and TakeValueFromText
 * turns the text into the number without rewriting the text. DescribeContents puts both in the
 * snapshot line, so a difference between them shows there.
 */
#include "QAXDlgSpinner.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "QAXDlgNotification.h"
#include "QAXDlgSnapshot.h"

namespace {

std::string Number(double iValue) {
  char text[64];
  std::snprintf(text, sizeof text, "%g", iValue);
  return text;
}

} // namespace

QAXDlgSpinner::QAXDlgSpinner(QAXDialog* iFather, const QAXString& iName, long iStyle)
    : QAXDialog(iFather, iName, iStyle), _text(Number(0).c_str()) {}

QAXDlgSpinner::~QAXDlgSpinner() = default;

double QAXDlgSpinner::Clamped(double iValue) const {
  if (!_hasRange)
    return iValue;
  return iValue < _min ? _min : (iValue > _max ? _max : iValue);
}

void QAXDlgSpinner::SetValue(double iValue) {
  _value = Clamped(iValue);
  _text = Number(_value).c_str();
}

void QAXDlgSpinner::SetRange(double iMin, double iMax) {
  _hasRange = iMin <= iMax;
  _min = iMin;
  _max = iMax;
  _value = Clamped(_value);
}

void QAXDlgSpinner::TakeValueFromText() {
  const std::string text = _text.ToUTF8();
  char* end = nullptr;
  const double read = std::strtod(text.c_str(), &end);
  // Without a leading number strtod leaves end at the start, and the old value stays. With a range
  // of 0 to 10, "12 mm" stores 10 while the field keeps "12 mm".
  if (end != text.c_str())
    _value = Clamped(read);
}

QAXNotification* QAXDlgSpinner::GetSpinnerModifyNotification() {
  return NotificationOfKind(QAXDlgNotification::SpinnerModify);
}

void QAXDlgSpinner::DescribeContents(std::string& ioLine) const {
  ioLine += " text=" + QAXDlgSnapshot::Quote(_text.ToUTF8()) + " value=" + Number(_value);
}

int QAXDlgSpinner::IsAKindOf(const char* iName) const {
  if (iName && std::strcmp(iName, "QAXDlgSpinner") == 0)
    return 1;
  return QAXDialog::IsAKindOf(iName);
}
