/*
 * Defines the workshop factory's exported identifier and names QAXIGenericFactory, the base class
 * in the header, to the interface macro.
 */
#include "QAXICATALOGWorkshopWorkshopFactory.h"

#include "QAXKelvoryRegistration.h"

// {7B07754C-545D-11D2-85E4-006094B997D2}
const IID IID_QAXICATALOGWorkshopWorkshopFactory = {
    0x7B07754C, 0x545D, 0x11D2, {0x85, 0xE4, 0x00, 0x60, 0x94, 0xB9, 0x97, 0xD2}};

QAXKelvoryInterface(QAXICATALOGWorkshopWorkshopFactory, QAXIGenericFactory);
