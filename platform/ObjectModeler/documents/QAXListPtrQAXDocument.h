// A list of documents; it counts no references (documents belong to the session).
#pragma once

#include "QAXListPtr.h"

class QAXDocument;

QAXDeclareListPtr(QAXDocument);
