// Identifier and metaclass of the cut-and-paste interface, declared to the dictionary.
#include "QAXDictionaryMacros.h"
#include "QAXICutAndPastable.h"

// {CDE871FD-5405-50E9-80F6-71D6AF76EDF8}
const IID IID_QAXICutAndPastable = {
    0xCDE871FD, 0x5405, 0x50E9, {0x80, 0xF6, 0x71, 0xD6, 0xAF, 0x76, 0xED, 0xF8}};
QAXImplementInterface(QAXICutAndPastable, QAXBaseUnknown, "SpecsModeler");
QAXICutAndPastable::~QAXICutAndPastable() = default;
QAXDeclaredInterfaceRow(QAXICutAndPastable);
