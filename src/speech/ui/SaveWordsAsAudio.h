#pragma once

#include <QDialog>

class QDoubleSpinBox;

namespace lexicard {

struct ListContent;
class LanguageBox;

// "Save the Words as Audio": the language the words are said in and the pause between
// them, asked before the file name.
class SaveAudioDialog : public QDialog
{
    Q_OBJECT
public:
    SaveAudioDialog(const QString &listPath, QWidget *parent = nullptr);
    QString language() const;
    int pauseMs() const;

private:
    LanguageBox *m_language = nullptr;
    QDoubleSpinBox *m_pause = nullptr;
};

// Asks for the language, the pause and the file, then says every live word of `list`
// in list order into a WAV file, with progress and Cancel. Messages go through ui().
void saveWordsAsAudio(QWidget *parent, const ListContent &list);

} // namespace lexicard
