// Making features and instances (platform internal). An instance reads every attribute it does
// not valuate from its reference; the reference's components are instantiated into it, and
// components added to the reference later are propagated to every instance at once, recursively.
#pragma once

#include <string_view>
#include <vector>

#include "QAXSysTypes.h"
#include "QAXUnicodeString.h"

class QAXSpecContainer;
class QAXSpecFeature;

namespace qax::spec {

// A new member of the container made from the start-up (created now, no notification). The
// container holds its reference.
QAXSpecFeature* NewFeature(QAXSpecContainer* iContainer, QAXSpecFeature* iStartUp,
                           const QAXUnicodeString& iName);
QAXSpecFeature* NewFeature(QAXSpecContainer* iContainer, QAXSpecFeature* iStartUp,
                           std::u16string_view iName);
// A new instance of iReference (a catalog start-up gives a plain feature of it) in iContainer,
// with one reference for the caller. An empty name gives "<reference name>.<k>". iNotify sends
// the creation notification.
QAXSpecFeature* Instantiate(QAXSpecFeature* iReference, const QAXUnicodeString& iName,
                            QAXSpecContainer* iContainer, bool iNotify);
// iComponent was appended to iOwner's list iAttr: every instance of iOwner gets an instance of it
// at the end of its own list, and so on down.
void PropagateAppend(QAXSpecFeature* iOwner, int iAttr, QAXSpecFeature* iComponent);
// iComponent was set in iOwner's single attribute iAttr: every instance without a local value
// of its own gets an instance of it, and so on down.
void PropagateSingle(QAXSpecFeature* iOwner, int iAttr, QAXSpecFeature* iComponent);
// Every instance, depth first, each followed by its own.
void ListAllInstances(QAXSpecFeature* iFeature, std::vector<QAXSpecFeature*>& oInstances);
// The instance reads from iReference from now on; its components are re-referenced to the
// components of iReference of the same cut name; iPlug instantiates those it lacks.
HRESULT ChangeReference(QAXSpecFeature* iInstance, QAXSpecFeature* iReference, bool iPlug);
// The name without its trailing "." and number ("Size.1.2" -> "Size").
QAXUnicodeString CutName(const QAXUnicodeString& iName);

} // namespace qax::spec
