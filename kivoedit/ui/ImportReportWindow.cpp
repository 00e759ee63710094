#include "kivoedit/ui/ImportReportWindow.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "kivoedit/exchange/ImportReport.h"
#include "kivoedit/ui/TextCodec.h"
#include "platform/qt/QtText.h"

ImportReportWindow::ImportReportWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("ImportReportWindow");
    setWindowTitle(tr("Import report"));
    setModal(false);
    summary_ = new QLabel(this);
    summary_->setWordWrap(true);
    lines_ = new QPlainTextEdit(this);
    lines_->setReadOnly(true);
    lines_->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(lines_, 1);
    layout->addWidget(buttons);
    resize(640, 360);
}

void ImportReportWindow::showReport(const std::string& source,
                                    const std::vector<std::string>& lines,
                                    const std::string& indexNote, long long things) {
    QString summary =
        indexNote.empty()
            ? tr("%1: the key opened as a new, unsaved key.").arg(platform::ToQString(source))
            : tr("%1: the key opened as a new, unsaved key with an index of %2.")
                  .arg(platform::ToQString(source), platform::ToQString(indexNote));
    if (!lines.empty()) {
        const long long count = std::max(things, static_cast<long long>(lines.size()));
        const QString number = platform::ToQString(kivoedit::GroupedNumber(count));
        // English's own words for one; the catalogues give each language its plural forms.
        summary += " " + (count == 1 ? tr("%1 thing was skipped or ignored:", nullptr, 1)
                                     : tr("%1 things were skipped or ignored:", nullptr,
                                          static_cast<int>(std::min<long long>(count, 1000000))))
                             .arg(number);
    }
    summary_->setText(summary);
    QStringList shown;
    for (const std::string& line : lines) shown << platform::ToQString(line);
    lines_->setPlainText(shown.join('\n'));
    show();
    raise();
}

QString ImportReportWindow::reportText() const {
    return lines_->toPlainText();
}

QString ImportReportWindow::summaryText() const {
    return summary_->text();
}
