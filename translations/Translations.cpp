#include "translations/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace translations {

namespace {

std::unique_ptr<QTranslator> own;
std::unique_ptr<QTranslator> qt;

QLocale LocaleOf(const QString& code) {
    return code.isEmpty() ? QLocale::system() : QLocale(code);
}

// A translator for `prefix`_LANG.qm in `folder`, the closest of the locale's languages, or
// nothing when the folder has none for it.
std::unique_ptr<QTranslator> Load(const QLocale& locale, const QString& prefix,
                                  const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, prefix, "_", folder)) return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

}  // namespace

const std::vector<Language>& Languages() {
    static const std::vector<Language> languages = {
        {"", "System"},     {"en", "English"}, {"de", "Deutsch"},
        {"fr", "Français"}, {"es", "Español"}, {"pt_BR", "Português (Brasil)"},
    };
    return languages;
}

QString InstallTranslations(const QString& code) {
    RemoveTranslations();
    const QLocale locale = LocaleOf(code);
    // English is the source language: no catalogue, and none of Qt's either.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C) return {};
    own = Load(locale, "kivo", ":/i18n");
    if (!own) return {};
    qt = Load(locale, "qt", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return own->language();
}

void RemoveTranslations() {
    if (own) QCoreApplication::removeTranslator(own.get());
    if (qt) QCoreApplication::removeTranslator(qt.get());
    own.reset();
    qt.reset();
}

}  // namespace translations
