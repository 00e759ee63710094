#include "platform/KeyReference.h"

#include <sys/stat.h>

#include <cstdlib>
#include <vector>

#include "platform/Files.h"

namespace keyref {
namespace {

std::vector<std::string> Steps(const std::string& reference) {
    std::vector<std::string> steps;
    std::string step;
    for (char c : reference) {
        if (c == '/') {
            if (!step.empty()) steps.push_back(step);
            step.clear();
        } else {
            step += c;
        }
    }
    if (!step.empty()) steps.push_back(step);
    return steps;
}

std::string Raise(const std::string& text) {
    std::string raised = text;
    for (char& c : raised)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return raised;
}

}  // namespace

bool StaysInFolder(const std::string& reference) {
    if (!reference.empty() && reference.front() == '/') return false;
    for (const std::string& step : Steps(reference))
        if (step == "..") return false;
    return true;
}

Located Locate(const std::string& folder, const std::string& reference) {
    if (!StaysInFolder(reference)) return {Lookup::Outside, ""};
    const std::vector<std::string> steps = Steps(reference);
    if (steps.empty()) return {};
    std::string path = folder.empty() ? std::string(".") : folder;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    const std::string base = path;
    for (const std::string& step : steps) {
        if (step == ".") continue;
        path = platform::ResolveCase(path + "/" + step);
    }
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return {};
    // A link is followed to where it leads: that place must lie under the folder too.
    char* resolvedFolder = ::realpath(base.c_str(), nullptr);
    char* resolved = ::realpath(path.c_str(), nullptr);
    Located located{Lookup::Outside, ""};
    if (resolvedFolder != nullptr && resolved != nullptr) {
        const std::string inside = std::string(resolvedFolder) + "/";
        if (std::string(resolved).compare(0, inside.size(), inside) == 0)
            located = {Lookup::Found, path};
    } else if (resolved == nullptr) {
        located = {Lookup::Missing, ""};  // a link that leads nowhere
    }
    std::free(resolvedFolder);
    std::free(resolved);
    return located;
}

std::optional<std::string> Resolve(const std::string& folder, const std::string& reference) {
    Located located = Locate(folder, reference);
    if (located.status != Lookup::Found) return std::nullopt;
    return located.path;
}

std::string ImageFileName(const std::string& reference) {
    return Raise(reference) + ".JPG";
}

std::string NumberedFileName(const std::string& reference, int number, const std::string& extension,
                             bool raise) {
    std::string digits = std::to_string(number);
    if (digits.size() < 2) digits = "0" + digits;
    return (raise ? Raise(reference) : reference) + digits + extension;
}

}  // namespace keyref
