#pragma once

#include <QDialog>
#include <vector>

class QComboBox;

// Asks for one or two taxa of the open key, each in a list that completes what is typed (any
// part of a name). Used by Compare (two taxa) and Describe (one).
class TaxonChoiceDialog : public QDialog {
    Q_OBJECT
public:
    // `proposed` holds the taxa to show first (more than `count` are ignored); `labels` one
    // label per list.
    TaxonChoiceDialog(const QString& title, const QStringList& labels,
                      const std::vector<int>& proposed, QWidget* parent = nullptr);

    // The taxon chosen in list `i`: the one its text names, else the first whose name holds
    // every word of the text (case and accents aside); -1 when there is none.
    int Chosen(int i) const;
    // OK closes the dialog only when every list names a taxon.
    void done(int result) override;
    QComboBox* List(int i) const { return lists_.at(static_cast<std::size_t>(i)); }

    // The names of every taxon as the lists show them.
    static QStringList TaxonNames();

private:
    // A name was picked from the completions of list `i`.
    void Picked(int i);

    std::vector<QComboBox*> lists_;
};
