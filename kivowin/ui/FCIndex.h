#pragma once

#include <vector>

#include "kivowin/ui/ChildForm.h"

class QLabel;
class TKivoIndexButton;

// The Index window: a column of buttons for each group of the key's index file, under the
// group's caption; each button opens the Subset window for its entry. Built once, from the
// file, when the window is made; its size follows from the columns, and where the client area
// is smaller the columns scroll inside it.
class TCharIndex : public TChildForm {
    Q_OBJECT
public:
    static constexpr int Margin = 10;
    static constexpr int LabelTop = 10;
    static constexpr int ButtonTop = 30;
    static constexpr int ButtonHeight = 20;
    static constexpr int ButtonStep = 26;

    TCharIndex();

    // The area the labels and buttons are placed in.
    QWidget* Body = nullptr;

    const std::vector<QLabel*>& Labels() const { return labels_; }
    // The background and captions in the colours the Mode menu says (formstyle).
    void ApplyColours();
    const std::vector<TKivoIndexButton*>& Buttons() const { return buttons_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void IndexButtonClick();

    std::vector<QLabel*> labels_;
    std::vector<TKivoIndexButton*> buttons_;
    bool sized_ = false;  // given its size in the frame it shows in
};
