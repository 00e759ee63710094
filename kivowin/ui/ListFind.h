#pragma once

#include <QString>
#include <QStringList>

// Matching of typed words against entry texts for the find field and the state finder: a text
// matches when it contains every word of the query, case and accents aside ("saule" finds
// "Säule").
namespace listfind {

// The text with its accents removed and its case folded.
QString Folded(const QString& text);
// The query's words, folded.
QStringList QueryWords(const QString& query);
// Whether `folded` (a Folded text) holds every word; an empty query matches nothing.
bool Matches(const QString& folded, const QStringList& words);

}  // namespace listfind
