#include "kivoedit/exchange/XmlStream.h"

#include <expat.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>
#include <vector>

namespace kivoedit::xml {

namespace {

constexpr char kSeparator = '\x1F';
constexpr std::size_t kChunk = 64 * 1024;

struct ParserDeleter {
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};

// What the callbacks share: the handler, the depth, and the first refusal or exception.
struct Context {
    Context(XML_Parser p, Handler& h) : parser(p), handler(h) {}
    XML_Parser parser;
    Handler& handler;
    int depth = 0;
    std::string refusal;
    std::exception_ptr thrown;
};

void Stop(Context& context, const std::string& refusal) {
    if (context.refusal.empty() && !context.thrown) context.refusal = refusal;
    XML_StopParser(context.parser, XML_FALSE);
}

// Runs a handler call, keeping its exception for Parse to throw once expat has returned.
template <typename Call>
void Guarded(Context& context, Call call) {
    if (!context.refusal.empty() || context.thrown) return;
    try {
        call();
        if (context.handler.Done()) Stop(context, "");
    } catch (...) {
        context.thrown = std::current_exception();
        XML_StopParser(context.parser, XML_FALSE);
    }
}

void OnStart(void* data, const XML_Char* name, const XML_Char** attributes) {
    Context& context = *static_cast<Context*>(data);
    if (++context.depth > kMostDepth) {
        Stop(context, "elements are nested more than " + std::to_string(kMostDepth) + " deep");
        return;
    }
    const std::string_view full(name);
    const std::size_t split = full.find(kSeparator);
    const std::string_view ns = split == std::string_view::npos ? "" : full.substr(0, split);
    const std::string_view local = split == std::string_view::npos ? full : full.substr(split + 1);
    Guarded(context, [&] { context.handler.StartElement(ns, local, Attributes(attributes)); });
}

void OnEnd(void* data, const XML_Char*) {
    Context& context = *static_cast<Context*>(data);
    --context.depth;
    Guarded(context, [&] { context.handler.EndElement(); });
}

void OnText(void* data, const XML_Char* text, int length) {
    Context& context = *static_cast<Context*>(data);
    Guarded(context, [&] {
        context.handler.Text(std::string_view(text, static_cast<std::size_t>(length)));
    });
}

// A document type declaration is where entities are declared (and external ones named): the
// reader takes none, so nothing is ever expanded or fetched.
void OnDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    Stop(*static_cast<Context*>(data),
         "the file declares a document type (DTD); files with entity declarations are refused");
}

void OnEntity(void* data, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
              const XML_Char*, const XML_Char*, const XML_Char*) {
    Stop(*static_cast<Context*>(data), "the file declares an entity; entities are refused");
}

}  // namespace

XmlError::XmlError(const std::string& what, long line, long column)
    : std::runtime_error(what), line_(line), column_(column) {}

const char* Attributes::Find(std::string_view local, std::string_view ns) const {
    for (const char** pair = pairs_; pair && pair[0]; pair += 2) {
        const std::string_view name(pair[0]);
        const std::size_t split = name.find(kSeparator);
        const bool match = split == std::string_view::npos
                               ? ns.empty() && name == local
                               : name.substr(0, split) == ns && name.substr(split + 1) == local;
        if (match) return pair[1];
    }
    return nullptr;
}

void Parse(const std::function<std::size_t(char* buffer, std::size_t size)>& read,
           Handler& handler) {
    const std::unique_ptr<XML_ParserStruct, ParserDeleter> parser(
        XML_ParserCreateNS(nullptr, kSeparator));
    if (!parser) throw std::bad_alloc();
    Context context(parser.get(), handler);
    XML_SetUserData(parser.get(), &context);
    XML_SetElementHandler(parser.get(), OnStart, OnEnd);
    XML_SetCharacterDataHandler(parser.get(), OnText);
    XML_SetStartDoctypeDeclHandler(parser.get(), OnDoctype);
    XML_SetEntityDeclHandler(parser.get(), OnEntity);
    XML_SetParamEntityParsing(parser.get(), XML_PARAM_ENTITY_PARSING_NEVER);
    const auto fail = [&](const std::string& what) {
        throw XmlError(what, static_cast<long>(XML_GetCurrentLineNumber(parser.get())),
                       static_cast<long>(XML_GetCurrentColumnNumber(parser.get())) + 1);
    };
    bool last = false;
    while (!last) {
        void* buffer = XML_GetBuffer(parser.get(), static_cast<int>(kChunk));
        if (!buffer) throw std::bad_alloc();
        const std::size_t got = read(static_cast<char*>(buffer), kChunk);
        last = got == 0;
        const XML_Status status =
            XML_ParseBuffer(parser.get(), static_cast<int>(got), last ? XML_TRUE : XML_FALSE);
        if (context.thrown) std::rethrow_exception(context.thrown);
        if (status == XML_STATUS_SUSPENDED) break;
        if (status == XML_STATUS_ERROR) {
            if (XML_GetErrorCode(parser.get()) == XML_ERROR_ABORTED) {
                if (context.refusal.empty()) return;  // the handler is done
                fail(context.refusal);
            }
            fail(XML_ErrorString(XML_GetErrorCode(parser.get())));
        }
    }
}

void ParseBytes(std::string_view bytes, Handler& handler) {
    std::size_t at = 0;
    Parse(
        [&](char* buffer, std::size_t size) {
            const std::size_t n = std::min(size, bytes.size() - at);
            if (n > 0) std::memcpy(buffer, bytes.data() + at, n);
            at += n;
            return n;
        },
        handler);
}

}  // namespace kivoedit::xml
