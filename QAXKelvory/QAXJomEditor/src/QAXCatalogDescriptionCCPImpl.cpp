/*
 * Finishes the copy of a single description after a chapter paste. Update runs the base copy
 * first, then goes back from this copy to its source, takes the source's reference, and looks up
 * that reference's copy to plug this description onto. Other formats end with the base's result.
 */
#include "QAXCatalogDescriptionCCPImpl.h"

#include "QAXFormat.h"
#include "QAXISpecObject.h"
#include "QAXSpecObjServices.h"
#include "QAXUnicodeString.h"

QAXKelvoryClass(QAXCatalogDescriptionCCPImpl, 2, ObjectCCP_SPEC, "QAXCatalogDescription");
QAXImplementBOA(QAXICutAndPastable, QAXCatalogDescriptionCCPImpl);

namespace {

QAXISpecObject* FeatureOf(QAXBaseUnknown* iObject) {
  void* found = nullptr;
  if (!iObject || FAILED(iObject->QueryInterface(IID_QAXISpecObject, &found)))
    return nullptr;
  return static_cast<QAXISpecObject*>(found);
}

template <class I> void ReleaseOf(I* iObject) {
  if (iObject)
    iObject->Release();
}

} // namespace

int QAXCatalogDescriptionCCPImpl::Update(QAXBaseUnknown_Associations& ioAssociations,
                                         const QAXFormat* iFormat,
                                         QAXListValQAXBaseUnknown_var* ioObjects) {
  if (!iFormat)
    return 0;
  const int updated = ObjectCCP_SPEC::Update(ioAssociations, iFormat, ioObjects);
  if (QAXUnicodeString(iFormat->GetName()) != QAXUnicodeString("QAXCtlgChapterFormat"))
    return updated;
  QAXISpecObject* description = FeatureOf(this);
  if (!description)
    return updated;
  QAXISpecObject* reference = description->GetStartUp();
  QAXISpecObject* root = description->GetRootStartUp();
  // A description whose reference is itself the root start-up has no intermediate feature to
  // follow and stays as the base left it.
  if (reference && root && reference != root) {
    // If D1, instantiated from R1, was copied as D2, and R1 as R2, this goes from D2 back to D1,
    // on to R1 and forward to R2. Any missing link leaves copy null, and nothing is plugged.
    QAXISpecObject* source = FeatureOf(ioAssociations.WasAssociatedTo(description->GetImpl()));
    QAXISpecObject* sourceReference = source ? source->GetStartUp() : nullptr;
    QAXISpecObject* copy = FeatureOf(
        sourceReference ? ioAssociations.IsAssociatedTo(sourceReference->GetImpl()) : nullptr);
    if (copy)
      QAXSpecObjServices::PlugInstanceToReference(description, copy, 0);
    ReleaseOf(copy);
    ReleaseOf(sourceReference);
    ReleaseOf(source);
  }
  ReleaseOf(root);
  ReleaseOf(reference);
  description->Release();
  return updated;
}
