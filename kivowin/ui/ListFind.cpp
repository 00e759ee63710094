#include "kivowin/ui/ListFind.h"

namespace listfind {

QString Folded(const QString& text) {
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString plain;
    plain.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        const QChar::Category category = c.category();
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
            category == QChar::Mark_Enclosing)
            continue;
        plain.append(c);
    }
    // "ß" folds to "ss" only through the full case folding of a whole string.
    return plain.toCaseFolded().replace(QChar(0x00DF), QLatin1String("ss"));
}

QStringList QueryWords(const QString& query) {
    return Folded(query).split(QChar(' '), Qt::SkipEmptyParts);
}

bool Matches(const QString& folded, const QStringList& words) {
    if (words.isEmpty()) return false;
    for (const QString& word : words) {
        if (!folded.contains(word)) return false;
    }
    return true;
}

}  // namespace listfind
