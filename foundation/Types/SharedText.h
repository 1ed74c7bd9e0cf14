// Text whose copies share one block: a value handed along a chain of calls by
// value (an arena's entry from the storage to the view that builds it) is
// copied without copying, or allocating, its characters. Changing a copy
// gives that copy text of its own; the others keep theirs.
#pragma once
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace Core {

class SharedText {
public:
    SharedText() = default;
    SharedText(std::string text)
        : _text(text.empty() ? nullptr : std::make_shared<const std::string>(std::move(text))) {}
    SharedText(const char* text) : SharedText(std::string(text)) {}

    const std::string& str() const { return _text ? *_text : Empty(); }
    operator const std::string&() const { return str(); }
    const char* c_str() const { return str().c_str(); }
    size_t size() const { return str().size(); }
    bool empty() const { return str().empty(); }

    SharedText& operator+=(std::string_view more) {
        std::string text = str();
        text += more;
        return *this = SharedText(std::move(text));
    }

    friend bool operator==(const SharedText& a, const SharedText& b) { return a.str() == b.str(); }
    friend bool operator==(const SharedText& a, const std::string& b) { return a.str() == b; }
    friend bool operator==(const SharedText& a, const char* b) { return a.str() == b; }
    friend std::ostream& operator<<(std::ostream& out, const SharedText& t) { return out << t.str(); }

private:
    static const std::string& Empty() {
        static const std::string empty;
        return empty;
    }
    std::shared_ptr<const std::string> _text;
};

}  // namespace Core
