#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// The program's copyright and terms-of-use notice, shown beside the main window. The notice is
// read-only and shows no text cursor.
class TfrmCopyright : public QDialog {
    Q_OBJECT

public:
    explicit TfrmCopyright(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;
    QPushButton* butClose;

    static QStringList NoticeLines();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void HideCaret();
};
