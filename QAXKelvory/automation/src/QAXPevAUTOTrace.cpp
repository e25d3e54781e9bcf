/*
 * Defines the one trace object that the extern declaration lets others share.
 */
#include "QAXPevAUTOTrace.h"

QAXTrace QAXQAXPevAUTOTrace("PevAUTOTrace", "Traces for module QAXPevAUTO", 0, "STDERR", 1024);
