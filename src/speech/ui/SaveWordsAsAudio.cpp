/*
 * Asks how a list is to be spoken and where to save it, then has writeSpokenTrack make the file.
 * saveWordsAsAudio gathers the words first, runs SaveAudioDialog for language and pause, then asks
 * for the path and whether to replace an existing file. Leaving any of these steps ends the work
 * with no sound file written. The dialog itself only collects values.
 */
#include "speech/ui/SaveWordsAsAudio.h"

#include "core/Failure.h"
#include "core/UserInterface.h"
#include "lists/ListEntry.h"
#include "speech/SpokenTrack.h"
#include "speech/ui/LanguageBox.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QPushButton>

namespace lexicard {

SaveAudioDialog::SaveAudioDialog(const QString &listPath, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SaveAudioDialog"));
    setWindowTitle(tr("Save the Words as Audio"));
    m_language = new LanguageBox(this);
    // Shows the list's own language; a change made in the box is remembered at once, even if the
    // dialog is then cancelled.
    m_language->followList(listPath);
    m_pause = new QDoubleSpinBox(this);
    m_pause->setObjectName(QStringLiteral("PauseBox"));
    m_pause->setAccessibleName(tr("Pause between words"));
    // The box works in seconds, the settings and the track in milliseconds: 0 to 60000 ms shows as
    // 0.0 to 60.0.
    m_pause->setRange(speech::MinPauseMs / 1000.0, speech::MaxPauseMs / 1000.0);
    m_pause->setDecimals(1);
    m_pause->setSingleStep(0.5);
    m_pause->setSuffix(tr(" s", "seconds"));
    m_pause->setValue(speech::storedPauseMs() / 1000.0);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Save..."));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *form = new QFormLayout(this);
    form->addRow(tr("&Language:"), m_language);
    form->addRow(tr("&Pause between words:"), m_pause);
    form->addRow(buttons);
}

QString SaveAudioDialog::language() const
{
    return m_language->language();
}

int SaveAudioDialog::pauseMs() const
{
    // Adding 0.5 rounds to the nearest millisecond: a product just below 2300 would otherwise be
    // cut to 2299.
    return int(m_pause->value() * 1000 + 0.5);
}

void saveWordsAsAudio(QWidget *parent, const ListContent &list)
{
    speech::TrackRequest request;
    // Deleted and blank entries are left out here, so a list with nothing to say is turned down
    // before any dialog opens.
    for (const ListEntry &entry : list.entries)
        if (!entry.deleted && !entry.word.trimmed().isEmpty())
            request.words << entry.word;
    if (request.words.isEmpty()) {
        ui().message(SaveAudioDialog::tr("The list holds no words to save as audio."));
        return;
    }
    SaveAudioDialog dialog(list.path, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    request.language = dialog.language();
    request.pauseMs = dialog.pauseMs();
    // Stored once the dialog is accepted, even if no file is chosen afterwards.
    speech::storePauseMs(request.pauseMs);

    const QFileInfo listFile(list.path);
    // "animals.v2.txt" suggests "animals.v2.wav" in the same folder; a list without a file name
    // suggests "Words.wav".
    const QString suggested =
        listFile.fileName().isEmpty()
            ? QStringLiteral("Words.wav")
            : listFile.dir().filePath(listFile.completeBaseName() + QStringLiteral(".wav"));
    const auto path = ui().chooseSaveFile(SaveAudioDialog::tr("Save the Words as Audio"), suggested,
                                          SaveAudioDialog::tr("Sound Files (*.wav)"));
    if (!path)
        return;
    if (QFileInfo::exists(*path) &&
        ui().questionDefaultNo(
            SaveAudioDialog::tr("\"%1\" exists already. Replace it?").arg(*path)) != Answer::Yes)
        return;
    try {
        // The answer of ui().progress goes straight back to the track writer, where false means
        // cancel.
        const bool done = speech::writeSpokenTrack(*path, request, [](int done, int total) {
            return ui().progress(SaveAudioDialog::tr("Saving the words as audio..."), done, total);
        });
        ui().endProgress();
        if (!done)
            return; // cancelled: nothing was written
    } catch (const Failure &failure) {
        // The progress display is ended on this path too, before the message is shown.
        ui().endProgress();
        ui().message(failure.description);
    }
}

} // namespace lexicard
