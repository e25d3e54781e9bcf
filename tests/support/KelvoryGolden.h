// Golden files: a text compared with a file under tests/data/golden. With KELVORY_UPDATE_GOLDEN
// set, the file is written instead (then review the change before committing it).
#pragma once

#include <string>

namespace kelvory::test {

// A test failure showing both texts when they differ, or when the file is missing.
void ExpectGolden(const std::string& iText, const std::string& iGoldenFile);

} // namespace kelvory::test
