#include "app/LineParser.h"

namespace varno {

bool parseLine(std::string_view line, ParsedLine& out, std::string& error) {
    out = ParsedLine{};
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i == line.size() || line[i] == '#') {
        out.skip = true;
        return true;
    }
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i == line.size()) break;
        std::string word;
        bool quoted = false;
        while (i < line.size() && (quoted || (line[i] != ' ' && line[i] != '\t'))) {
            if (line[i] == '"') {
                quoted = !quoted;
            } else {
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
