#pragma once
// A parameterised case is named after its description's letters and digits, the only characters
// GoogleTest takes in a name.
#include <cctype>
#include <string>

namespace varno::test {

struct CaseName {
    template <class Info>
    std::string operator()(const Info& info) const {
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    }
};

}  // namespace varno::test
