// TIE adapter of QAXICATALOGWorkshopWorkshopFactory: the operations of QAXIGenericFactory.
#pragma once

#include "QAXICATALOGWorkshopWorkshopFactory.h"
#include "QAXTie.h"

QAXBeginTIE(QAXICATALOGWorkshopWorkshopFactory)
    QAXTie1(unsigned char, CanCreate, const QAXUnicodeString&)
        QAXTie1(QAXBaseUnknown*, CreateObject, const QAXUnicodeString&) QAXEndTIE
