#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;

// What an import skipped or ignored, one line each, beside the key it opened. The window does
// not block the editor: the author can look at the key and the report together.
class ImportReportWindow : public QDialog {
    Q_OBJECT

public:
    explicit ImportReportWindow(QWidget* parent = nullptr);

    // `source` names what was imported; `lines` and `indexNote` (what the key's new index is,
    // "" for none) are Windows-1252. `things` is how many things the lines tell of (more than
    // the lines when some kinds are counted rather than listed); 0: one a line.
    void showReport(const std::string& source, const std::vector<std::string>& lines,
                    const std::string& indexNote = std::string(), long long things = 0);
    QString reportText() const;
    QString summaryText() const;

private:
    QLabel* summary_;
    QPlainTextEdit* lines_;
};
