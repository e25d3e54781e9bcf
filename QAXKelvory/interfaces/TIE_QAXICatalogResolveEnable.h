// TIE adapter of QAXICatalogResolveEnable.
#pragma once

#include "QAXICatalogResolveEnable.h"
#include "QAXTie.h"

QAXBeginTIE(QAXICatalogResolveEnable) QAXEndTIE
