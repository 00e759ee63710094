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
    setWindowTitle("Import report");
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
    QString summary = platform::ToQString(source) + ": the key opened as a new, unsaved key";
    if (!indexNote.empty()) summary += " with an index of " + platform::ToQString(indexNote);
    summary += '.';
    if (!lines.empty()) {
        const long long count = std::max(things, static_cast<long long>(lines.size()));
        summary += QString(" %1 %2 skipped or ignored:")
                       .arg(platform::ToQString(kivoedit::GroupedNumber(count)))
                       .arg(count == 1 ? "thing was" : "things were");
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
