#pragma once

#include <vector>

#include "kivowin/ui/ListForm.h"
#include "platform/KeyReference.h"

class QPushButton;

// What the two taxon windows share: a bar with Image and Notes, and a list of taxon items.
// The buttons follow the selected taxon's references; Notes opens a notes window.
class TTaxonForm : public TListForm {
    Q_OBJECT
public:
    TTaxonForm(Manage::WindowKind kind, const QString& caption, int fontHeight,
               std::uint8_t option);

    void LoadList() override;

    QPushButton* ImageButton = nullptr;
    QPushButton* NotesButton = nullptr;

    // The messages for companion files that are not there.
    static std::string NotesNotFoundMessage(const std::string& name);
    static std::string ImageNotFoundMessage(const std::string& name);
    // What is said when a companion file named by a reference cannot be shown: not found, or
    // not in the key's folder. `kind` is "notes" or "image".
    static std::string CompanionMessage(const std::string& kind, const std::string& name,
                                        keyref::Lookup status);

protected:
    // The taxa the window lists, in its order; called only while a key is open.
    virtual std::vector<int> ListedTaxa() = 0;
    virtual void KivoListBoxClick() = 0;
    virtual void ImageButtonClick() = 0;
    void EnableButtonsForSelection();
    void NotesButtonClick();

private:
    // Describe and Compare on the list's context menu.
    void AddContextMenu();

    std::uint8_t option_;
};
