// A change notification of the feature modeler, published by the document (QAXIDocEvents): the
// path of the change ([feature], or [father, component] for a component added) and its kind.
// The path holds a reference on each of its objects.
#pragma once

#include "QAXListValQAXBaseUnknown_var.h"
#include "QAXNotification.h"

class QAXSpecNotification : public QAXNotification {
public:
  enum Kind { Create, Modify, Delete };

  QAXSpecNotification(Kind iKind, QAXListValQAXBaseUnknown_var iPath)
      : _kind(iKind), _path(std::move(iPath)) {}

  const QAXListValQAXBaseUnknown_var& GivePath() const { return _path; }
  Kind GetKind() const { return _kind; }

  const char* IsA() const override { return "QAXSpecNotification"; }
  int IsAKindOf(const char* iName) const override;

protected:
  ~QAXSpecNotification() override = default;

private:
  Kind _kind;
  QAXListValQAXBaseUnknown_var _path;
};
