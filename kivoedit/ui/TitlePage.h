#pragma once

#include <QString>
#include <QWidget>

#include "kivoedit/model/KeyDocument.h"
#include "kivoedit/ui/EditorPage.h"

class QPlainTextEdit;

// The Title page: the key's title lines in a memo. Typing goes to the document as its title
// text (a character with no Windows-1252 byte is refused and the text stays as it was); the
// memo follows the document after an open, an undo or a redo.
class TitlePage : public EditorPage, private kivoedit::KeyDocumentObserver {
    Q_OBJECT

public:
    explicit TitlePage(kivoedit::KeyDocument* document, QWidget* parent = nullptr);
    ~TitlePage() override;

    QPlainTextEdit* Memo;

    // Copy and paste of the memo's text.
    void CopyToClipboard(bool withNames) override;
    void PasteFromClipboard(const QString& text) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MemoChange();
    void TitleChanged() override;
    void DocumentReset() override { TitleChanged(); }

    kivoedit::KeyDocument* document_;
    QString lastText_;  // the memo's last accepted text
};
