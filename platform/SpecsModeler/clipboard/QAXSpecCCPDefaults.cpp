/*
 * Attaches the two clipboard implementations to their late types and declares in the dictionary
 * how each one answers QAXICutAndPastable. The classes add no behaviour of their own; the
 * operations come from their bases.
 */
#include "QAXSpecCCPDefaults.h"

#include "QAXDictionaryMacros.h"
#include "TIE_QAXICutAndPastable.h"

QAXImplementClass(QAXSpecContainerCCP, QAXMetaClass::DataExtension, ImplementationCCP_SPEC,
                  "QAXContainer", "SpecsModeler");
QAXImplementClass(QAXSpecFeatureCCP, QAXMetaClass::BOAExtension, ObjectCCP_SPEC, "QAXFeature",
                  "SpecsModeler");
QAXImplementTIE(QAXICutAndPastable, QAXSpecContainerCCP, 7);
QAXImplementBOA(QAXICutAndPastable, QAXSpecFeatureCCP);
QAXDictionaryRow(QAXSpecContainerCCP, QAXICutAndPastable, TIE, nullptr);
QAXDictionaryRow(QAXSpecFeatureCCP, QAXICutAndPastable, BOA, nullptr);

QAXSpecContainerCCP::~QAXSpecContainerCCP() = default;
QAXSpecFeatureCCP::~QAXSpecFeatureCCP() = default;
