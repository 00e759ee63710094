#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// The commands of kivokey. Each returns the exit status: 0 success, 1 when check finds
// problems, 2 for a usage error or a file error (one line on `err` naming the file).
namespace kivokey {

struct Streams {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

int RunInfo(const std::vector<std::string>& args, Streams io);
int RunCheck(const std::vector<std::string>& args, Streams io);
int RunIdentify(const std::vector<std::string>& args, Streams io);
int RunSliks(const std::vector<std::string>& args, Streams io);
int RunWeb(const std::vector<std::string>& args, Streams io);
int RunResave(const std::vector<std::string>& args, Streams io);
int RunIndex(const std::vector<std::string>& args, Streams io);
int RunCompare(const std::vector<std::string>& args, Streams io);
int RunDescribe(const std::vector<std::string>& args, Streams io);
int RunImportDelta(const std::vector<std::string>& args, Streams io);
int RunImportCsv(const std::vector<std::string>& args, Streams io);
int RunImportSdd(const std::vector<std::string>& args, Streams io);
int RunExportCsv(const std::vector<std::string>& args, Streams io);
int RunExportSdd(const std::vector<std::string>& args, Streams io);
int RunExportDelta(const std::vector<std::string>& args, Streams io);
int RunExportNexus(const std::vector<std::string>& args, Streams io);

// The arguments of a command that reads one key and may print JSON: KEY [--json]. Nothing,
// with the usage error said on `err`, when they are not that.
struct KeyArguments {
    std::string key;
    bool json = false;
};
std::optional<KeyArguments> ReadKeyArguments(const char* command,
                                             const std::vector<std::string>& args, Streams io);

// The whole command line after the program name.
int Run(const std::vector<std::string>& args, Streams io);

extern const char* const kUsage;

}  // namespace kivokey
