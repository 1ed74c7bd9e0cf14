// Shared by the fuzz targets: a failed expectation aborts with a message, so
// libFuzzer (and the corpus replay) report it as a crash with its input.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>

namespace Fuzz {

inline void Check(bool ok, const std::string& what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::abort();
}

inline bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace Fuzz
