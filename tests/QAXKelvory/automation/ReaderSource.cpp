// The description-file reader has no exported name: its sources are built into this program.
#include "../../../QAXKelvory/automation/src/QAXPevDescriptionLines.cpp"
#include "../../../QAXKelvory/automation/src/QAXPevDescriptionReader.cpp"
#include "../../../QAXKelvory/automation/src/QAXPevDescriptionValues.cpp"
