#pragma once

#include <QListView>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "kivowin/ui/Indic.h"

class KivoListModel;

// The list control of every list window: a view over a model of TIndicatorObj items whose lines
// are formatted while they are drawn. Arrows move the selection; Enter or Return acts as a
// double click.
class TKivoListBox : public QListView {
    Q_OBJECT
public:
    explicit TKivoListBox(QWidget* owner = nullptr);
    ~TKivoListBox() override;

    // The Index of the selected entry's item, -1 when no entry is selected.
    int SelectedIndic() const;
    // The selected entry's item, or nullptr.
    const TIndicatorObj* SelectedItem() const;
    int SelectedPosition() const;
    void SelectPosition(int position);

    void AddItem(std::unique_ptr<TIndicatorObj> item);
    void InsertItem(int position, std::unique_ptr<TIndicatorObj> item);
    void DeleteItem(int position);
    void AssignItems(std::vector<std::unique_ptr<TIndicatorObj>> items);
    // `count` entries whose items `make` builds when each is first shown or asked for.
    void AssignOnDemand(std::size_t count,
                        std::function<std::unique_ptr<TIndicatorObj>(std::size_t)> make);
    void Clear();
    // Redraws the entries as they are now, without rebuilding the list.
    void RepaintItems();

    int Count() const;
    const TIndicatorObj* Item(int position) const;
    // The line of an entry as it is drawn now.
    std::string LineAt(int position) const;
    int EntryHeight() const;
    // The width of a line's text in the list's bold font (the widest a line is drawn). Each
    // text is measured once: a list window that sizes to its lines after every refill then
    // costs a lookup a line, not a text layout.
    int BoldTextWidth(const std::string& text) const;
    KivoListModel* Model() const { return model_; }

signals:
    // A click or a keyboard move that changes the selected entry.
    void Click();
    // A double click, or Enter on the selected entry.
    void DblClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void UpdateEntryHeight();

    KivoListModel* model_;
    bool keyboardMove_ = false;  // a key press is moving the selection
    mutable std::unordered_map<std::string, int> boldWidths_;  // emptied when the font changes
};
