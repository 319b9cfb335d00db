#pragma once
// Splits a console line into words: separated by spaces, a word in double quotes may hold spaces.
#include <string>
#include <string_view>
#include <vector>

namespace varno {

struct ParsedLine {
    std::vector<std::string> words;
    bool skip = false;  // blank or a comment
};

// False + reason for an unterminated quote.
bool parseLine(std::string_view line, ParsedLine& out, std::string& error);

}  // namespace varno
