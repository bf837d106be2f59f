/*
 * Moves words from a source list, which is the program's open list, into a destination list and
 * writes the destination to its file. The views show the two documents through list models, while
 * the documents hold the words, the paths and the modified marks. Commands run as steps of an
 * ErrorTrap, and a command stops when a step says not to go on. The destination's modified mark is
 * copied to the open list, so the questions about unsaved work look at that one mark. A flag set
 * around the window's own loads separates them from lists opened elsewhere, and a second flag
 * keeps selection changes made by the code from being handled as clicks.
 */
#include "editors/ui/WordTransferWindow.h"

#include "core/ErrorReporter.h"
#include "core/ErrorTrap.h"
#include "widgets/HelpTopics.h"
#include "widgets/ListFileDialog.h"
#include "core/UserInterface.h"
#include "editors/EditorSettings.h"
#include "editors/ui/ListBoxes.h"
#include "editors/ui/TransferLayout.h"
#include "editors/ui/UnsavedList.h"
#include "lists/LegacyConversion.h"
#include "lists/ListFileFormat.h"
#include "lists/ListModel.h"
#include "widgets/DesignFont.h"
#include "widgets/NamedAction.h"
#include "widgets/SettingsControls.h"
#include "widgets/Centre.h"
#include "widgets/PathLabel.h"
#include "widgets/Twips.h"
#include "widgets/UndoActions.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>

namespace lexicard {

namespace {

// The labels keep this prefix whatever the class is called, so AddButton_Click is reported as
// CustomWordListEditor.AddButton_Click.
const QString labelPrefix = QStringLiteral("CustomWordListEditor.");

QString trapLabel(const char *procedure)
{
    return labelPrefix + QLatin1String(procedure);
}

// The entries of the rows chosen in `box`, in the order of the rows.
QList<int> chosenEntries(const QListView *box)
{
    // The selection model gives no promise about the order of its rows, so they are sorted. Rows
    // picked as 7, 2, 5 are handled as 2, 5, 7, and the words are passed on in the order seen on
    // screen.
    QModelIndexList selected = box->selectionModel()->selectedRows();
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    QList<int> entries;
    entries.reserve(selected.size());
    // A row number need not be the entry's index in the document, so the index is asked of the
    // model.
    for (const QModelIndex &index : std::as_const(selected))
        entries.append(index.data(EntryIndexRole).toInt());
    return entries;
}

} // namespace

// Both documents are held by reference and not owned: they must outlive the window, and a path or
// mark set here is seen by the rest of the program. The controls have to be built before they are
// looked up by name, and the models set before the selection signals are connected.
WordTransferWindow::WordTransferWindow(ListDocument &list, ListDocument &destination,
                                       QWidget *parent)
    : QMainWindow(parent, Qt::Window), m_document(list), m_destinationList(destination)
{
    setUpWindow(this, QStringLiteral("CustomWordListEditor"), tr("Word Transfer"));

    auto *central = new QWidget(this);
    setCentralWidget(central);
    m_controls.build(central, transferui::transferControls(), "lexicard::WordTransferWindow");
    m_source = m_controls.get<QListView>(QStringLiteral("DatabaseListBox"));
    m_destination = m_controls.get<QListView>(QStringLiteral("CustomWordListBox"));
    // The source model starts without a document; showSource binds it once a list has been loaded.
    // The destination model is bound for good.
    m_sourceRows = new ListModel(this);
    m_destinationRows = new ListModel(m_destinationList, this);
    m_source->setModel(m_sourceRows);
    m_destination->setModel(m_destinationRows);
    for (QListView *list : {m_source, m_destination})
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_add = m_controls.get<QPushButton>(QStringLiteral("AddButton"));
    m_delete = m_controls.get<QPushButton>(QStringLiteral("DeleteButton"));
    m_sourceName = static_cast<PathLabel *>(m_controls.widget(QStringLiteral("SourceName")));
    m_destinationName =
        static_cast<PathLabel *>(m_controls.widget(QStringLiteral("DestinationName")));
    auto *save = m_controls.get<QPushButton>(QStringLiteral("OKCommand"));
    auto *cancel = m_controls.get<QPushButton>(QStringLiteral("CancelCommand"));
    m_controls.get<QLabel>(QStringLiteral("SourceLabel"))->setBuddy(m_source);
    m_controls.get<QLabel>(QStringLiteral("DestinationLabel"))->setBuddy(m_destination);
    // With nothing chosen neither command has anything to work on; listSelectionChanged enables
    // the one that fits.
    m_add->setEnabled(false);
    m_delete->setEnabled(false);
    setTabOrder(m_source, m_add);
    setTabOrder(m_add, m_destination);
    setTabOrder(m_destination, m_delete);
    setTabOrder(m_delete, save);
    setTabOrder(save, cancel);

    buildMenus();

    // Setting a model gives a view a new selection model, so these connections must come after
    // setModel. Later changes of document keep the same ListModel, and the connections with it.
    for (QListView *list : {m_source, m_destination})
        connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this, list] { listSelectionChanged(list); });
    connect(m_source, &QAbstractItemView::doubleClicked, this,
            &WordTransferWindow::addChosenWords);
    connect(m_add, &QPushButton::clicked, this, &WordTransferWindow::addChosenWords);
    connect(m_delete, &QPushButton::clicked, this, &WordTransferWindow::deleteChosenWords);
    connect(save, &QPushButton::clicked, this, &WordTransferWindow::saveAndClose);
    connect(cancel, &QPushButton::clicked, this, &WordTransferWindow::closeWithoutSaving);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &WordTransferWindow::closeWithoutSaving);
    // The lists would otherwise take Delete and Enter themselves; eventFilter turns them into the
    // two commands.
    m_source->installEventFilter(this);
    m_destination->installEventFilter(this);

    // The design height leaves out the menu bar, so its height is added. As the minimum size is
    // the same, the window can only grow from here.
    const QSize design(twips::toPixelsX(transferui::TransferWidth),
                       twips::toPixelsY(transferui::TransferHeight) +
                           menuBar()->sizeHint().height());
    setMinimumSize(design);
    resize(design);
    centreOnScreen(this);
    connect(&m_document, &ListDocument::reset, this, [this] {
        if (m_document.isPictureList())
            leaveForPictureList();
        // Also reached after leaveForPictureList, where it does nothing: either the load is the
        // window's own or the window has just been hidden, and takeOpenedSource returns in both
        // cases.
        takeOpenedSource(m_document.path());
    });
    // The models follow their documents' changes; a list of pictures shows no rows.
    connect(&m_document, &ListDocument::reset, this, [this] {
        // Runs after the handler above, since slots are called in the order they were connected.
        // When that one has emptied the source, m_sourceShown is false and the rows are not
        // brought back.
        if (m_sourceShown)
            showSource();
    });
    // Unsaved transfers count as unsaved work of the program, and undoing them back to
    // the saved destination takes the mark away again.
    connect(&m_destinationList, &ListDocument::modifiedChanged, this,
            [this](bool changed) { m_document.setModified(changed); });
}

WordTransferWindow::~WordTransferWindow() = default;

// The two order items are kept in members because the save reads them later; the other actions are
// needed only while they are connected here.
void WordTransferWindow::buildMenus()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    QAction *openSource =
        addNamedAction(file, "OpenSourceMenu",
                       QCoreApplication::translate("lexicard::WordTransferWindow/FileMenu",
                                                   "&Open Source Word List"));
    QAction *openDestination =
        addNamedAction(file, "OpenDestinationMenu",
                       QCoreApplication::translate("lexicard::WordTransferWindow/FileMenu",
                                                   "Open &Destination Word List"));
    file->addSeparator();
    m_saveAlpha =
        addNamedAction(file, "SaveAlphaMenu",
                       QCoreApplication::translate("lexicard::WordTransferWindow/FileMenu",
                                                   "Save In &Alphabetical Order"));
    m_saveEntry =
        addNamedAction(file, "SaveEntryMenu",
                       QCoreApplication::translate("lexicard::WordTransferWindow/FileMenu",
                                                   "Save In &Entry Order"));
    // The two items are not in an action group. The handlers connected below keep their marks
    // opposite to each other.
    m_saveAlpha->setCheckable(true);
    m_saveEntry->setCheckable(true);
    m_saveAlpha->setChecked(true);
    file->addSeparator();
    QAction *saveItem = addNamedAction(
        file, "SaveMenu",
        QCoreApplication::translate("lexicard::WordTransferWindow/FileMenu", "&Save"));
    saveItem->setShortcut(QKeySequence::Save);
    QAction *exitItem = addNamedAction(
        file, "ExitMenu",
        QCoreApplication::translate("lexicard::WordTransferWindow/FileMenu", "Save and E&xit"));

    // Undo and Redo take back or do again a transfer or a deletion in the destination.
    QMenu *edit = menuBar()->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("EditMenu"));
    // The items work on the destination's undo stack only, so changes to the source are not undone
    // from here.
    new UndoActions(edit, m_destinationList.undoStack());

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("HelpMenu"));
    QAction *helpItem =
        addNamedAction(help, "HelpMenuTopic",
                       QCoreApplication::translate("lexicard::WordTransferWindow/HelpMenu",
                                                   "Word Transfer &Help"));
    helpItem->setShortcut(QKeySequence::HelpContents);

    connect(openSource, &QAction::triggered, this, &WordTransferWindow::openSource);
    connect(openDestination, &QAction::triggered, this,
            &WordTransferWindow::openDestination);
    // Connected to triggered, which a call of setChecked does not emit. Each handler can therefore
    // change the other item's mark without setting off the other handler.
    connect(m_saveAlpha, &QAction::triggered, this, &WordTransferWindow::chooseAlphabeticalOrder);
    connect(m_saveEntry, &QAction::triggered, this, &WordTransferWindow::chooseEntryOrder);
    connect(saveItem, &QAction::triggered, this, &WordTransferWindow::save);
    connect(exitItem, &QAction::triggered, this, &WordTransferWindow::saveAndExit);
    connect(helpItem, &QAction::triggered, this, &WordTransferWindow::showHelp);
}

QString WordTransferWindow::sourceName() const
{
    return m_sourceName->text();
}

QString WordTransferWindow::destinationName() const
{
    return m_destinationName->text();
}

// The alphabetical mark alone decides the order of the saved file; the entry order mark is its
// opposite for the person to see.
bool WordTransferWindow::saveAlphabetical() const
{
    return m_saveAlpha->isChecked();
}

// --- showing and reading the lists ---

void WordTransferWindow::showTransfer()
{
    // Must be read before show(). A window already on screen is only brought to the front, because
    // reading the lists again would throw away transfers not yet saved.
    const bool wasHidden = !isVisible();
    show();
    raise();
    activateWindow();
    if (wasHidden) {
        readBothLists();
        m_source->setFocus();
    }
}

void WordTransferWindow::readBothLists()
{
    // The steps build on each other: the saved order marks, empty lists, the check that the two
    // paths differ, the loads, and last the names and buttons. A step that says stop leaves the
    // later ones undone.
    ErrorTrap trap(trapLabel("Form_Activate"));
    if (!trap.step([&] {
            const auto ticks = saveorder::fields(saveorder::TransferSection);
            showFields<saveorder::Ticks>(this, ticks,
                                         saveorder::read(saveorder::TransferSection));
        }))
        return;
    if (!trap.step([&] {
            emptySource();
            emptyDestination();
        }))
        return;
    // A list cannot be its own source.
    if (!trap.step([&] {
            if (sameListFile(m_destinationList.path(), m_document.path()))
                m_document.setPath(QString());
        }))
        return;
    if (!trap.step([&] {
            // The result of loadSource is not looked at, so the destination is loaded even when
            // the source is turned away.
            if (m_document.hasPath())
                loadSource();
            if (!m_destinationList.path().isEmpty())
                loadDestination();
        }))
        return;
    trap.step([&] {
        m_sourceName->setPath(m_document.path());
        m_destinationName->setPath(m_destinationList.path());
        m_add->setEnabled(false);
        m_delete->setEnabled(false);
    });
}

// Says what is about to happen, converts the older program's list at `path` and fails
// when it is still no word list (the conversion has logged or said why).
void WordTransferWindow::convertOldList(const QString &path)
{
    ui().message(legacyConversionNotice(path));
    if (const QString problem = convertLegacyWordList(path, reportToPerson()); !problem.isEmpty())
        ui().message(problem);
    // The file is examined again after the conversion, and its kind decides, not the returned
    // text. The failure raised here belongs to the caller's step, which then stops the load.
    if (listFileKind(path) != ListFileKind::WordList)
        fail(failure::PathFileAccessError,
             QStringLiteral("Path/File access error: %1 could not be converted")
                 .arg(QFileInfo(path).fileName()));
}

// Turns a missing file into a FileNotFound failure, so that each caller's trap can choose:
// loadSource gives up, while loadDestination carries on with a new list.
ListFileKind WordTransferWindow::examineListFile(const QString &path)
{
    const ListFileKind kind = listFileKind(path);
    if (kind == ListFileKind::Missing)
        fail(failure::FileNotFound, QStringLiteral("File not found: ") + QFileInfo(path).fileName());
    return kind;
}

bool WordTransferWindow::convertIfOld(ErrorTrap &trap, ListFileKind kind, const QString &path)
{
    // For other kinds the answer is true and no step is run, so callers can go straight on. For
    // old records the answer is that of the conversion step.
    return kind != ListFileKind::OldRecords || trap.step([&] { convertOldList(path); });
}

// Gives true only when the list has been loaded and its rows are shown. The path stays set in the
// document on failure; openSource decides whether to drop it.
bool WordTransferWindow::loadSource()
{
    const QString path = m_document.path();
    // A source that is gone is only logged; the window shows an empty source.
    ErrorTrap trap(trapLabel("LoadSourceDatabase"), TrapStyle::Ask,
                   [](const Failure &f) -> std::optional<TrapAction> {
                       // Other failures get no answer here and are left to the trap.
                       if (f.number != failure::FileNotFound)
                           return std::nullopt;
                       reportError(f, false);
                       return TrapAction::Leave;
                   });
    ListFileKind kind = ListFileKind::NotAList;
    if (!trap.step([&] {
            // Emptying also clears m_sourceShown, so the reset sent by the load below does not
            // show rows early. They appear with showSource at the end.
            emptySource();
            kind = examineListFile(path);
        }))
        return false;
    if (kind == ListFileKind::NotAList) {
        ui().message(notAListMessage(path));
        return false;
    }
    if (!convertIfOld(trap, kind, path))
        return false;
    // A picture list loaded below is turned away.
    if (!trap.step([&] {
            m_sourceName->setPath(path);
            reloadOpenList();
        }))
        return false;
    // Whether the list holds pictures is asked of the document after the load. The reset handler
    // kept quiet during it because reloadOpenList had set m_ownLoad, so the message is given here,
    // once.
    if (m_document.isPictureList()) {
        ui().message(tr("This is not a word list. The word list editor will be closed."));
        emptySource();
        hide();
        return false;
    }
    showSource();
    return true;
}

// Loads the file at the destination's path, or starts a new list under that path when there is no
// such file.
void WordTransferWindow::loadDestination()
{
    const QString path = m_destinationList.path();
    bool missing = false;
    ErrorTrap trap(trapLabel("LoadDestDatabase"), TrapStyle::Ask,
                   [&missing](const Failure &f) -> std::optional<TrapAction> {
                       if (f.number != failure::FileNotFound)
                           return std::nullopt;
                       missing = true; // a new destination
                       return TrapAction::GoOn;
                   });
    ListFileKind kind = ListFileKind::NotAList;
    if (!trap.step([&] {
            emptyDestination();
            kind = examineListFile(path);
        }))
        return;
    // Has to be asked before the kind is looked at. When the file is missing, examineListFile
    // fails before kind is assigned, so kind is still NotAList and a new destination would be
    // refused.
    if (!missing) {
        // A file that is no word list is never written over: it stops being the destination.
        if (kind == ListFileKind::PictureList || kind == ListFileKind::NotAList) {
            if (kind == ListFileKind::PictureList)
                ui().message(tr("This is not a word list."));
            else
                ui().message(notAListMessage(path));
            // With an empty path, save() does nothing and Add asks for a destination first.
            m_destinationList.setPath(QString());
            m_destinationName->setPath(QString());
            return;
        }
        if (!convertIfOld(trap, kind, path))
            return;
        if (!trap.step([&] { readTransferList(m_destinationList, path); }))
            return;
    }
    // A new destination shows its name too, although its file does not exist until it is saved.
    trap.step([&] { m_destinationName->setPath(path); });
}

// --- commands ---

void WordTransferWindow::openSource()
{
    // A cancelled dialog keeps the source and reads it again.
    ErrorTrap trap(trapLabel("OpenSourceMenu_Click"), TrapStyle::Ask,
                   [this](const Failure &f) -> std::optional<TrapAction> {
                       if (f.number != failure::CancelError)
                           return std::nullopt;
                       // Puts the window back to the source that is still set in the document,
                       // name and rows alike.
                       m_sourceName->setPath(m_document.path());
                       emptySource();
                       if (m_document.hasPath())
                           loadSource();
                       return TrapAction::Leave;
                   });
    // The words moved so far stay in the destination, a list of its own.
    if (!mayReplaceOpenList(m_document))
        return;
    if (!trap.step([&] { m_document.releaseEditors(); }))
        return;
    QString chosen;
    // A cancelled dialog arrives as a CancelError failure and is dealt with by the handler above,
    // so the code below sees only a finished choice.
    if (!trap.step([&] { chosen = chooseListFile(); }))
        return;
    m_document.setPath(chosen);
    if (chosen.isEmpty())
        return;
    trap.step([&] {
        // The two paths must not name the same file, or words would be added to the list they are
        // read from.
        if (!sameListFile(chosen, m_destinationList.path())) {
            // Here loadSource has already told the person. Its bool does not say why it failed, so
            // the kind is read again and only a file that is no list is forgotten as the source.
            if (!loadSource() && listFileKind(chosen) == ListFileKind::NotAList) {
                m_document.setPath(QString());
                m_sourceName->setPath(QString());
            }
            return;
        }
        ui().message(tr("Source file name must be different than destination file name."));
        m_document.setPath(QString());
        m_sourceName->setPath(QString());
        emptySource();
    });
}

void WordTransferWindow::openDestination()
{
    // Declared before the trap because its handler captures it by reference and reads it when a
    // later step fails.
    bool saveFailed = false;
    ErrorTrap trap(trapLabel("OpenDestinationMenu_Click"), TrapStyle::Ask,
                   [this, &saveFailed](const Failure &f) -> std::optional<TrapAction> {
                       if (f.number != failure::CancelError)
                           return std::nullopt;
                       m_destinationName->setPath(m_destinationList.path());
                       // What could not be saved stays on screen rather than being
                       // replaced by the file.
                       if (!m_destinationList.path().isEmpty() && !saveFailed) {
                           loadDestination();
                           m_destinationList.setModified(false);
                       }
                       return TrapAction::Leave;
                   });
    // The current destination is saved before another is chosen; one that cannot be
    // saved keeps the window on it.
    if (!trap.step([&] {
            if (!m_destinationList.path().isEmpty() && m_destinationList.isModified())
                saveFailed = saveDestination() == SaveResult::Failed;
        }))
        return;
    if (saveFailed)
        return;
    QString chosen;
    if (!trap.step([&] { chosen = chooseNewListFile(); }))
        return;
    if (chosen.isEmpty())
        return;
    trap.step([&] {
        // The other half of the rule in openSource: a choice equal to the source is refused and
        // leaves no destination at all.
        if (sameListFile(chosen, m_document.path())) {
            ui().message(tr("Destination file name must be different than source file name."));
            m_destinationList.setPath(QString());
            m_destinationName->setPath(QString());
            emptyDestination();
            return;
        }
        // A file that is no word list leaves the destination as it was.
        const ListFileKind kind = listFileKind(chosen);
        if (kind == ListFileKind::PictureList) {
            ui().message(tr("This is not a word list."));
            return;
        }
        if (kind == ListFileKind::NotAList) {
            ui().message(notAListMessage(chosen));
            return;
        }
        // The path is set first because loadDestination reads it from the document. A chosen file
        // that does not exist passes both checks above and becomes a new list there.
        m_destinationList.setPath(chosen);
        loadDestination();
    });
}

void WordTransferWindow::addChosenWords()
{
    // An entry index past the end is only logged; the rest is added.
    ErrorTrap trap(trapLabel("AddButton_Click"), TrapStyle::Ask,
                   [](const Failure &f) -> std::optional<TrapAction> {
                       if (f.number != failure::SubscriptOutOfRange)
                           return std::nullopt;
                       reportError(f, false);
                       return TrapAction::GoOn;
                   });
    // A return inside the step's lambda would leave only the lambda, so this flag carries the
    // result out. It becomes true only when there are a destination, a source and a chosen row,
    // asked in that order.
    bool checked = false;
    if (!trap.step([&] {
            if (m_destinationList.path().isEmpty())
                ui().message(tr("You must select a destination word list."));
            else if (!m_document.hasPath())
                ui().message(tr("You must select a source word list."));
            else if (m_source->selectionModel()->selectedRows().isEmpty())
                ui().message(tr("This word is not in the source database."));
            else
                checked = true;
        }))
        return;
    if (!checked)
        return;
    // The result of the transfer is kept and looked at only after setBusy(false), so a step that
    // says stop does not leave the program marked busy.
    ui().setBusy(true);
    // Whatever was added before a failure is shown and counts as a change.
    const bool goOn = trap.step(
        [&] { transferWords(m_document, chosenEntries(m_source), m_destinationList); });
    m_destination->scrollToBottom();
    ui().setBusy(false);
    if (!goOn)
        return;
    // Clearing the choice keeps a second click from adding the same words again. The buttons are
    // disabled by hand because clearSelections holds listSelectionChanged off.
    trap.step([&] {
        clearSelections();
        m_add->setEnabled(false);
        m_delete->setEnabled(false);
    });
}

void WordTransferWindow::deleteChosenWords()
{
    ErrorTrap trap(trapLabel("DeleteButton_Click"));
    const QModelIndexList chosen = m_destination->selectionModel()->selectedRows();
    // The Delete key comes here through eventFilter even while the button is disabled, so an empty
    // choice is possible.
    if (chosen.isEmpty()) {
        ui().beep();
        return;
    }
    if (!trap.step([&] {
            // Finds the topmost chosen row before anything is removed, since the indexes no longer
            // fit the list afterwards. With rows 8 and 9 of ten chosen, next is 8; eight rows
            // remain, so the view scrolls to row 7, the last one.
            int next = chosen.front().row();
            for (const QModelIndex &index : chosen)
                next = std::min(next, index.row());
            removeWords(m_destinationList, chosenEntries(m_destination));
            // Keep the place in a long list.
            if (m_destinationRows->count() > 0)
                m_destination->scrollTo(
                    m_destinationRows->index(std::min(next, m_destinationRows->count() - 1)));
        }))
        return;
    trap.step([&] {
        clearSelections();
        m_add->setEnabled(false);
        m_delete->setEnabled(false);
    });
}

void WordTransferWindow::chooseAlphabeticalOrder()
{
    // The action has already flipped its own mark.
    m_saveEntry->setChecked(!m_saveAlpha->isChecked());
}

// Works like chooseAlphabeticalOrder. Clicking the item that is already marked takes its mark away
// and gives it to the other, so one of the two is marked after a click.
void WordTransferWindow::chooseEntryOrder()
{
    m_saveAlpha->setChecked(!m_saveEntry->isChecked());
}

// Builds the whole file in memory before touching the disk. The three results let callers tell a
// failure, which must keep the words on screen, from an empty list, which may be left.
WordTransferWindow::SaveResult WordTransferWindow::saveDestination()
{
    ErrorTrap trap(trapLabel("SaveDestFile"));
    // Filled in one step and checked with anyFailed as well, because a trap may go on after a
    // failure and the bytes could then be incomplete.
    QByteArray bytes;
    // A destination that cannot be written whole is not written at all.
    if (!trap.step([&] { bytes = destinationFile(m_destinationList, saveAlphabetical()); }) ||
        trap.anyFailed())
        return SaveResult::Failed;
    if (bytes.isEmpty()) {
        ui().message(tr("This word list does not contain any words. It will not be saved."));
        return SaveResult::NothingToSave;
    }
    // Set only after writeListFile has returned. The step's own answer says whether to go on, not
    // whether the file was written.
    bool written = false;
    trap.step([&] {
        writeListFile(m_destinationList.path(), bytes);
        written = true;
    });
    if (!written)
        return SaveResult::Failed;
    // Must come before the reload: reloadOpenList marks the open list as modified again while the
    // destination still has its mark. A failed reload does not change the result, as the file is
    // already written.
    m_destinationList.setModified(false);
    trap.step([&] {
        if (m_document.hasPath())
            reloadOpenList();
    });
    return SaveResult::Saved;
}

void WordTransferWindow::save()
{
    // Without a destination there is no file to write, and the command does nothing. The window
    // stays open either way.
    if (!m_destinationList.path().isEmpty())
        saveDestination();
}

// Shared by the Save button and the Save and Exit item; the label tells the trap which of them it
// was. Both close this window, not the program.
void WordTransferWindow::saveAndHide(const QString &label)
{
    ErrorTrap trap(label);
    if (!trap.step([&] {
            // The chosen save order is stored first, so it is remembered even if saving the list
            // then fails.
            const auto ticks = saveorder::fields(saveorder::TransferSection);
            saveorder::write(saveorder::TransferSection,
                             shownFields<saveorder::Ticks>(this, ticks));
        }))
        return;
    bool saveFailed = false;
    if (!trap.step([&] {
            if (!m_destinationList.path().isEmpty())
                saveFailed = saveDestination() == SaveResult::Failed;
        }))
        return;
    // What could not be saved is not thrown away: the window stays.
    if (saveFailed)
        return;
    if (!trap.step([&] {
            // One word alone does not make the new list the open one.
            if (m_destinationRows->count() > 1)
                m_document.setPath(m_destinationList.path());
        }))
        return;
    // Cleared even when there was nothing to save, and before the reload, which would otherwise
    // mark the open list again.
    m_destinationList.setModified(false);
    if (!trap.step([&] {
            if (m_document.hasPath())
                reloadOpenList();
            else
                m_document.setModified(false);
        }))
        return;
    hide();
    // With no entries in the open list there is nothing to go back to, so the welcome is asked for
    // once the window is hidden.
    if (m_document.entryCount() <= 0)
        emit welcomeRequested();
}

void WordTransferWindow::saveAndClose()
{
    saveAndHide(trapLabel("OKCommand_Click"));
}

void WordTransferWindow::saveAndExit()
{
    saveAndHide(trapLabel("ExitMenu_Click"));
}

// Asks about the open list's mark, which the constructor ties to the destination's, so one
// question covers both lists. The answer is also stored in the error state's errorResponse.
bool WordTransferWindow::mayLeave()
{
    if (!m_document.isModified())
        return true;
    const Answer answer = ui().question(tr("Do you really want to exit without saving changes?"));
    errorState().errorResponse = short(answer);
    return answer == Answer::Yes;
}

void WordTransferWindow::leaveUnsaved()
{
    // The destination's mark goes first, because reloadOpenList copies it back to the open list.
    // The reload then reads the open list again without the changes being given up.
    m_destinationList.setModified(false);
    m_document.setModified(false);
    hide();
    if (m_document.hasPath())
        reloadOpenList();
}

// Reached from the Cancel button and the Escape key. Without unsaved work it hides the window
// without a question; otherwise a refusal leaves everything as it was.
void WordTransferWindow::closeWithoutSaving()
{
    if (m_document.isModified()) {
        if (!mayLeave())
            return;
        leaveUnsaved();
    } else {
        hide();
    }
    if (m_document.entryCount() <= 0)
        emit welcomeRequested();
}

void WordTransferWindow::showHelp()
{
    ErrorTrap trap(trapLabel("HelpMenu_Click"));
    trap.step([] { ui().showHelpTopic(help::WordTransfer); });
}

// --- lists ---

void WordTransferWindow::emptySource()
{
    // Takes the rows out of the view only; the document keeps its words and path. While the flag
    // is off, a reset of the document does not show them again.
    m_sourceShown = false;
    m_sourceRows->setDocument(nullptr);
}

void WordTransferWindow::showSource()
{
    m_sourceShown = true;
    ListDocument *shown = m_document.isPictureList() ? nullptr : &m_document;
    // A document already bound is left as it is, since the model follows its changes by itself.
    if (m_sourceRows->document() != shown)
        m_sourceRows->setDocument(shown);
}

void WordTransferWindow::emptyDestination()
{
    // Acts on the document itself, unlike emptySource. Its path is still needed afterwards:
    // readBothLists reads it to load the destination, and openDestination clears it separately
    // when it is to go.
    startNewDestination(m_destinationList);
}

void WordTransferWindow::listSelectionChanged(QListView *chosen)
{
    // Clearing the other list below sends selectionChanged again and leads back here; the flag
    // ends that second call at once.
    if (m_inClick)
        return;
    m_inClick = true;
    // Rows are chosen in one list at a time: Add works on the source, Delete on the
    // destination.
    if (chosen->selectionModel()->hasSelection()) {
        // A row chosen in the source clears the destination's choice, enables Add and disables
        // Delete, and the reverse for the destination. An empty selection changes neither button.
        const bool source = chosen == m_source;
        (source ? m_destination : m_source)->clearSelection();
        m_add->setEnabled(source);
        m_delete->setEnabled(!source);
    }
    m_inClick = false;
}

void WordTransferWindow::clearSelections()
{
    // The flag keeps listSelectionChanged out of it, so callers must set the buttons themselves.
    m_inClick = true;
    m_source->clearSelection();
    m_destination->clearSelection();
    m_inClick = false;
}

void WordTransferWindow::reloadOpenList()
{
    // While this is set, leaveForPictureList and takeOpenedSource ignore the reset that load()
    // sends; otherwise the window would take its own reload for a list opened elsewhere.
    m_ownLoad = true;
    m_document.load();
    m_ownLoad = false;
    // The load clears the open list's mark, but transfers not yet saved still count as unsaved
    // work.
    if (m_destinationList.isModified())
        m_document.setModified(true);
}

// --- what loads elsewhere tell the window ---

void WordTransferWindow::leaveForPictureList()
{
    if (m_ownLoad)
        return; // loadSource says why itself
    m_destinationList.setModified(false);
    hide();
}

void WordTransferWindow::takeOpenedSource(const QString &path)
{
    // A hidden window has no need to follow, as showTransfer reads both lists when it opens.
    if (m_ownLoad || !isVisible())
        return;
    // Another list was opened while the window is up: it becomes the source; the
    // destination and what is not saved of it stay.
    emptySource();
    // The newly opened list is the destination itself, so the source is shown empty with no name.
    if (sameListFile(path, m_destinationList.path())) {
        m_sourceName->setPath(QString());
    } else {
        m_sourceName->setPath(path);
        showSource();
    }
    // The load clears the mark at its end; unsaved transfers set it again afterwards.
    if (m_destinationList.isModified())
        QMetaObject::invokeMethod(
            this, [this] {
                // Asked again because this runs later, from the event loop, when the destination
                // may have been saved or its changes undone.
                if (m_destinationList.isModified())
                    m_document.setModified(true);
            },
            Qt::QueuedConnection);
}

// --- window events ---

void WordTransferWindow::closeEvent(QCloseEvent *event)
{
    if (!m_document.isModified()) {
        event->accept();
        return;
    }
    if (!mayLeave()) {
        // An ignored close event keeps the window open with its lists untouched.
        event->ignore();
        return;
    }
    event->accept();
    leaveUnsaved();
    if (m_document.entryCount() <= 0)
        emit welcomeRequested();
}

void WordTransferWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The controls in the central widget are placed by hand, so each resize has to place them
    // again.
    layoutControls();
}

// Works out the horizontal places afresh from the current width, so repeated calls do not drift.
// The commands keep to one edge, and the two lists share the rest of the window below the frame.
void WordTransferWindow::layoutControls()
{
    using namespace transferui;
    const QWidget *central = centralWidget();
    // A resize may arrive while there is no central widget yet, and then there is nothing to
    // place.
    if (!central)
        return;
    const int w = central->width();
    const int h = central->height();
    auto px = [](int t) { return twips::toPixelsX(t); };
    auto py = [](int t) { return twips::toPixelsY(t); };
    // Places are worked out from the left; right to left they are mirrored in their holder.
    auto place = [](QWidget *widget, const QRect &fromLeft) {
        // Right to left, in a holder 1000 pixels wide, a widget at 100 with a width of 300 goes to
        // 600, so its right edge is 100 from the other side. Only the horizontal place changes, so
        // reading y() back is sound.
        widget->setGeometry(QStyle::visualRect(widget->parentWidget()->layoutDirection(),
                                               widget->parentWidget()->rect(), fromLeft));
    };

    const int margin = px(TransferMargin);
    const int commandLeft = w - margin - px(TransferCommandWidth);
    m_controls.widget(QStringLiteral("Line1"))->setGeometry(0, 0, w, py(30));
    for (const char *name : {"OKCommand", "CancelCommand"}) {
        QWidget *button = m_controls.widget(QString::fromLatin1(name));
        place(button, QRect(QPoint(commandLeft, button->y()), button->size()));
    }
    QWidget *frame = m_controls.widget(QStringLiteral("Frame1"));
    const int frameLeft = px(120);
    // The frame ends 60 twips before the commands but is never narrower than 3000.
    place(frame, QRect(frameLeft, frame->y(), std::max(px(3000), commandLeft - px(60) - frameLeft),
                       frame->height()));
    // The names take their width from the frame, so the frame must be placed first. In a frame of
    // 6000 twips they get 6000 - 2040 - 120 = 3840; below 2760 they stay at 600.
    const int nameLeft = px(2040);
    for (QWidget *name :
         {static_cast<QWidget *>(m_sourceName), static_cast<QWidget *>(m_destinationName)})
        place(name, QRect(nameLeft, name->y(),
                          std::max(px(600), frame->width() - nameLeft - px(120)), name->height()));
    for (const char *name : {"SourceCaption", "DestinationCaption"}) {
        QWidget *caption = m_controls.widget(QString::fromLatin1(name));
        place(caption, QRect(QPoint(px(120), caption->y()), caption->size()));
    }

    // The lists get equal halves. With, say, a width of 1000, margins of 20 and a gap of 60, each
    // is 450 wide; the right one starts at 530 and ends at 980, one margin from the edge.
    const int listWidth = (w - 2 * margin - px(TransferListGap)) / 2;
    const int listTop = py(TransferListTop);
    const int buttonHeight = py(TransferButtonHeight);
    // Below the list come a gap of 120 twips, the buttons and 240 of free space. The floor of 600
    // keeps the height from becoming tiny or negative in a low window.
    const int listHeight = std::max(py(600), h - listTop - py(120) - buttonHeight - py(240));
    const int rightLeft = margin + listWidth + px(TransferListGap);
    place(m_source, QRect(margin, listTop, listWidth, listHeight));
    place(m_destination, QRect(rightLeft, listTop, listWidth, listHeight));
    QWidget *sourceLabel = m_controls.widget(QStringLiteral("SourceLabel"));
    place(sourceLabel, QRect(QPoint(margin, sourceLabel->y()), sourceLabel->size()));
    QWidget *destinationLabel = m_controls.widget(QStringLiteral("DestinationLabel"));
    place(destinationLabel,
          QRect(QPoint(rightLeft, destinationLabel->y()), destinationLabel->size()));
    // Add and Delete sit under the left edge of the list they work on and move with its lower
    // edge.
    const int buttonTop = listTop + listHeight + py(120);
    place(m_add, QRect(QPoint(margin, buttonTop), m_add->size()));
    place(m_delete, QRect(QPoint(rightLeft, buttonTop), m_delete->size()));
}

bool WordTransferWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Installed on both lists, so each key is checked together with the list it was pressed in.
    // Returning true keeps the key from the view; a key pressed with a modifier goes on to it as
    // usual.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (watched == m_destination && key->key() == Qt::Key_Delete &&
            key->modifiers() == Qt::NoModifier) {
            deleteChosenWords();
            return true;
        }
        if (watched == m_source && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers() == Qt::NoModifier) {
            addChosenWords();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace lexicard
