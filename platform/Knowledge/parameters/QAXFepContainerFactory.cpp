/*
 * Registers the feature factory as an extension of "QAXContainer" and ties the parameter and
 * relation interfaces to it. Both dictionary rows carry LiteralsAreOpen as their condition.
 * Container() is inherited unchanged, because the object extended here is itself the container the
 * features go into.
 */
#include "QAXFepContainerFactory.h"

#include "QAXDictionaryMacros.h"
#include "QAXIFepParmFactory.h"
#include "QAXIFepRelationFactory.h"
#include "TIE_QAXIFepParmFactory.h"
#include "TIE_QAXIFepRelationFactory.h"

QAXImplementClass(QAXFepContainerFactory, QAXMetaClass::CodeExtension, QAXFepFeatureFactory,
                  "QAXContainer", "Knowledge");
QAXImplementTIE(QAXIFepParmFactory, QAXFepContainerFactory, 7);
QAXImplementTIE(QAXIFepRelationFactory, QAXFepContainerFactory, 7);
// A container refuses both factories until "Literals.feat" is open in it.
QAXDictionaryRow(QAXFepContainerFactory, QAXIFepParmFactory, TIE,
                 &QAXFepFeatureFactory::LiteralsAreOpen);
QAXDictionaryRow(QAXFepContainerFactory, QAXIFepRelationFactory, TIE,
                 &QAXFepFeatureFactory::LiteralsAreOpen);

QAXFepContainerFactory::~QAXFepContainerFactory() = default;
