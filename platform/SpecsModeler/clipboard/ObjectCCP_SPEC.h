// The feature modeler's cut, copy and paste for one feature: the base of a feature's
// QAXICutAndPastable extension (a BOA: it is the interface). The operations of
// ImplementationCCP_SPEC on the feature alone: BoundaryExtract appends the feature when the
// boundary holds it; Extract snapshots it; Paste copies into the first target's container (the
// feature's own without targets); Update answers 1; Remove removes the objects.
#pragma once

#include "QAXICutAndPastable.h"

class QAXSpecFeature;

class ObjectCCP_SPEC : public QAXICutAndPastable {
  QAXDeclareClass;

public:
  ObjectCCP_SPEC() = default;

  QAXListPtrQAXFormat* ListExtractFormats() override;
  int BoundaryExtract(QAXListValQAXBaseUnknown_var& ioObjects,
                      const QAXListValQAXBaseUnknown_var* iBoundary,
                      const QAXFormat* iFormat) override;
  QAXBaseUnknown* Extract(const QAXListValQAXBaseUnknown_var& iObjects,
                          const QAXFormat* iFormat) override;
  QAXListPtrQAXFormat* ListPasteFormats() override;
  QAXListValQAXBaseUnknown_var Paste(QAXListValQAXBaseUnknown_var& iObjects,
                                     QAXListValQAXBaseUnknown_var* iTargets,
                                     const QAXFormat* iFormat) override;
  QAXBaseUnknown* Create(QAXListValQAXBaseUnknown_var& iObjects,
                         QAXListValQAXBaseUnknown_var* iTargets, const QAXFormat* iFormat) override;
  int Update(QAXBaseUnknown_Associations& ioAssociations, const QAXFormat* iFormat,
             QAXListValQAXBaseUnknown_var* ioObjects) override;
  QAXListPtrQAXFormat* ListLinkFormats() override;
  QAXBaseUnknown* Link(QAXListValQAXBaseUnknown_var& iObjects,
                       QAXListValQAXBaseUnknown_var* iTargets, const QAXFormat* iFormat) override;
  QAXListPtrQAXFormat* ListRemoveFormats() override;
  int BoundaryRemove(QAXListValQAXBaseUnknown_var& ioObjects,
                     const QAXListValQAXBaseUnknown_var* iBoundary,
                     const QAXFormat* iFormat) override;
  int Remove(QAXListValQAXBaseUnknown_var& iObjects, const QAXFormat* iFormat) override;

protected:
  ~ObjectCCP_SPEC() override;
  // The feature this extends; null when dead.
  QAXSpecFeature* Feature();
};
