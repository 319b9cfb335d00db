/*
 * Turns checkpoints into text lines and back, and explains how two lists of them differ. A table
 * of Field entries drives the counters in all three jobs: formatCheckpoint writes through it,
 * parseCheckpoint reads through it, and partsThatDiffer compares the written forms. Each line also
 * carries the combined hash, which parsing recomputes from the three part digests before it
 * accepts the line. describeDrift then walks the stored and the new list side by side.
 */
#include "golden/GoldenTable.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace varno::test {
namespace {

std::string hex(std::uint64_t v) {
    // Sixteen digits and the terminator; zero padding keeps the width fixed, so 1 becomes
    // 0000000000000001.
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, v);
    return text;
}

// Forms that read back as the same value, bit for bit.
std::string figure(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}
std::string figure(float v) {
    char text[32];
    // Nine significant digits are enough to tell any two floats apart, as 17 are for doubles: 0.1f
    // is written as 0.100000001.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
    return text;
}

// One counter as it is written and read, and how it is shown in a drift.
struct Field {
    const char* key;
    // Also used to compare figures in a drift, so two values count as changed exactly when their
    // text differs.
    std::function<std::string(const Counters&)> write;
    std::function<void(Counters&, const std::string&)> read;
};

template <class T>
Field intField(const char* key, T Counters::*member) {
    // The lambdas capture the member pointer by value, so a Field stays valid after this function
    // returns.
    return {key, [member](const Counters& c) { return std::to_string(c.*member); },
            [member](Counters& c, const std::string& v) {
                c.*member = static_cast<T>(std::strtol(v.c_str(), nullptr, 10));
            }};
}
Field tallyField(const char* key, int Autopilot::Tally::*member) {
    return {key, [member](const Counters& c) { return std::to_string(c.tally.*member); },
            [member](Counters& c, const std::string& v) {
                c.tally.*member = static_cast<int>(std::strtol(v.c_str(), nullptr, 10));
            }};
}
template <class T>
Field floatField(const char* key, T Counters::*member) {
    return {key, [member](const Counters& c) { return figure(c.*member); },
            [member](Counters& c, const std::string& v) {
                // Parsed as a double, then narrowed to the member's own type.
                c.*member = static_cast<T>(std::strtod(v.c_str(), nullptr));
            }};
}

const std::vector<Field>& fields() {
    // Built once, on the first call. The order here is the order of the words on a written line
    // and of the counters in a drift report; reading goes by key and does not depend on it.
    static const std::vector<Field> all = {
        intField("scene", &Counters::scene),
        intField("frames", &Counters::frames),
        floatField("time", &Counters::time),
        floatField("distance", &Counters::distance),
        intField("coins", &Counters::coins),
        intField("kills", &Counters::kills),
        tallyField("drives", &Autopilot::Tally::drives),
        tallyField("continues", &Autopilot::Tally::continues),
        tallyField("results", &Autopilot::Tally::results),
        tallyField("menus", &Autopilot::Tally::menus),
        tallyField("lanes", &Autopilot::Tally::laneChanges),
    };
    return all;
}

bool readHex(const std::map<std::string, std::string>& words, const char* key, std::uint64_t& out,
             std::string& error) {
    const auto it = words.find(key);
    char* end = nullptr;
    if (it != words.end()) out = std::strtoull(it->second.c_str(), &end, 16);
    // The order of these tests matters: `end` is still null when the word is missing, so it may be
    // read only after that case is ruled out. An empty value needs its own test, since parsing it
    // stops at the terminator and would pass as 0.
    if (it == words.end() || it->second.empty() || *end != '\0') {
        error = std::string("no hexadecimal `") + key + "`";
        return false;
    }
    return true;
}

std::string partsThatDiffer(const GameState& stored, const GameState& run) {
    std::string parts;
    const auto add = [&parts](const std::string& part) {
        // The separator goes before each part but the first, giving for example "Profile,
        // positions".
        parts += (parts.empty() ? "" : ", ") + part;
    };
    if (stored.profile != run.profile) add("Profile");
    if (stored.positions != run.positions) add("positions");
    if (stored.counters != run.counters) {
        std::string changed;
        for (const Field& f : fields()) {
            const std::string was = f.write(stored.figures), now = f.write(run.figures);
            if (was != now) changed += " " + std::string(f.key) + " " + was + " -> " + now;
        }
        // The fallback text covers digests that differ although every figure prints the same.
        add("counters (stored -> now:" + (changed.empty() ? " beyond the figures" : changed) + ")");
    }
    return parts;
}

}  // namespace

std::string formatCheckpoint(const Checkpoint& c) {
    const GameState& s = c.state;
    std::string line = "frame=" + std::to_string(c.frame) + " hash=" + hex(s.hash()) +
                       " profile=" + hex(s.profile) + " positions=" + hex(s.positions) +
                       " counters=" + hex(s.counters);
    for (const Field& f : fields())
        line += " " + std::string(f.key) + "=" + f.write(s.figures);
    return line;
}

// `out` is assigned only at the very end, so a refused line leaves the caller's checkpoint as it
// was. Words may come in any order, unknown keys are ignored, and the last of a repeated key wins.
bool parseCheckpoint(const std::string& line, Checkpoint& out, std::string& error) {
    std::map<std::string, std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) {
        const auto eq = word.find('=');
        if (eq == std::string::npos) {
            error = "`" + word + "` is not key=value";
            return false;
        }
        words[word.substr(0, eq)] = word.substr(eq + 1);
    }
    std::uint64_t frame = 0, hash = 0;
    Checkpoint c;
    if (!readHex(words, "hash", hash, error) ||
        !readHex(words, "profile", c.state.profile, error) ||
        !readHex(words, "positions", c.state.positions, error) ||
        !readHex(words, "counters", c.state.counters, error))
        return false;
    const auto f = words.find("frame");
    char* end = nullptr;
    if (f != words.end()) frame = std::strtoull(f->second.c_str(), &end, 10);
    if (f == words.end() || f->second.empty() || *end != '\0') {
        error = "no frame number";
        return false;
    }
    c.frame = static_cast<long>(frame);
    // Catches a digest changed without the others. The hash covers the three digests, not the
    // plain figures beside them.
    if (hash != c.state.hash()) {
        error = "the hash is not the one its parts give (edited by hand?)";
        return false;
    }
    for (const Field& field : fields()) {
        const auto it = words.find(field.key);
        // A figure missing from the line is no error; it keeps the default from Counters.
        if (it != words.end()) field.read(c.state.figures, it->second);
    }
    out = c;
    return true;
}

// Stops at the first bad line. The checkpoints read before it stay in the table, so a caller has
// to look at `error` as well as `found`.
GoldenTable readGoldenTable(const std::string& path) {
    GoldenTable table;
    std::ifstream in(path);
    if (!in) {
        table.error = "cannot read " + path;
        return table;
    }
    table.found = true;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before the skip, so that headers and blank lines are included and the number
        // matches the file.
        ++number;
        if (line.empty() || line[0] == '#') continue;
        Checkpoint c;
        std::string error;
        if (!parseCheckpoint(line, c, error)) {
            table.error = path + ":" + std::to_string(number) + ": " + error;
            return table;
        }
        table.checkpoints.push_back(c);
    }
    return table;
}

bool writeGoldenTable(const std::string& path, const std::vector<std::string>& header,
                      const std::vector<Checkpoint>& checkpoints) {
    std::ofstream out(path, std::ios::trunc);
    for (const std::string& line : header)
        out << "# " << line << "\n";
    for (const Checkpoint& c : checkpoints)
        out << formatCheckpoint(c) << "\n";
    // Flushing first brings buffered write errors into the stream's state; a file that could not
    // be opened also ends up as false here.
    return static_cast<bool>(out.flush());
}

// Checkpoints are matched by frame: a scene load that came at another frame, or a run that
// ended early, leaves a checkpoint on one side only.
std::string describeDrift(const std::vector<Checkpoint>& stored,
                          const std::vector<Checkpoint>& run) {
    // A merge of two lists, both of which must be in ascending frame order. `frames` counts
    // distinct frames over both sides: stored 500, 1000, 1500 against run 500, 999, 1500 gives
    // four frames, of which 999 and 1000 differ.
    std::size_t i = 0, j = 0, frames = 0, differing = 0;
    std::string first;
    const auto drift = [&](long frame, const std::string& what) {
        ++differing;
        // Later drifts are only counted; the text is kept for the earliest frame.
        if (first.empty()) first = "frame " + std::to_string(frame) + ": " + what;
    };
    while (i < stored.size() || j < run.size()) {
        ++frames;
        // The end-of-list tests come first in both conditions, so neither list is indexed past its
        // end.
        if (j == run.size() || (i < stored.size() && stored[i].frame < run[j].frame)) {
            drift(stored[i++].frame, "a checkpoint is stored there, the run took none");
        } else if (i == stored.size() || run[j].frame < stored[i].frame) {
            drift(run[j++].frame, "the run took a checkpoint there, none is stored");
        } else {
            if (stored[i].state.hash() != run[j].state.hash())
                drift(run[j].frame, partsThatDiffer(stored[i].state, run[j].state));
            ++i;
            ++j;
        }
    }
    if (first.empty()) return "";
    return "first drift at " + first + "; " + std::to_string(differing) + " of " +
           std::to_string(frames) + " checkpoints differ";
}

}  // namespace varno::test
