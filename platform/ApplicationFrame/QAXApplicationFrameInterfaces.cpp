// Identifiers and metaclasses of the frame's interfaces.
#include "QAXDictionaryMacros.h"
#include "QAXIDocumentEdit.h"

// {040933B8-4FFF-54B8-BC10-54EFF51DC6AD}
const IID IID_QAXIDocumentEdit = {
    0x040933B8, 0x4FFF, 0x54B8, {0xBC, 0x10, 0x54, 0xEF, 0xF5, 0x1D, 0xC6, 0xAD}};
QAXImplementInterface(QAXIDocumentEdit, QAXBaseUnknown, "ApplicationFrame");
QAXIDocumentEdit::~QAXIDocumentEdit() = default;
QAXDeclaredInterfaceRow(QAXIDocumentEdit);
