// Cut, copy and paste of objects in named formats. Lists of formats handed out are new and the
// caller deletes them; objects handed out carry one reference.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXBaseUnknown_Associations.h"
#include "QAXClassMacros.h"
#include "QAXListPtrQAXFormat.h"
#include "QAXListValQAXBaseUnknown_var.h"
#include "QAX_var.h"

class QAXFormat;

extern const IID IID_QAXICutAndPastable;

class QAXICutAndPastable : public QAXBaseUnknown {
  QAXDeclareInterface;

public:
  virtual QAXListPtrQAXFormat* ListExtractFormats() = 0;
  // Appends to ioObjects what of iBoundary can be extracted; answers the number appended.
  virtual int BoundaryExtract(QAXListValQAXBaseUnknown_var& ioObjects,
                              const QAXListValQAXBaseUnknown_var* iBoundary,
                              const QAXFormat* iFormat) = 0;
  // A snapshot of the objects (their copies, with their components), or null.
  virtual QAXBaseUnknown* Extract(const QAXListValQAXBaseUnknown_var& iObjects,
                                  const QAXFormat* iFormat) = 0;
  virtual QAXListPtrQAXFormat* ListPasteFormats() = 0;
  // Copies of what iObjects carries, made beside the first target; the copies made.
  virtual QAXListValQAXBaseUnknown_var Paste(QAXListValQAXBaseUnknown_var& iObjects,
                                             QAXListValQAXBaseUnknown_var* iTargets,
                                             const QAXFormat* iFormat) = 0;
  virtual QAXBaseUnknown* Create(QAXListValQAXBaseUnknown_var& iObjects,
                                 QAXListValQAXBaseUnknown_var* iTargets,
                                 const QAXFormat* iFormat) = 0;
  // 1 when the paste that made the associations is consistent.
  virtual int Update(QAXBaseUnknown_Associations& ioAssociations, const QAXFormat* iFormat,
                     QAXListValQAXBaseUnknown_var* ioObjects) = 0;
  virtual QAXListPtrQAXFormat* ListLinkFormats() = 0;
  virtual QAXBaseUnknown* Link(QAXListValQAXBaseUnknown_var& iObjects,
                               QAXListValQAXBaseUnknown_var* iTargets,
                               const QAXFormat* iFormat) = 0;
  virtual QAXListPtrQAXFormat* ListRemoveFormats() = 0;
  virtual int BoundaryRemove(QAXListValQAXBaseUnknown_var& ioObjects,
                             const QAXListValQAXBaseUnknown_var* iBoundary,
                             const QAXFormat* iFormat) = 0;
  // Removes each object; answers the number removed.
  virtual int Remove(QAXListValQAXBaseUnknown_var& iObjects, const QAXFormat* iFormat) = 0;

protected:
  ~QAXICutAndPastable() override;
};

typedef QAX_var<QAXICutAndPastable> QAXICutAndPastable_var;
