// A list of document identifiers; it counts no references (whoever fills it says who releases).
#pragma once

#include "QAXListPtr.h"

class QAXIDocId;

QAXDeclareListPtr(QAXIDocId);
