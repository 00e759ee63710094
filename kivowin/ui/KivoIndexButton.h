#pragma once

#include <QPushButton>
#include <QString>

// A button of the Index window; Entry is the number of the index entry it stands for.
// text() and the tool tip are the whole caption; a caption wider than the button is
// drawn cut at its end with an ellipsis, measured at the button's current width and font.
class TKivoIndexButton : public QPushButton {
    Q_OBJECT
public:
    explicit TKivoIndexButton(const QString& caption, QWidget* parent = nullptr);
    int Entry = 0;

    // The caption as the button draws it.
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int LabelWidth() const;
};
