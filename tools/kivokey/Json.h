#pragma once

#include <string>
#include <vector>

// A small JSON writer for the tool's one-line objects. Key texts are Windows-1252 bytes and
// are written as UTF-8.
namespace kivokey {

std::string JsonString(const std::string& win1252Text);
std::string JsonIntArray(const std::vector<int>& values);
std::string JsonStringArray(const std::vector<std::string>& win1252Texts);

// Builds {"a": 1, "b": "x"} in the order the fields are added.
class JsonObject {
public:
    JsonObject& Raw(const std::string& key, const std::string& json);
    JsonObject& Int(const std::string& key, long long value);
    JsonObject& Bool(const std::string& key, bool value);
    JsonObject& Text(const std::string& key, const std::string& win1252Text);
    std::string str() const { return "{" + body_ + "}"; }

private:
    std::string body_;
};

}  // namespace kivokey
