// Error types the engine and the game throw. Messages say what went wrong and,
// where it helps, how to fix it.
#pragma once
#include <stdexcept>
#include <string>

namespace Engine {

// A reference that must be set was not (or points at a destroyed object).
class NullReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An argument outside its valid range; carries the parameter name and value.
class ArgumentOutOfRangeError : public std::out_of_range {
public:
    ArgumentOutOfRangeError(std::string paramName, std::string actualValue, std::string message)
        : std::out_of_range(message + " (Parameter '" + paramName + "', actual value " + actualValue + ")"),
          ParamName(std::move(paramName)), ActualValue(std::move(actualValue)), Message(std::move(message)) {}
    std::string ParamName;
    std::string ActualValue;
    std::string Message;
};

// An asset path that no asset or template was registered under.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine
