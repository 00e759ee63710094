#include "tools/kivokey/MessageLanguage.h"

#include <QLocale>
#include <QTranslator>
#include <memory>
#include <optional>

#include "platform/Translate.h"
#include "platform/Win1252.h"

namespace kivokey {

namespace {

std::unique_ptr<QTranslator> catalogue;
bool utf8Output = true;

// The locale variable in force: LC_ALL over LC_MESSAGES over LANG.
std::string LocaleName(const Environment& environment) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = environment(name);
        if (value != nullptr && *value != '\0') return value;
    }
    return "";
}

// "de_DE.UTF-8@euro" as "de_DE".
std::string WithoutCodeset(const std::string& locale) {
    return locale.substr(0, locale.find_first_of(".@"));
}

bool IsCLocale(const std::string& locale) {
    const std::string name = WithoutCodeset(locale);
    return name.empty() || name == "C" || name == "POSIX";
}

bool TranslateWithCatalogue(const char* context, const char* source, const char* disambiguation,
                            int n, std::string& translation) {
    if (!catalogue) return false;
    const QString text = catalogue->translate(context, source, disambiguation, n);
    if (text.isEmpty()) return false;
    if (utf8Output) {
        translation = text.toStdString();
        return true;
    }
    std::optional<std::string> bytes = platform::Utf8ToWin1252(text.toStdString());
    if (!bytes) return false;
    translation = std::move(*bytes);
    return true;
}

}  // namespace

std::vector<std::string> MessageLocales(const Environment& environment) {
    const std::string locale = LocaleName(environment);
    if (IsCLocale(locale)) return {};
    std::vector<std::string> locales;
    const char* languages = environment("LANGUAGE");
    const std::string list = languages != nullptr ? languages : "";
    for (std::size_t start = 0; start <= list.size();) {
        std::size_t end = list.find(':', start);
        if (end == std::string::npos) end = list.size();
        const std::string language = WithoutCodeset(list.substr(start, end - start));
        if (!language.empty()) locales.push_back(language);
        start = end + 1;
    }
    locales.push_back(WithoutCodeset(locale));
    return locales;
}

bool LocaleSpeaksUtf8(const Environment& environment) {
    const std::string locale = LocaleName(environment);
    const std::size_t dot = locale.find('.');
    if (dot == std::string::npos) return false;
    std::string codeset = locale.substr(dot + 1, locale.find('@') - dot - 1);
    std::string plain;
    for (char c : codeset) {
        if (c != '-') plain += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return plain == "utf8";
}

std::string InstallMessageLanguage(const Environment& environment) {
    catalogue.reset();
    utf8Output = LocaleSpeaksUtf8(environment);
    for (const std::string& name : MessageLocales(environment)) {
        const QLocale locale(QString::fromStdString(name));
        if (locale.language() == QLocale::English) break;
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(locale, "kivo", "_", ":/i18n")) continue;
        catalogue = std::move(translator);
        platform::SetTranslator(&TranslateWithCatalogue);
        return catalogue->language().toStdString();
    }
    platform::SetTranslator(nullptr);
    return "";
}

}  // namespace kivokey
