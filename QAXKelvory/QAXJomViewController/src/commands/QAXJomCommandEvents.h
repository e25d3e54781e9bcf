// Model events that the run commands publish after changing the catalog.
#pragma once

class QAXBaseUnknown;

// A deletion event dispatched through the object's model events; nothing when it has none.
void QAXJomDispatchDelete(QAXBaseUnknown* iObject);
