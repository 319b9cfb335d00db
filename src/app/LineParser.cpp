/*
 * Pulls one line at a time straight from the stream's buffer, with a cap on its length, and cuts a
 * line into words. An unreadable stream, an overlong line and an unclosed quote come back as
 * results for the caller to handle.
 */
#include "app/LineParser.h"

namespace varno {

LineRead readScriptLine(std::istream& in, std::string& line) {
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    if (!buffer || !in.good()) return in.bad() ? LineRead::Failed : LineRead::End;
    try {
        for (;;) {
            const int c = buffer->sbumpc();
            if (c == std::char_traits<char>::eof()) {
                // sbumpc leaves the stream's state alone, so the end is marked by hand; the next
                // call then fails good() and returns End.
                in.setstate(std::ios::eofbit);
                return line.empty() ? LineRead::End : LineRead::Line;
            }
            if (c == '\n') return LineRead::Line;
            if (line.size() == kMaxScriptLine) return LineRead::TooLong;
            line += static_cast<char>(c);
        }
    } catch (const std::ios_base::failure&) {
        return LineRead::Failed;
    }
}

bool parseLine(std::string_view line, ParsedLine& out, std::string& error) {
    out = ParsedLine{};
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    if (i == line.size() || line[i] == '#') {
        out.skip = true;
        return true;
    }
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        if (i == line.size()) break;
        std::string word;
        bool quoted = false;
        while (i < line.size() && (quoted || (line[i] != ' ' && line[i] != '\t'))) {
            if (line[i] == '"') {
                quoted = !quoted;
            } else {
                // Quotes only toggle the mode and are dropped: a"b c"d is the one word ab cd, and
                // "" gives an empty word.
                word += line[i];
            }
            ++i;
        }
        if (quoted) {
            error = "unterminated quote";
            return false;
        }
        out.words.push_back(std::move(word));
    }
    return true;
}

}  // namespace varno
