// Every translation file in the repository is complete and keeps the arguments of its source
// texts; the catalogues built from them load and translate.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include "translations/Translations.h"

namespace {

struct Message {
    QString context;
    QString source;
    QString type;              // the translation's type attribute: "unfinished", "obsolete", ...
    QStringList translations;  // one, or each plural form
    bool plural = false;
};

std::vector<Message> ReadMessages(const QString& path, QString& language) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            language = xml.attributes().value("language").toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            messages.push_back(
                {context, {}, {}, {}, xml.attributes().value("numerus") == QLatin1String("yes")});
        } else if (name == QLatin1String("source")) {
            messages.back().source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            messages.back().type = xml.attributes().value("type").toString();
            if (!messages.back().plural) messages.back().translations << xml.readElementText();
        } else if (name == QLatin1String("numerusform")) {
            messages.back().translations << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// The arguments %1 ... %99 and, in plurals, %n, as a set.
QSet<QString> Arguments(const QString& text) {
    static const QRegularExpression argument("%(\\d{1,2}|n)");
    QSet<QString> found;
    for (auto match = argument.globalMatch(text); match.hasNext();)
        found << match.next().captured();
    return found;
}

QStringList TranslationFiles() {
    return QDir(KIVO_TRANSLATIONS_SOURCE_DIR).entryList({"kivo_*.ts"}, QDir::Files, QDir::Name);
}

TEST(TranslationFiles, OneForEachLanguageOfTheLanguageMenu) {
    QStringList expected;
    for (const translations::Language& language : translations::Languages()) {
        const QString code = language.code;
        if (!code.isEmpty() && code != "en") expected << "kivo_" + code + ".ts";
    }
    QStringList files = TranslationFiles();
    expected.sort();
    files.sort();
    EXPECT_EQ(files, expected);
}

TEST(TranslationFiles, EveryTextIsTranslatedAndKeepsItsArguments) {
    for (const QString& name : TranslationFiles()) {
        SCOPED_TRACE(name.toStdString());
        QString language;
        const std::vector<Message> messages =
            ReadMessages(QDir(KIVO_TRANSLATIONS_SOURCE_DIR).filePath(name), language);
        EXPECT_EQ("kivo_" + language + ".ts", name) << "the file's language attribute";
        EXPECT_FALSE(messages.empty());
        for (const Message& message : messages) {
            const std::string where = (message.context + ": " + message.source).toStdString();
            EXPECT_TRUE(message.type.isEmpty()) << where << " is " << message.type.toStdString();
            ASSERT_FALSE(message.translations.isEmpty()) << where;
            for (const QString& translation : message.translations) {
                EXPECT_FALSE(translation.trimmed().isEmpty()) << where;
                EXPECT_EQ(Arguments(translation), Arguments(message.source))
                    << where << " -> " << translation.toStdString();
            }
        }
    }
}

// The languages as the Language menu names them, and one text of the programs in each.
TEST(TranslationCatalogues, LoadForEachLanguageAndEnglishLoadsNone) {
    struct Case {
        const char* code;
        const char* language;  // the catalogue installed, empty for none
        const char* menu;      // the Language menu's own title in that language
    };
    const Case cases[] = {
        {"en", "", "&Language"}, {"de", "de", "&Sprache"},      {"fr", "fr", "&Langue"},
        {"es", "es", "&Idioma"}, {"pt_BR", "pt_BR", "&Idioma"}, {"de_AT", "de", "&Sprache"},
        {"it", "", "&Language"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.code);
        EXPECT_EQ(translations::InstallTranslations(test.code), test.language);
        EXPECT_EQ(QCoreApplication::translate("platform::LanguageMenu", "&Language"), test.menu);
    }
    translations::RemoveTranslations();
    EXPECT_EQ(QCoreApplication::translate("platform::LanguageMenu", "&Language"), "&Language");
}

}  // namespace
