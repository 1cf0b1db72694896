// Build-time tool: turns texts.tsv into the program's text table. Refuses a table with a missing,
// repeated or malformed row, so a broken edit fails the build instead of showing up on screen.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "draw/text_gen/text_notation.h"
#include "draw/text_table.h"

namespace {

// Bytes that follow a control byte or code 131 (the id of a nested text) inside the text itself.
int FollowingBytes(std::uint8_t byte) { return byte == 131 ? 2 : ControlArgumentBytes(byte); }

// Its result is false in each case, so a caller can report and fail in one statement. Nothing is
// thrown or exited here, which lets main go on to the next row and list several faults in one run.
bool Fail(int lineNumber, const std::string& why) {
    std::cerr << "texts.tsv:" << lineNumber << ": " << why << "\n";
    return false;
}

// Decodes the notation first and then walks the bytes element by element, because a zero is an
// error or a plain argument depending on where it stands. On failure `bytes` may be left partly
// filled; main then stops before generating any code.
bool ParseText(const std::string& source, int lineNumber, std::vector<std::uint8_t>& bytes) {
    if (!TextNotationBytes(source, bytes)) {
        return Fail(lineNumber, "a raw byte outside 32..127 (write it as {n}) or a byte value above 255");
    }
    // Argument bytes of control bytes may be zero; any other zero would end the text early.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == 0) {
            return Fail(lineNumber, "a zero byte would end the text early");
        }
        const std::size_t following = static_cast<std::size_t>(FollowingBytes(bytes[i]));
        // The last argument stands at i + following and must lie inside the text. The bytes 1, 0
        // pass (0 + 1 < 2), while a lone 1 fails (0 + 1 >= 1).
        if (i + following >= bytes.size() && following > 0) {
            return Fail(lineNumber, "control byte or code 131 without its following bytes");
        }
        // Steps over the arguments, so that a zero among them is not taken for the end and their
        // values are not read as control bytes.
        i += following;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: text_table_gen texts.tsv out.cpp\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 1;
    }
    // Indexed by id, so rows may stand in any order in the table.
    std::vector<std::vector<std::uint8_t>> texts(TextCount);
    std::vector<bool> seen(TextCount, false);
    std::string line;
    int lineNumber = 0;
    bool ok = true;
    while (std::getline(in, line)) {
        ++lineNumber;
        // The file is opened in binary mode, so a CRLF line ending leaves its carriage return
        // here; kept, it would become a raw byte below 32 and fail the row.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0) {
            ok = Fail(lineNumber, "expected <id><TAB><text>");
            continue;
        }
        int id = 0;
        for (std::size_t i = 0; i < tab; ++i) {
            // The size test comes before the multiplication, so a long run of digits cannot
            // overflow: id is at most 3,341 here and grows to at most 33,419 before the next digit
            // is refused.
            if (!std::isdigit(static_cast<unsigned char>(line[i])) || id > TextCount) {
                id = -1;
                break;
            }
            id = id * 10 + (line[i] - '0');
        }
        if (id < 0 || id >= TextCount) {
            ok = Fail(lineNumber, "id outside 0..3340");
            continue;
        }
        if (seen[id]) {
            ok = Fail(lineNumber, "id " + std::to_string(id) + " given twice");
            continue;
        }
        // Marked before the text is parsed, so a row with a bad text is reported once and not
        // again as missing.
        seen[id] = true;
        // ParseText stands to the left of && so that it still runs, and reports, after an earlier
        // row has failed.
        ok = ParseText(line.substr(tab + 1), lineNumber, texts[id]) && ok;
    }
    for (int id = 0; id < TextCount; ++id) {
        if (!seen[id]) {
            std::cerr << "texts.tsv: id " << id << " has no row\n";
            ok = false;
        }
    }
    if (!ok) {
        return 1;
    }

    std::ostringstream code;
    code << "// Generated from texts.tsv by text_table_gen; edit the table, not this file.\n"
            "#include \"draw/text_table.h\"\n\n"
            "const std::uint8_t TextTableBytes[] = {";
    std::vector<std::uint32_t> offsets;
    std::uint32_t offset = 0;
    int column = 0;
    for (const auto& text : texts) {
        offsets.push_back(offset);
        // Runs one step past the text to write its terminating zero, which counts in the offset: a
        // 3-byte text at 0 puts the next one at 4, and an empty text still takes one byte.
        for (std::size_t i = 0; i <= text.size(); ++i) {
            const unsigned value = i < text.size() ? text[i] : 0;
            code << (column++ % 24 == 0 ? "\n    " : " ") << value << ",";
            ++offset;
        }
    }
    // One more offset than there are texts: the end of the last text is found from it in the same
    // way as the others.
    offsets.push_back(offset);
    code << "\n};\n\nconst std::uint32_t TextTableOffsets[TextCount + 1] = {";
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        code << (i % 12 == 0 ? "\n    " : " ") << offsets[i] << ",";
    }
    code << "\n};\n";

    // Written beside the target and renamed afterwards, so a write error seen here leaves the
    // previous output untouched. The inner scope closes the stream before the rename.
    const std::string temporary = std::string(argv[2]) + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << code.str();
        if (!out) {
            std::cerr << "cannot write " << temporary << "\n";
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), argv[2]) != 0) {
        std::cerr << "cannot replace " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
