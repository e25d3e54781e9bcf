/*
 * Defines the preview switch shared by the whole process, initially on.
 */
#include "QAXActivePreview.h"

int ActivePreview = 1;
