/*
 * Defines the keyword navigation IID, so keyword children are told apart from description
 * children.
 */
#include "QAXINavigateKeyword.h"

#include "QAXKelvoryRegistration.h"

// {8E984FBA-4279-0000-0280-030B49000000}
const IID IID_QAXINavigateKeyword = {
    0x8E984FBA, 0x4279, 0x0000, {0x02, 0x80, 0x03, 0x0B, 0x49, 0x00, 0x00, 0x00}};

QAXKelvoryInterface(QAXINavigateKeyword, QAXINavigateObject);
