#pragma once

#include <string>
#include <vector>

class QTabWidget;
class QWidget;
class DataPage;
class EditorPage;
class IndexPage;
class KeyTreePage;
class NumericPage;
class TitlePage;
namespace kivoedit {
struct KeyProblem;
class KeySession;
}  // namespace kivoedit

// The editor's pages in the tabs of one control: the title, the taxa, the character states, the
// data matrix, the numeric characters and the index of the session's key. Every page is made and
// listed here, in the order of its tab; the window and its commands reach the pages through this
// list.
class EditorPages {
public:
    EditorPages(kivoedit::KeySession& session, QWidget* parent);
    // The pages go before the document they follow.
    ~EditorPages();
    EditorPages(const EditorPages&) = delete;
    EditorPages& operator=(const EditorPages&) = delete;

    QTabWidget* Control() const { return control_; }
    ::TitlePage* Title() const { return title_; }
    KeyTreePage* Taxa() const { return taxa_; }
    KeyTreePage* States() const { return states_; }
    ::DataPage* Data() const { return data_; }
    ::NumericPage* Numeric() const { return numeric_; }
    ::IndexPage* Index() const { return index_; }

    // Every page in the order of the tabs, and the one shown.
    const std::vector<EditorPage*>& All() const { return all_; }
    EditorPage* Shown() const;

    // Tells every page whether it is the one shown now.
    void ShowChange();
    // No key: the control hidden with the title page current, the lists and the grid emptied.
    void Reset();
    // A key made or opened: the edit buttons enabled and the pages shown.
    void ShowKey();
    // Shows the place of a problem of the key check: its cell, taxon, state or index button.
    void GoTo(const kivoedit::KeyProblem& problem);

private:
    // The folder where a taxon's notes and picture files are looked for; empty while the key
    // has none.
    std::string NameFolder() const;
    void AddPage(EditorPage* page, const char* caption);

    kivoedit::KeySession& session_;
    QTabWidget* control_;
    ::TitlePage* title_;
    KeyTreePage* taxa_;
    KeyTreePage* states_;
    ::DataPage* data_;
    ::NumericPage* numeric_;
    ::IndexPage* index_;
    std::vector<EditorPage*> all_;
};
