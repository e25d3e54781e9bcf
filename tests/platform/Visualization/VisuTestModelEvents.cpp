/*
 * Registers the test extension for the late type "VisuTestEvented" and ties it to QAXIModelEvents,
 * so that QueryInterface finds it.
 */
#include "VisuTestModelEvents.h"

#include "QAXDictionaryMacros.h"
#include "TIE_QAXIModelEvents.h"

QAXImplementClass(VisuTestModelEvents, QAXMetaClass::DataExtension, QAXExtIModelEvents,
                  "VisuTestEvented", "VisualizationTests");
QAXImplementTIE(QAXIModelEvents, VisuTestModelEvents, 7);
QAXDictionaryRow(VisuTestModelEvents, QAXIModelEvents, TIE, nullptr);
