/*
 * Registers the in-place site for "catalogContainer" and leaves all behaviour to the base class
 * QAXExtInPlaceSite.
 */
#include "QAXJomContainerInPlaceSite.h"

#include "TIE_QAXInPlaceSite.h"

QAXKelvoryClass(QAXJomContainerInPlaceSite, 2, QAXExtInPlaceSite, "catalogContainer");
QAXImplementTIE(QAXInPlaceSite, QAXJomContainerInPlaceSite, 7);

QAXJomContainerInPlaceSite::QAXJomContainerInPlaceSite() = default;

QAXJomContainerInPlaceSite::~QAXJomContainerInPlaceSite() = default;
