#include "kivowin/engine/HistoryFile.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string_view>

#include "keyformat/FileError.h"
#include "keyformat/KeyWriter.h"
#include "keyformat/Text.h"
#include "keyformat/TextFile.h"
#include "kivowin/engine/Util.h"
#include "platform/Files.h"
#include "platform/Translate.h"

namespace HistoryFile {

const char* const kInvalidNumber = KIVO_TRANSLATE_NOOP("HistoryFile", "Invalid numeric input");

namespace {

constexpr long long kMaxHistoryBytes = 16LL * 1024 * 1024;

// The number after the mark: spaces skipped, then one whole decimal token.
bool NumberOf(const std::string& line, long long& number) {
    // Position 0 holds the mark, so the search begins at 1. "+ 12 x" gives the token "12" and the
    // rest is ignored; a lone "+" has no token and fails.
    std::size_t start = line.find_first_not_of(" \t", 1);
    if (start == std::string::npos) return false;
    std::size_t end = line.find_first_of(" \t", start);
    std::string token =
        line.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
    // reject a good number.
    errno = 0;
    char* stop = nullptr;
    number = std::strtoll(token.c_str(), &stop, 10);
    return stop != token.c_str() && *stop == '\0' && errno != ERANGE && number >= INT_MIN &&
           number <= INT_MAX;
}

// The measure line's answer: the token after its number, if any. False when it cannot be read.
bool ReadAnswer(const std::string& line, std::optional<MeasureAnswer::Answer>& answer) {
    std::size_t start = line.find_first_not_of(" \t", 1);
    start = line.find_first_of(" \t", start);  // past the number
    if (start != std::string::npos) start = line.find_first_not_of(" \t", start);
    if (start == std::string::npos) {
        answer.reset();
        return true;
    }
    const std::size_t end = line.find_first_of(" \t", start);
    const MeasureAnswer::Reading reading =
        MeasureAnswer::Read(std::string_view(line).substr(
                                start, end == std::string::npos ? std::string::npos : end - start),
                            false);
    if (!reading.ok()) return false;
    answer = reading.answer;
    return true;
}

}  // namespace

Contents Parse(const std::string& text, int stateCount, int numericCount) {
    Contents contents;
    const std::vector<std::string> lines = keyformat::SplitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty()) continue;
        long long number = 0;
        const bool readable = NumberOf(line, number);
        // A measure line of a character the key has; others are skipped as any other mark.
        const bool measure = readable && line[0] == '=' && number >= 1 && number <= numericCount;
        std::optional<MeasureAnswer::Answer> answer;
        if (!readable || (measure && !ReadAnswer(line, answer))) {
            contents.failed = true;
            contents.error = platform::Translate("HistoryFile", kInvalidNumber);
            contents.errorLine = static_cast<int>(i) + 1;
            break;
        }
        if (measure) {
            contents.lines.push_back(
                {Mark::Measure, static_cast<int>(number) - 1, static_cast<int>(i) + 1, answer});
            continue;
        }
        if (number < 1 || number > stateCount) continue;
        const int state = static_cast<int>(number) - 1;
        const int lineNumber = static_cast<int>(i) + 1;
        switch (line[0]) {
            case ' ':
                contents.lines.push_back({Mark::List, state, lineNumber});
                break;
            case '+':
                contents.lines.push_back({Mark::Present, state, lineNumber});
                break;
            case '-':
                contents.lines.push_back({Mark::Absent, state, lineNumber});
                break;
            default:
                break;
        }
    }
    return contents;
}

Contents Read(const std::string& path, int stateCount, int numericCount) {
    return Parse(keyformat::ReadTextFile(platform::ResolveCase(path), kMaxHistoryBytes), stateCount,
                 numericCount);
}

std::optional<keyformat::FileError> Load(const std::string& path, const Replay& replay,
                                         int numericCount) {
    Contents contents;
    try {
        contents = Read(path, Util::StateCount(), numericCount);
    } catch (const keyformat::FileError& error) {
        return error;
    }
    for (const Line& line : contents.lines) {
        switch (line.mark) {
            case Mark::List:
                replay.addIndic(line.state);
                break;
            case Mark::Present:
                replay.score(line.state, Util::srPresent);
                break;
            case Mark::Absent:
                replay.score(line.state, Util::srAbsent);
                break;
            case Mark::Measure:
                if (line.answer && replay.measure)
                    replay.measure(line.state, *line.answer);
                else if (!line.answer && replay.listMeasure)
                    replay.listMeasure(line.state);
                break;
        }
    }
    if (contents.failed) return keyformat::FileError(path, contents.error);
    return std::nullopt;
}

std::optional<keyformat::FileError> Load(
    const std::string& path, const std::function<void(int state)>& addIndic,
    const std::function<void(int state, Util::TScoreRequest request)>& score) {
    return Load(path, Replay{addIndic, score, nullptr, nullptr}, 0);
}

std::string Format(const Util::Identification& id, const std::vector<int>& states) {
    std::string text;
    for (int state : states) {
        const Util::TScoreCode code = id.ScoreCode(state);
        const char mark = code == Util::scPresent ? '+' : code == Util::scAbsent ? '-' : ' ';
        text += mark;
        text += std::to_string(state + 1) + "\r\n";
    }
    return text;
}

std::string Format(const Util::Identification& id, const std::vector<Entry>& entries,
                   const AnswerOf& answerOf) {
    std::string text;
    for (const Entry& entry : entries) {
        if (!entry.measure) {
            text += Format(id, {entry.index});
            continue;
        }
        text += "=" + std::to_string(entry.index + 1);
        if (const std::optional<MeasureAnswer::Answer> answer = answerOf(entry.index))
            text += " " + MeasureAnswer::Text(*answer);
        text += "\r\n";
    }
    return text;
}

std::string Format(const std::vector<int>& states) {
    return Format(Util::ProgramIdentification(), states);
}

void Write(const std::string& path, const std::string& text) {
    const std::string target = platform::PathForWriting(path);
    // The text goes to a second name first, so a failed write leaves the old file's content in
    // place.
    const std::string temporary = target + ".kivo-new";
    try {
        keyformat::WriteWholeFile(temporary, text);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    if (!platform::ReplaceFile(temporary, target)) {
        // Taken before unlink, which may overwrite errno.
        const int error = errno;
        ::unlink(temporary.c_str());
        throw keyformat::FileError::FromErrno(path, error);
    }
}

}  // namespace HistoryFile
