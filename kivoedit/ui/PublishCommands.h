#pragma once

#include <QObject>
#include <string>
#include <vector>

class DocumentController;

// The key published for reading elsewhere: converted to SLIKS (SLIKS menu) and exported as an
// offline web key (File menu). Both take the open key once it is saved, or with none open a key
// chosen on disk, which the window does not open.
class PublishCommands : public QObject {
    Q_OBJECT

public:
    explicit PublishCommands(DocumentController& documents);

    void ConvertToSliks();
    void ExportWebKey();

private:
    void ConvertOpenKeyToSliks();
    // Asks whether to replace the web key in a folder that holds files the export did not write.
    static bool ReplaceWebKeyFolder(const std::string& folder,
                                    const std::vector<std::string>& strangers);
    static std::string SomeLines(const std::vector<std::string>& lines);

    DocumentController& documents_;
};
