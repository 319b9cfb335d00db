#pragma once
// Reads console lines and splits them into words: separated by spaces, a word in double quotes
// may hold spaces.
#include <istream>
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

// A script line is at most this long (without its end of line): an endless line is an error,
// not a never-ending read.
constexpr std::size_t kMaxScriptLine = 1024 * 1024;

enum class LineRead { Line, End, TooLong, Failed };

// The next line of `in` without its '\n' (the last line may lack one). TooLong once a line
// passes kMaxScriptLine, without reading the rest of it; Failed when the stream cannot be read.
LineRead readScriptLine(std::istream& in, std::string& line);

}  // namespace varno
