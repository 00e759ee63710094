#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>

#include "keyformat/FileError.h"
#include "keyformat/NumericValue.h"
#include "kivowin/engine/BestMeasures.h"
#include "kivowin/engine/BestStates.h"
#include "kivowin/engine/Derived.h"
#include "kivowin/engine/HistoryFile.h"
#include "kivowin/engine/Manage.h"
#include "kivowin/engine/MeasureAnswer.h"
#include "kivowin/engine/Util.h"
#include "platform/Files.h"
#include "platform/Translate.h"
#include "tools/kivokey/Commands.h"
#include "tools/kivokey/HeadlessWindows.h"
#include "tools/kivokey/Json.h"
#include "tools/kivokey/WinKey.h"

namespace kivokey {

namespace {

struct Operation {
    std::string verb;
    int number = 0;  // from 1; 0 = no selection
    std::string file;
    keyformat::NumericAnswer answer;  // measure
};

constexpr const char* kMeasureFault =
    "measure needs a numeric character (from 1) and a value or a range with \".\" decimals, "
    "such as measure 2 4.5 or measure 2 4-6";
constexpr const char* kUnmeasureFault = "unmeasure needs a numeric character (from 1)";

// A numeric character's number from 1 (at most 1000000); false for anything else.
bool ReadCharacterNumber(std::istream& words, int& number) {
    long long read = 0;
    if (!(words >> read) || read < 1 || read > 1000000) return false;
    number = static_cast<int>(read);
    return true;
}

// "measure C V" or "measure C A-B": the answer, with "." decimals only.
bool ParseMeasure(std::istream& words, Operation& op) {
    std::string value, extra;
    if (!ReadCharacterNumber(words, op.number) || !(words >> value) || (words >> extra) ||
        value.find(',') != std::string::npos)
        return false;
    // Read as KivoWin reads what is typed; whole numbers are checked against the key later.
    const MeasureAnswer::Reading reading = MeasureAnswer::Read(value, false);
    if (!reading.ok()) return false;
    op.answer = reading.answer;
    return true;
}

// What is wrong with a line that names an operation, or "" (it is not one, or it is sound).
std::string OperationFault(const std::string& line) {
    std::istringstream words(line);
    std::string verb, extra;
    long long number = 0;
    {
        std::istringstream first(line);
        std::string word;
        first >> word;
        if (word == "measure") return kMeasureFault;
        if (word == "unmeasure") return kUnmeasureFault;
    }
    if (!(words >> verb) || verb != "tolerance" || !(words >> number) || (words >> extra))
        return "";
    return number < 0 || number > 9 ? "tolerance must be 0 to 9" : "";
}

bool ParseOperation(const std::string& line, Operation& op) {
    std::istringstream words(line);
    std::string extra;
    if (!(words >> op.verb)) return false;
    if (op.verb == "or" || op.verb == "reset") return !(words >> extra);
    if (op.verb == "tolerance") {
        int tolerance = -1;
        if (!(words >> tolerance) || tolerance < 0 || tolerance > 9 || (words >> extra))
            return false;
        op.number = tolerance;
        return true;
    }
    if (op.verb == "unknowns-mismatch") {
        std::string value;
        if (!(words >> value) || (value != "on" && value != "off") || (words >> extra))
            return false;
        op.number = value == "on" ? 1 : 0;
        return true;
    }
    if (op.verb == "measure") return ParseMeasure(words, op);
    if (op.verb == "unmeasure") return ReadCharacterNumber(words, op.number) && !(words >> extra);
    if (op.verb == "history") {
        std::getline(words >> std::ws, op.file);
        while (!op.file.empty() && (op.file.back() == ' ' || op.file.back() == '\r'))
            op.file.pop_back();
        return !op.file.empty();
    }
    static const char* const numbered[] = {"present", "absent", "cycle", "clear", "delete"};
    for (const char* verb : numbered) {
        if (op.verb != verb) continue;
        long long number = -1;
        if (!(words >> number) || number < 0 || number > 1000000 || (words >> extra)) return false;
        op.number = static_cast<int>(number);
        return true;
    }
    return false;
}

// The state a number names: -1 for no selection or a number the key does not have.
int StateOf(int number) {
    return number >= 1 && number <= Util::StateCount() ? number - 1 : -1;
}

// Answers a numeric character, or takes its answer back, as the Measurements window does.
void ApplyMeasure(const Operation& op, std::vector<std::string>& messages) {
    if (op.number > Util::NumericCount()) {
        messages.push_back("the key has no numeric character " + std::to_string(op.number) +
                           (Util::NumericCount() == 0
                                ? std::string()
                                : " (1 to " + std::to_string(Util::NumericCount()) + ")"));
        return;
    }
    const int character = op.number - 1;
    if (op.verb == "unmeasure") {
        Manage::UnmeasureAndRefresh(character);
        return;
    }
    const bool integer =
        Util::Numeric().Character(character).kind == keyformat::NumericKind::Integer;
    if (integer && (op.answer.low != std::floor(op.answer.low) ||
                    op.answer.high != std::floor(op.answer.high))) {
        messages.push_back("numeric character " + std::to_string(op.number) +
                           " is counted in whole numbers");
        return;
    }
    Manage::MeasureAndRefresh(character, op.answer);
}

// Applies one operation as the window's command would; what the program would have said of
// it is added to `messages`.
void Apply(const Operation& op, HeadlessHistory& history, const std::string& scriptFolder,
           std::vector<std::string>& messages) {
    const auto score = [&messages](int state, Util::TScoreRequest request) {
        if (Manage::Score(state, request) == Util::ScoreOutcome::RefusedOrIsOpen)
            messages.emplace_back(Manage::kOrScoredStateMessage);
    };
    const int state = StateOf(op.number);
    const bool numbered = op.verb == "present" || op.verb == "absent" || op.verb == "cycle" ||
                          op.verb == "clear" || op.verb == "delete";
    if (numbered && op.number > Util::StateCount()) {
        messages.push_back("the key has no state " + std::to_string(op.number) + " (1 to " +
                           std::to_string(Util::StateCount()) + ")");
        return;
    }
    if (op.verb == "measure" || op.verb == "unmeasure") {
        ApplyMeasure(op, messages);
        return;
    }
    if (op.verb == "present")
        score(state, Util::srPresent);
    else if (op.verb == "absent")
        score(state, Util::srAbsent);
    else if (op.verb == "cycle")
        score(state, Util::srCycle);
    else if (op.verb == "clear")
        score(state, Util::srClear);
    else if (op.verb == "or")
        Manage::ToggleOr();
    else if (op.verb == "reset")
        Manage::ResetKey();
    else if (op.verb == "tolerance")
        Manage::SetTolerance(op.number);
    else if (op.verb == "unknowns-mismatch")
        Manage::SetUnknownsMismatch(op.number == 1);
    else if (op.verb == "delete")
        history.Delete(state);
    else if (op.verb == "history") {
        const std::string path = op.file[0] == '/' ? op.file : scriptFolder + op.file;
        // A measure line answers its numeric character as the Measurements window does.
        HistoryFile::Replay replay{
            [&history](int s) { history.AddIndic(s); }, score, nullptr,
            [](int character, const MeasureAnswer::Answer& answer) {
                Manage::MeasureAndRefresh(character, {answer.low, answer.high});
            }};
        const std::optional<keyformat::FileError> error =
            HistoryFile::Load(path, replay, Util::NumericCount());
        if (error) messages.emplace_back(error->what());
    }
}

// Apply, with a file error that ends the operation said as the program's error box says it.
std::vector<std::string> Run(const Operation& op, HeadlessHistory& history,
                             const std::string& scriptFolder) {
    std::vector<std::string> messages;
    try {
        Apply(op, history, scriptFolder, messages);
    } catch (const keyformat::FileError& error) {
        messages.emplace_back(error.what());
    }
    return messages;
}

std::vector<int> FromOne(std::vector<int> indexes) {
    for (int& i : indexes) ++i;
    return indexes;
}

// The Best list as [[state, yes, no], ...], states from 1. A data file that cannot be read
// leaves it empty; the request's own message has said so, and the closing lists end the run.
std::string BestList() {
    std::vector<BestStates::Outcome> best;
    try {
        best = BestStates::ListBest();
    } catch (const keyformat::FileError&) {
    }
    std::string out = "[";
    for (const BestStates::Outcome& o : best) {
        out += (out.size() > 1 ? ", [" : "[") + std::to_string(o.state + 1) + ", " +
               std::to_string(o.yes) + ", " + std::to_string(o.no) + "]";
    }
    return out + "]";
}

// The characters of the index for Best as [[button, expected left], ...], buttons from 1 in
// the index file's order; empty for a key without an index, or where the data cannot be read.
std::string BestCharacterList() {
    std::vector<BestStates::CharacterOutcome> best;
    try {
        best = BestStates::ListBestCharacters();
    } catch (const keyformat::FileError&) {
    }
    std::string out = "[";
    for (const BestStates::CharacterOutcome& c : best) {
        char expected[32];
        std::snprintf(expected, sizeof expected, "%.10g", c.expected);
        out +=
            (out.size() > 1 ? ", [" : "[") + std::to_string(c.button + 1) + ", " + expected + "]";
    }
    return out + "]";
}

// The answers as {"C": [low, high], ...}, characters from 1 in key order.
std::string MeasureList() {
    std::string out = "{";
    for (int c : Util::MeasuredCharacters()) {
        const keyformat::NumericAnswer answer = *Util::MeasureOf(c);
        out += (out.size() > 1 ? ", " : "") + JsonString(std::to_string(c + 1)) + ": [" +
               keyformat::FormatNumber(answer.low) + ", " + keyformat::FormatNumber(answer.high) +
               "]";
    }
    return out + "}";
}

// The numeric characters for Best as [[character, expected left, cut], ...], characters from
// 1, ascending by the expected number, equal ones in key order.
std::string BestMeasureList() {
    std::string out = "[";
    for (const BestStates::MeasureOutcome& m : BestStates::ListBestMeasures()) {
        char expected[32];
        std::snprintf(expected, sizeof expected, "%.10g", m.expected);
        out += (out.size() > 1 ? ", [" : "[") + std::to_string(m.character + 1) + ", " + expected +
               ", " + keyformat::FormatNumber(m.cut) + "]";
    }
    return out + "]";
}

std::string StateLine(const std::string& line, const HeadlessHistory& history,
                      const std::vector<std::string>& messages) {
    std::vector<int> matching, mismatches;
    std::string scores = "{";
    for (int t = 0; t < Util::TaxonCount(); ++t) {
        if (Util::Matching(t)) matching.push_back(t + 1);
        mismatches.push_back(Util::MismatchCount(t));
    }
    for (int s = 0; s < Util::StateCount(); ++s) {
        if (Util::ScoreCode(s) == Util::scNone) continue;
        scores += (scores.size() > 1 ? ", " : "") + JsonString(std::to_string(s + 1)) + ": " +
                  std::to_string(Util::ScoreCode(s));
    }
    // A key without numeric characters has no fields for them: its lines stay as they were.
    const bool numeric = Util::NumericCount() > 0;
    JsonObject object;
    object.Text("op", line)
        .Int("match_count", Util::MatchCount())
        .Raw("matching", JsonIntArray(matching))
        .Raw("mismatches", JsonIntArray(mismatches))
        .Bool("or_mode", Util::OrMode())
        .Raw("scores", scores + "}");
    if (numeric) object.Raw("measures", MeasureList());
    object.Raw("history", JsonIntArray(FromOne(history.states())))
        .Raw("messages", JsonStringArray(messages))
        .Raw("best", BestList())
        .Raw("best_characters", BestCharacterList());
    if (numeric) object.Raw("best_measures", BestMeasureList());
    return object.str();
}

// Installs the headless windows for the run and removes them again.
class HeadlessProgram {
public:
    HeadlessProgram() {
        Manage::ResetProgramState();
        Manage::SetFrame(&frame_);
        Manage::RegisterWindowKind(Manage::WindowKind::CharHistory,
                                   [this]() -> Manage::ChildWindow* {
                                       history_ = std::make_unique<HeadlessHistory>();
                                       return history_.get();
                                   });
    }
    ~HeadlessProgram() {
        Manage::CloseKey();
        history_.reset();
        Manage::UnregisterAllWindowKinds();
        Manage::SetFrame(nullptr);
    }
    HeadlessHistory* history() { return history_.get(); }

private:
    HeadlessFrame frame_;
    std::unique_ptr<HeadlessHistory> history_;
};

}  // namespace

int RunIdentify(const std::vector<std::string>& args, Streams io) {
    if (args.empty() || args.size() > 2)
        return io.err << "kivokey identify: "
                      << platform::Translate("kivokey", "KEY [SCRIPT] is needed") << "\n",
               2;
    std::ifstream scriptFile;
    std::string scriptFolder = Absolute(platform::CurrentDirectory() + "/");
    if (args.size() == 2) {
        const std::string script = Absolute(args[1]);
        scriptFile.open(script);
        if (!scriptFile)
            return io.err << "kivokey: " << script << ": "
                          << platform::Translate("kivokey", "cannot be read") << "\n",
                   2;
        scriptFolder = platform::FolderOf(script);
    }
    std::istream& script = args.size() == 2 ? scriptFile : io.in;

    HeadlessProgram program;
    const Manage::KeyOpening opening = Manage::TryOpenKey(Absolute(args[0]));
    if (!Util::KeyOpen()) {
        io.err << "kivokey: "
               << (opening.message.empty()
                       ? platform::Arg(
                             platform::Translate("kivokey", "the key could not be opened: %1"),
                             args[0])
                       : opening.message)
               << "\n";
        return 2;
    }
    if (!Util::NumericProblem().empty()) io.err << "kivokey: " << Util::NumericProblem() << "\n";
    Manage::ShowCharHistory();
    HeadlessHistory& history = *program.history();

    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        Operation op;
        if (!ParseOperation(line, op)) {
            const std::string fault = OperationFault(line);
            io.err << "kivokey identify: "
                   << platform::Arg(
                          platform::Arg(fault.empty()
                                            ? platform::Translate("kivokey",
                                                                  "line %1 is not an operation: %2")
                                            : platform::Translate("kivokey", "line %1: %2"),
                                        number),
                          fault.empty() ? line : fault)
                   << "\n";
            return 2;
        }
        io.out << StateLine(line, history, Run(op, history, scriptFolder)) << "\n";
    }
    const std::vector<int> differentiating = Derived::ListDifferentiating();
    const std::vector<int> ranked = Derived::ListTaxaByMismatch();
    io.out << JsonObject()
                  .Raw("differentiating", JsonIntArray(FromOne(differentiating)))
                  .Raw("taxa_by_mismatch", JsonIntArray(FromOne(ranked)))
                  .str()
           << "\n";
    return 0;
}

}  // namespace kivokey
