// Random identifiers (version 4 UUIDs) in their standard text form,
// "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", lower-case hex.
#pragma once
#include <string>

namespace ORBA::Core::Utility {

class Guid {
public:
    static std::string NewGuid();
};

}  // namespace ORBA::Core::Utility
