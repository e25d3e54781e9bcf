// The catalog fixture shared with the export tests, built into this program too.
#include "../../automation/ExportFixture.cpp"
