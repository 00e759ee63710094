#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QVBoxLayout;
class TKivoListBox;

// The find field at the bottom of a list window. Ctrl+F in the window opens it; typing selects
// the first entry from the selected one on whose text holds every typed word, F3 and Shift+F3
// go to the next and the previous such entry, Esc closes the field. When no entry matches, the
// field says "not found".
class ListFindBar : public QWidget {
    Q_OBJECT
public:
    ListFindBar(TKivoListBox* list, QWidget* parent);

    // Adds a hidden find field to `layout` (below the list) and the Ctrl+F command to `form`.
    static ListFindBar* Attach(QWidget* form, QVBoxLayout* layout, TKivoListBox* list);

    void Open();
    void Close();
    // Selects the matching entry from `from` on in the direction `step` (+1 or -1), wrapping
    // round; false when none matches.
    bool FindFrom(int from, int step);
    void FindNext();
    void FindPrevious();

    QLineEdit* Field() const { return field_; }
    bool NotFoundShown() const;

    static const char* const kNotFound;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TextEdited();
    void ShowNotFound(bool shown);

    TKivoListBox* list_;
    QLineEdit* field_;
    QLabel* notFound_;
};
