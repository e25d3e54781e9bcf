// The notifications of the toolkit's widgets. A widget hands out one kind object per kind
// (Get...Notification, without a reference) to subscribe with; kinds are matched by class name,
// so each kind answers its own name.
#pragma once

#include "QAXNotification.h"

class QAXDlgNotification : public QAXNotification {
public:
  // iKind: a name of static storage (one of the constants below).
  explicit QAXDlgNotification(const char* iKind) : _kind(iKind) {}

  const char* IsA() const override { return _kind; }
  int IsAKindOf(const char* iName) const override;

  static const char* const DiaOK;
  static const char* const DiaAPPLY;
  static const char* const DiaCANCEL;
  static const char* const WindClose;
  static const char* const TabSelect;
  static const char* const EditModify;
  static const char* const SelectionChange;
  static const char* const SpinnerModify;
  static const char* const ComboModify;
  static const char* const ComboSelect;
  static const char* const PushBActivate;
  static const char* const CheckModify;
  static const char* const ListSelect;
  static const char* const ListActivate;
  static const char* const ListColumnActivate;
  static const char* const ListResize;
  static const char* const MenuVisibility;
  static const char* const MenuIActivate;

protected:
  ~QAXDlgNotification() override = default;

private:
  const char* _kind;
};
