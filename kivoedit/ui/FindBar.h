#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

// The find field under the pages: typing asks for the first match from the current item, Return
// and F3 for the next, Shift+F3 for the one before; Esc closes the bar. "No match" shows when
// nothing matches. The window does the finding (see the signals).
class FindBar : public QWidget {
    Q_OBJECT

public:
    explicit FindBar(QWidget* parent = nullptr);

    QLineEdit* Edit() const { return edit_; }
    QString Text() const;
    // Opens the bar with the field focused and its text selected.
    void Open();
    void ShowFound(bool found);
    bool NoMatchShown() const;

signals:
    // `typed`: the text changed (the current item may match and stay); otherwise F3 or Return.
    void FindRequested(bool forward, bool typed);
    void Closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* edit_;
    QLabel* status_;
};
