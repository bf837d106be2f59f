#pragma once

#include "core/UserInterface.h"

#include <QPointer>

class QFileDialog;
class QProgressDialog;

namespace lexicard {

class HelpWindow;

// The UserInterface of the running program: Qt message boxes, file and font
// dialogs, the help window, the hourglass pointer.
class WidgetUserInterface final : public UserInterface
{
public:
    WidgetUserInterface();
    ~WidgetUserInterface() override;

    void message(const QString &text) override;
    Answer question(const QString &text) override;
    Answer questionDefaultNo(const QString &text) override;
    bool confirmDiscard(const QString &text) override;
    Answer errorReport(const QString &text) override;
    QString activeWindowName() override;
    std::optional<QString> chooseFile(const QString &title, const QStringList &filters) override;
    std::optional<QString> chooseNewFile(const QString &title,
                                         const QStringList &filters) override;
    std::optional<QString> chooseFolder(const QString &title, const QString &start) override;
    std::optional<QString> chooseSaveFile(const QString &title, const QString &suggested,
                                          const QString &filter) override;
    std::optional<FontChoice> chooseFont(const FontChoice &preset) override;
    void showHelpTopic(int context) override;
    void showHelpIndex() override;
    void beep() override;
    void processEvents() override;
    void openFolder(const QString &folder) override;
    void setBusy(bool busy) override;
    bool progress(const QString &text, int done, int total) override;
    void endProgress() override;

    // Sets up a list file dialog as chooseFile shows it: always the open dialog, the
    // given filters with the first selected, patterns matched without regard to case.
    static void configureFileDialog(QFileDialog &dialog, const QString &title,
                                    const QStringList &filters);

    HelpWindow *helpWindow();

private:
    QPointer<HelpWindow> m_help;
    bool m_busy = false;
    QPointer<QProgressDialog> m_progress;
    // Where the file dialogs open: the folder used last, the documents folder at first.
    QString m_lastFolder;
    QString startFolder() const;
    std::optional<QString> runFileDialog(QFileDialog &dialog);
};

} // namespace lexicard
