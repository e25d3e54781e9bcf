// The feature modeler's cut, copy and paste for a container: the base of a container's
// QAXICutAndPastable extension (exposed through a TIE adapter). Its component is the container.
//   - extract and paste formats: every native format bound; link and remove formats: none;
//   - BoundaryExtract appends each object of iBoundary that is a feature of this container (once,
//     in order) and answers how many;
//   - Extract answers the clipboard object (a QAXSpecSnapshot) with one reference;
//   - Paste copies what each object carries (a snapshot, or a live feature) into the container of
//     the first target (this container without targets) and answers the top copies; the paste's
//     associations are kept for the paste command (LastAssociations);
//   - Update answers 1 when every association holds a live original and a live copy;
//   - Remove removes each object (refusals are skipped) and answers how many went.
#pragma once

#include "QAXBaseUnknown.h"
#include "QAXBaseUnknown_Associations.h"
#include "QAXClassMacros.h"
#include "QAXListPtrQAXFormat.h"
#include "QAXListValQAXBaseUnknown_var.h"

class QAXFormat;
class QAXSpecContainer;

class ImplementationCCP_SPEC : public QAXBaseUnknown {
  QAXDeclareClass;

public:
  ImplementationCCP_SPEC() = default;

  virtual QAXListPtrQAXFormat* ListExtractFormats();
  virtual int BoundaryExtract(QAXListValQAXBaseUnknown_var& ioObjects,
                              const QAXListValQAXBaseUnknown_var* iBoundary,
                              const QAXFormat* iFormat);
  virtual QAXBaseUnknown* Extract(const QAXListValQAXBaseUnknown_var& iObjects,
                                  const QAXFormat* iFormat);
  virtual QAXListPtrQAXFormat* ListPasteFormats();
  virtual QAXListValQAXBaseUnknown_var Paste(QAXListValQAXBaseUnknown_var& iObjects,
                                             QAXListValQAXBaseUnknown_var* iTargets,
                                             const QAXFormat* iFormat);
  virtual QAXBaseUnknown* Create(QAXListValQAXBaseUnknown_var& iObjects,
                                 QAXListValQAXBaseUnknown_var* iTargets, const QAXFormat* iFormat);
  virtual int Update(QAXBaseUnknown_Associations& ioAssociations, const QAXFormat* iFormat,
                     QAXListValQAXBaseUnknown_var* ioObjects);
  virtual QAXListPtrQAXFormat* ListLinkFormats();
  virtual QAXBaseUnknown* Link(QAXListValQAXBaseUnknown_var& iObjects,
                               QAXListValQAXBaseUnknown_var* iTargets, const QAXFormat* iFormat);
  virtual QAXListPtrQAXFormat* ListRemoveFormats();
  virtual int BoundaryRemove(QAXListValQAXBaseUnknown_var& ioObjects,
                             const QAXListValQAXBaseUnknown_var* iBoundary,
                             const QAXFormat* iFormat);
  virtual int Remove(QAXListValQAXBaseUnknown_var& iObjects, const QAXFormat* iFormat);

  // The associations of the last paste made by the feature modeler (process-wide).
  static QAXBaseUnknown_Associations& LastAssociations();

protected:
  ~ImplementationCCP_SPEC() override;
  // The container this extends; null when dead or not a feature container.
  QAXSpecContainer* Container();
};

namespace qax::spec {
// Shared by the container and feature implementations.
QAXListPtrQAXFormat* NativeFormats();
QAXBaseUnknown* ExtractFeatures(const QAXListValQAXBaseUnknown_var& iObjects);
QAXListValQAXBaseUnknown_var PasteObjects(QAXListValQAXBaseUnknown_var& iObjects,
                                          QAXListValQAXBaseUnknown_var* iTargets,
                                          QAXSpecContainer* iDefault);
int UpdateAssociations(const QAXBaseUnknown_Associations& iAssociations);
int RemoveObjects(QAXListValQAXBaseUnknown_var& iObjects);
} // namespace qax::spec
