// The design-table helper uses only platform interfaces; its source is built into this program.
#include "../../../../QAXKelvory/QAXPevContainer/src/families/QAXPartFamilyDesignTableHelper.cpp"
