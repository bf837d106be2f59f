/*
 * Runs a main window over one shared ListDocument, with a browse layout whose labels show the
 * chosen entry and an edit layout whose boxes take its text. Choosing a row loads the entry into
 * the boxes, and their change signals copy the text on into the labels; storing sends the text
 * from the boxes to the document. setLayout switches between the two and bars the save, open and
 * window-closing buttons while an entry is edited. The document's aboutToReload and reset signals
 * return the window to browsing and then show the new rows. Many handlers split their work into
 * ErrorTrap steps.
 */
#include "editors/ui/WordListEditor.h"

#include "core/ErrorTrap.h"
#include "widgets/HelpTopics.h"
#include "widgets/ListFileDialog.h"
#include "core/UserInterface.h"
#include "editors/EditorSettings.h"
#include "editors/ui/WordListEditorControls.h"
#include "editors/ui/MakePictureList.h"
#include "editors/ui/MathFactsDialog.h"
#include "editors/ui/ListBoxes.h"
#include "lists/ListFileFormat.h"
#include "lists/ListModel.h"
#include "widgets/DesignFont.h"
#include "widgets/NamedAction.h"
#include "widgets/SettingsControls.h"
#include "widgets/Centre.h"
#include "widgets/Twips.h"
#include "speech/ui/LanguageBox.h"
#include "speech/ui/SayButton.h"
#include "widgets/UndoActions.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QShortcut>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>

namespace lexicard {

namespace {

// Serves twice: as the smallest size of the central widget, and as the zero point from which
// eventFilter measures how far the window has grown.
QSize designPixels()
{
    return {twips::toPixelsX(DatabaseEditorWidth), twips::toPixelsY(DatabaseEditorHeight)};
}

// The failures of these handlers are logged and the next step runs.
ErrorTrap quietTrap(const char *handler)
{
    return ErrorTrap(QStringLiteral("DatabaseEditor.") + QString::fromLatin1(handler),
                     TrapStyle::QuietGoOn);
}

} // namespace

// The order of the calls matters. The controls must be built before they are looked up by name,
// and buildMenus must run before the first showBrowseControls, because setLayout uses the File
// menu, its actions and m_steps.
WordListEditor::WordListEditor(ListDocument &list, QWidget *parent)
    : QMainWindow(parent), m_document(list)
{
    setUpWindow(this, QStringLiteral("DatabaseEditor"), tr("Word List Editor"));

    m_central = new QWidget(this);
    setCentralWidget(m_central);
    m_controls.build(m_central, databaseEditorControls(), "lexicard::WordListEditor");
    m_central->setMinimumSize(designPixels());
    m_central->installEventFilter(this);

    m_search = m_controls.get<QLineEdit>(QStringLiteral("DatabaseBoxText"));
    m_list = m_controls.get<QListView>(QStringLiteral("DatabaseBox"));
    m_model = new ListModel(m_document, this);
    // A view gets a new selection model with setModel, so the model goes in before connectControls
    // connects to the row changes.
    m_list->setModel(m_model);
    m_path = m_controls.get<QLabel>(QStringLiteral("Label4"));
    m_wordLabel = m_controls.get<QLabel>(QStringLiteral("WordLabel"));
    m_definitionLabel = m_controls.get<QLabel>(QStringLiteral("DefinitionLabel"));
    m_wordBox = m_controls.get<QLineEdit>(QStringLiteral("WordBox"));
    m_definitionBox = m_controls.get<QPlainTextEdit>(QStringLiteral("DefinitionBox"));
    m_add = m_controls.get<QPushButton>(QStringLiteral("AddButton"));
    m_ok = m_controls.get<QPushButton>(QStringLiteral("OKButton"));
    m_edit = m_controls.get<QPushButton>(QStringLiteral("EditButton"));
    m_cancel = m_controls.get<QPushButton>(QStringLiteral("CancelButton"));
    m_delete = m_controls.get<QPushButton>(QStringLiteral("DeleteButton"));
    m_okCommand = m_controls.get<QPushButton>(QStringLiteral("OKCommand"));
    m_cancelCommand = m_controls.get<QPushButton>(QStringLiteral("CancelCommand"));

    // Words are shown as typed, never read as markup.
    for (QLabel *label : {m_path, m_wordLabel, m_definitionLabel})
        label->setTextFormat(Qt::PlainText);
    m_definitionLabel->setWordWrap(true);
    m_controls.get<QLabel>(QStringLiteral("Label3"))->setBuddy(m_list);
    m_controls.get<QLabel>(QStringLiteral("Label1"))->setBuddy(m_wordBox);
    m_controls.get<QLabel>(QStringLiteral("Label2"))->setBuddy(m_definitionBox);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);

    buildMenus();
    connectControls();
    // Escape is the Cancel of the layout shown: the add/edit Cancel, or the window's.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this,
            [this] { m_inEditLayout ? cancelEntry() : closeWithoutSaving(); });
    showBrowseControls();
    resize(sizeHint());
    followList();
    auto *language = qobject_cast<LanguageBox *>(m_controls.widget(QStringLiteral("LanguageBox")));
    // The word comes from whichever widget is showing, so in the edit layout a word can be heard
    // before it is stored.
    qobject_cast<SayButton *>(m_controls.widget(QStringLiteral("SayButton")))
        ->setSource(language, [this] {
            return m_wordBox->isVisible() ? m_wordBox->text() : m_wordLabel->text();
        });
    connect(&m_document, &ListDocument::reset, language,
            [this, language] { language->followList(m_document.path()); });
}

WordListEditor::~WordListEditor() = default;

void WordListEditor::followList()
{
    // An edit under way is dropped when a load begins: m_editedEntry is an index into the old
    // entries and could mean another entry afterwards.
    connect(&m_document, &ListDocument::aboutToReload, this, &WordListEditor::resetToBrowse);
    connect(&m_document, &ListDocument::reset, this, &WordListEditor::showLoadedList);
}

void WordListEditor::showLoadedList()
{
    showRows(true);
    // Picture lists are not edited in this window, so it hides itself; the path is still brought
    // up to date below.
    if (m_document.isPictureList())
        hide();
    // Losing the chosen row does not empty the boxes, so an empty list has to clear them here. The
    // first row is chosen only for a word list that was read to its end.
    if (m_model->count() == 0)
        clearBoxes();
    else if (!m_document.isPictureList() && m_document.readToTheEnd())
        selectPosition(0);
    showLoadedPath(m_document.path());
}

void WordListEditor::showRows(bool shown)
{
    ListDocument *document = shown ? &m_document : nullptr;
    // formActivate comes here at each activation, so the model is left alone when it already has
    // the right document.
    if (m_model->document() != document)
        m_model->setDocument(document);
}

void WordListEditor::buildMenus()
{
    // Each menu's items have a translation context of their own: their key letters
    // need only differ from each other.
    m_fileMenu = menuBar()->addMenu(tr("&File"));
    m_fileMenu->setObjectName(QStringLiteral("FileMenu"));
    QAction *open =
        addNamedAction(m_fileMenu, "OpenMenu",
                       QCoreApplication::translate("lexicard::WordListEditor/FileMenu", "&Open"));
    m_fileMenu->addSeparator();
    m_saveAlpha = addNamedAction(m_fileMenu, "SaveAlphaMenu",
                                 QCoreApplication::translate("lexicard::WordListEditor/FileMenu",
                                                             "Save In &Alphabetical Order"));
    m_saveEntry = addNamedAction(
        m_fileMenu, "SaveEntryMenu",
        QCoreApplication::translate("lexicard::WordListEditor/FileMenu", "Save In &Entry Order"));
    m_saveAlpha->setCheckable(true);
    m_saveEntry->setCheckable(true);
    // A starting value only; formActivate replaces both ticks with the stored ones.
    m_saveAlpha->setChecked(true);
    m_fileMenu->addSeparator();
    QAction *makePictures =
        addNamedAction(m_fileMenu, "MakePLMenu",
                       QCoreApplication::translate("lexicard::WordListEditor/FileMenu",
                                                   "Make a &Picture List..."));
    m_fileMenu->addSeparator();
    m_save =
        addNamedAction(m_fileMenu, "SaveMenu",
                       QCoreApplication::translate("lexicard::WordListEditor/FileMenu", "&Save"),
                       QKeySequence(Qt::CTRL | Qt::Key_S));
    m_exit = addNamedAction(
        m_fileMenu, "ExitMenu",
        QCoreApplication::translate("lexicard::WordListEditor/FileMenu", "Save and E&xit"));

    QMenu *edit = menuBar()->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("EditMenu"));
    m_undo =
        addNamedAction(edit, "EditMenuUndo",
                       QCoreApplication::translate("lexicard::WordListEditor/EditMenu", "&Undo"),
                       QKeySequence(Qt::CTRL | Qt::Key_U));
    // These actions work on the document's undo stack. m_undo above is separate: it restores the
    // text of the two boxes through undoTyping.
    m_steps = new UndoActions(edit, m_document.undoStack());
    edit->addSeparator();
    QAction *cut =
        addNamedAction(edit, "EditMenuCut",
                       QCoreApplication::translate("lexicard::WordListEditor/EditMenu", "Cu&t"),
                       QKeySequence(Qt::CTRL | Qt::Key_X));
    QAction *copy =
        addNamedAction(edit, "EditMenuCopy",
                       QCoreApplication::translate("lexicard::WordListEditor/EditMenu", "&Copy"),
                       QKeySequence(Qt::CTRL | Qt::Key_C));
    QAction *paste =
        addNamedAction(edit, "EditMenuPaste",
                       QCoreApplication::translate("lexicard::WordListEditor/EditMenu", "&Paste"),
                       QKeySequence(Qt::CTRL | Qt::Key_V));
    QAction *del =
        addNamedAction(edit, "EditMenuDelete",
                       QCoreApplication::translate("lexicard::WordListEditor/EditMenu", "&Delete"));
    edit->addSeparator();
    QAction *selectAll = addNamedAction(
        edit, "EditMenuSel",
        QCoreApplication::translate("lexicard::WordListEditor/EditMenu", "Select &All"),
        QKeySequence(Qt::CTRL | Qt::Key_A));

    // These two act when clicked themselves.
    m_addMath = menuBar()->addAction(tr("Add &Math Functions"));
    m_addMath->setObjectName(QStringLiteral("AddMathMenu"));
    QAction *help = menuBar()->addAction(tr("&Help"));
    help->setObjectName(QStringLiteral("HelpMenu"));

    connect(open, &QAction::triggered, this, &WordListEditor::openAnotherList);
    // Exactly one order is ticked after any click.
    connect(m_saveAlpha, &QAction::triggered, this,
            [this](bool ticked) { m_saveEntry->setChecked(!ticked); });
    // setChecked does not emit triggered, so the two handlers cannot set each other off. Clicking
    // the item that is ticked already unticks it and ticks the other one.
    connect(m_saveEntry, &QAction::triggered, this,
            [this](bool ticked) { m_saveAlpha->setChecked(!ticked); });
    connect(m_save, &QAction::triggered, this, &WordListEditor::save);
    connect(makePictures, &QAction::triggered, this, [this] {
        if (auto *dialog = makePictureListFrom(m_document, this))
            connect(dialog, &MakePictureList::pictureListSaved, this, [](const QString &path) {
                ui().message(tr("The picture list %1 is saved.").arg(path));
            });
    });
    connect(m_exit, &QAction::triggered, this, &WordListEditor::saveAndExit);
    connect(m_undo, &QAction::triggered, this, &WordListEditor::undoTyping);
    // One handler serves these five and tells them apart by object name, so renaming an action
    // above also means changing clipboardAction.
    for (QAction *a : {cut, copy, paste, del, selectAll})
        connect(a, &QAction::triggered, this, [this, a] { clipboardAction(a); });
    connect(m_addMath, &QAction::triggered, this, &WordListEditor::addMathFacts);
    connect(help, &QAction::triggered, this, [] { ui().showHelpTopic(help::WordListEditor); });
}

void WordListEditor::connectControls()
{
    // This signal comes for mouse, keyboard and program alike. m_quietSelection holds it back
    // where the program moves the choice only as a step on the way, as in findTyped and
    // deleteEntry.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (m_quietSelection)
            return;
        // A choice made in the list itself outranks a word typed before it.
        if (m_list->hasFocus())
            m_search->clear();
        showChosenEntry();
    });
    connect(m_list, &QAbstractItemView::doubleClicked, this, [this] { editEntry(); });
    connect(m_search, &QLineEdit::returnPressed, this, &WordListEditor::editEntry);
    // textEdited is sent for typing but not for clear() or setText(). With textChanged, each
    // emptying of the search field by the program would run findTyped and lose the chosen row.
    connect(m_search, &QLineEdit::textEdited, this, &WordListEditor::findTyped);
    m_list->installEventFilter(this);
    m_search->installEventFilter(this);

    // Here textChanged is wanted, because text put in by the program must reach the labels as
    // well; m_byProgram then tells it from typing.
    connect(m_wordBox, &QLineEdit::textChanged, this, [this] { textBoxChanged(true); });
    connect(m_definitionBox, &QPlainTextEdit::textChanged, this, [this] { textBoxChanged(false); });
    connect(m_wordBox, &QLineEdit::returnPressed, this, &WordListEditor::storeEntry);
    m_definitionBox->setToolTip(
        tr("Enter starts a new line; Ctrl+Enter stores the entry, as OK does."));

    connect(m_add, &QPushButton::clicked, this, &WordListEditor::addEntry);
    connect(m_edit, &QPushButton::clicked, this, &WordListEditor::editEntry);
    connect(m_delete, &QPushButton::clicked, this, &WordListEditor::deleteEntry);
    connect(m_ok, &QPushButton::clicked, this, &WordListEditor::storeEntry);
    connect(m_cancel, &QPushButton::clicked, this, &WordListEditor::cancelEntry);
    connect(m_okCommand, &QPushButton::clicked, this, &WordListEditor::saveAndClose);
    connect(m_cancelCommand, &QPushButton::clicked, this, &WordListEditor::closeWithoutSaving);
    for (QWidget *w :
         std::initializer_list<QWidget *>{m_wordBox, m_definitionBox, m_add, m_ok, m_edit, m_cancel,
                                          m_delete, m_okCommand, m_cancelCommand})
        w->installEventFilter(this);
}

void WordListEditor::showEditor()
{
    // Centred only when it comes up from hidden, so a window the person has moved stays where it
    // is.
    if (!isVisible()) {
        show();
        centreOnScreen(this);
    }
    raise();
    activateWindow();
    // A window that is active already gets no activation event, so the refresh is called directly.
    formActivate();
}

// --- state of the window ---

void WordListEditor::formActivate()
{
    // Each part is a step of its own, so that ticks that cannot be read do not keep the buttons,
    // the rows or the path from being set.
    ErrorTrap trap = quietTrap("Form_Activate");
    trap.step([&] {
        const auto ticks = saveorder::fields(saveorder::EditorSection);
        showFields<saveorder::Ticks>(this, ticks, saveorder::read(saveorder::EditorSection));
    });
    trap.step([&] {
        if (m_document.hasPath()) {
            showRows(true);
            enableButtons();
        } else {
            // Taking the rows away does not empty the boxes, since showChosenEntry returns early
            // without a chosen row. clearBoxes removes the last entry of the list shown before.
            showRows(false);
            disableButtons();
            clearBoxes();
        }
    });
    trap.step([&] { m_search->clear(); });
    trap.step([&] { m_path->setText(m_document.path()); });
}

void WordListEditor::disableButtons()
{
    for (QPushButton *b : {m_add, m_edit, m_delete})
        b->setEnabled(false);
}

void WordListEditor::enableButtons()
{
    for (QPushButton *b : {m_add, m_edit, m_delete})
        b->setEnabled(true);
}

void WordListEditor::showEditControls()
{
    setLayout(true);
}

void WordListEditor::showBrowseControls()
{
    setLayout(false);
    // A typed word has served once it was added, edited or given up.
    m_search->clear();
}

// The one place where the layout changes. Each widget of one layout is shown exactly when its
// counterpart is hidden, and m_inEditLayout, which the handlers test before they act, changes
// together with them.
void WordListEditor::setLayout(bool editing)
{
    m_inEditLayout = editing;
    for (QPushButton *b : {m_add, m_edit, m_delete})
        b->setVisible(!editing);
    m_ok->setVisible(editing);
    m_cancel->setVisible(editing);
    m_search->setEnabled(!editing);
    m_list->setEnabled(!editing);
    m_wordLabel->setVisible(!editing);
    m_definitionLabel->setVisible(!editing);
    m_wordBox->setVisible(editing);
    m_definitionBox->setVisible(editing);
    for (QAction *a : {m_save, m_exit})
        a->setEnabled(!editing);
    m_okCommand->setEnabled(!editing);
    m_cancelCommand->setEnabled(!editing);
    m_fileMenu->setEnabled(!editing);
    // Undoing or redoing a list step during an edit could shift the entries, and m_editedEntry
    // would then point at the wrong one.
    m_steps->setAllowed(!editing);
    m_fileMenu->menuAction()->setEnabled(!editing);
    m_ok->setDefault(editing);
}

int WordListEditor::selectedPosition() const
{
    // One item at most is chosen, and it is the current one; none is -1.
    return m_list->currentIndex().row();
}

// The lookup works on the view itself, so its result is read back from the current row. The trap
// belongs to the caller, whose style decides what a failed lookup does.
int WordListEditor::searchedPosition(ErrorTrap &trap)
{
    // The typed word is looked up first; without an entry chosen there is nothing to
    // work on.
    trap.step([&] { findListItem(m_search->text(), *m_list); });
    const int position = selectedPosition();
    if (position < 0)
        ui().beep();
    return position;
}

// Leads on to showChosenEntry through the row signal, unless m_quietSelection is set. Choosing the
// row that is current already sends no signal, so nothing is shown again. A position of -1 leaves
// no row chosen.
void WordListEditor::selectPosition(int position)
{
    // The row alone is chosen, as a click chooses it.
    m_list->selectionModel()->setCurrentIndex(m_model->index(position),
                                              QItemSelectionModel::ClearAndSelect);
}

void WordListEditor::setCurrentRowQuietly(int row)
{
    // The rollback puts back the former value, not simply false, on every way out, so a quiet
    // section inside another one does not end the outer one early.
    const QScopedValueRollback quiet(m_quietSelection, true);
    selectPosition(row);
}

QList<EditorRow> WordListEditor::rows() const
{
    return m_model->rows();
}

// Rows and entries are counted apart. With 2 rows over 3 entries the result is 3, so no entry is
// overwritten; with no rows it is 0, even if the document still holds entries.
int WordListEditor::nextEntryIndex() const
{
    return m_model->count() == 0 ? 0 : int(m_document.entries().size());
}

bool WordListEditor::saveAlphabetically() const
{
    return m_saveAlpha->isChecked();
}

// --- the text boxes ---

void WordListEditor::setBoxText(QLineEdit *box, const QString &text)
{
    // The change signal runs textBoxChanged before setText returns, so the flag has to be up
    // around the call and down right after it.
    m_byProgram = true;
    box->setText(text);
    m_byProgram = false;
}

void WordListEditor::setBoxText(QPlainTextEdit *box, const QString &text)
{
    m_byProgram = true;
    box->setPlainText(text);
    m_byProgram = false;
}

void WordListEditor::textBoxChanged(bool word)
{
    // Typing, pasting and cutting are edits; what the program shows is not.
    if (!m_byProgram)
        m_document.markTyped();
    // This is how the browse labels get their text: showEntry writes to the boxes alone and relies
    // on this copy.
    if (word)
        m_wordLabel->setText(m_wordBox->text());
    else
        m_definitionLabel->setText(m_definitionBox->toPlainText());
    // Program text enables Undo too, which is why handlers that show or store an entry switch it
    // off as their last act.
    m_undo->setEnabled(true);
}

void WordListEditor::clearBoxes()
{
    setBoxText(m_wordBox, QString());
    setBoxText(m_definitionBox, QString());
}

void WordListEditor::showEntry(int index)
{
    ErrorTrap trap(QStringLiteral("DatabaseEditor.DisplayRecord"));
    trap.step([&] {
        const ListEntry &entry = m_document.entryAt(index);
        // The outer spaces are cut from the shown text only. The entry keeps them until the boxes
        // are stored over it.
        setBoxText(m_wordBox, trimSpaces(entry.word));
        setBoxText(m_definitionBox, trimSpaces(entry.definition));
    });
}

void WordListEditor::storeEntryAt(int index)
{
    ErrorTrap trap(QStringLiteral("DatabaseEditor.MakeRecord"));
    trap.step([&] {
        // The text is stored as it stands in the boxes, outer spaces included; storeEntry has only
        // made sure that the word is not blank.
        m_document.putEntry(index,
                            ListEntry{m_wordBox->text(), m_definitionBox->toPlainText(), 0});
    });
}

// --- handlers ---

void WordListEditor::showChosenEntry()
{
    // Without a chosen row the boxes keep their text. Callers that want them empty, such as
    // cancelEntry and deleteEntry, clear them themselves.
    const int position = selectedPosition();
    if (position < 0) {
        m_undo->setEnabled(false);
        return;
    }
    ErrorTrap trap(QStringLiteral("DatabaseEditor.DatabaseBox_Click"));
    int index = -1;
    if (!trap.step([&] {
            index = m_model->entryIndex(position);
            m_selectedPosition = position;
        }))
        return;
    // In the edit layout the boxes hold what is being typed, so a change of row must not load
    // another entry over it.
    if (!m_inEditLayout && !trap.step([&] { showEntry(index); }))
        return;
    m_undo->setEnabled(false);
}

void WordListEditor::findTyped()
{
    // A typed word stands for itself: the item chosen before is no longer the choice.
    setCurrentRowQuietly(-1);
    const QString typed = m_search->text().trimmed();
    if (typed.isEmpty())
        return;
    // The first row that starts with the typed text wins, whatever its case, and it is scrolled to
    // without being chosen. In a list of Apple, Cat and Car, typing "ca" brings Cat to the top.
    // The entry is chosen later, when Enter or a button starts the real lookup.
    for (int i = 0; i < m_model->count(); ++i) {
        if (m_model->text(i).trimmed().startsWith(typed, Qt::CaseInsensitive)) {
            m_list->scrollTo(m_model->index(i), QAbstractItemView::PositionAtTop);
            return;
        }
    }
}

void WordListEditor::addEntry()
{
    ErrorTrap trap = quietTrap("AddButton_Click");
    // The lookup can choose a row, which loads its entry into the boxes, so they are cleared after
    // it and not before. When no row is chosen afterwards, the typed word is carried into the word
    // box and need not be typed again.
    trap.step([&] { findListItem(m_search->text(), *m_list); });
    trap.step([&] { clearBoxes(); });
    trap.step([&] {
        if (selectedPosition() < 0)
            setBoxText(m_wordBox, m_search->text());
    });
    trap.step([&] {
        // The word box is hidden until the edit layout is up, so it gets the focus last. With
        // m_editing false, storeEntry appends and undoTyping empties the boxes.
        showEditControls();
        m_editing = false;
        m_wordBox->setFocus();
    });
}

void WordListEditor::editEntry()
{
    // Enter and a double click also lead here, so the state of the Edit button is tested: they
    // must do nothing while no list file is open or while an edit is running.
    if (!m_edit->isEnabled() || m_inEditLayout)
        return;
    ErrorTrap trap = quietTrap("EditButton_Click");
    const int position = searchedPosition(trap);
    if (position < 0)
        return;
    trap.step([&] {
        showEditControls();
        m_editing = true;
        // The entry's index is kept instead of its row, because rows can stand in another order
        // than entries. The boxes are not filled here; showChosenEntry does that when a row is
        // chosen.
        m_editedEntry = m_model->entryIndex(position);
        m_wordBox->setFocus();
    });
}

void WordListEditor::storeEntry()
{
    if (!m_inEditLayout)
        return;
    // A word made of spaces alone is not stored. The edit layout stays open, so the person can go
    // on typing.
    if (trimSpaces(m_wordBox->text()).isEmpty()) {
        m_undo->setEnabled(false);
        return;
    }
    ErrorTrap trap = quietTrap("OKButton_Click");
    if (!m_editing) {
        const int index = nextEntryIndex();
        // Indexes count from 0, so the highest one allowed is MaxListEntries - 1. Returning here
        // keeps the edit layout and the typed text, which the person would otherwise lose.
        if (index >= MaxListEntries) {
            ui().message(tr("A list holds at most %1 entries. Delete an entry before "
                            "you add another.")
                             .arg(MaxListEntries));
            return;
        }
        trap.step([&] { storeEntryAt(index); });
        // This runs while the edit layout is still up, so showChosenEntry notes the new row but
        // does not load the boxes again.
        trap.step([&] { selectPosition(m_model->count() - 1); });
        trap.step([&] {
            showBrowseControls();
            m_add->setFocus();
        });
    } else {
        trap.step([&] {
            m_document.replaceEntry(m_editedEntry,
                                    ListEntry{m_wordBox->text(), m_definitionBox->toPlainText(), 0});
        });
        trap.step([&] {
            showBrowseControls();
            m_list->setFocus();
        });
    }
    m_undo->setEnabled(false);
}

void WordListEditor::cancelEntry()
{
    // The layout goes back first, because showChosenEntry loads the boxes only outside the edit
    // layout. The other way round, the text given up would stay in the labels.
    showBrowseControls();
    if (m_model->count() == 0) {
        clearBoxes();
        m_add->setFocus();
    } else if (selectedPosition() < 0) {
        // What was given up is not shown as if it were an entry.
        clearBoxes();
    } else {
        showChosenEntry();
    }
    m_undo->setEnabled(false);
}

void WordListEditor::deleteEntry()
{
    ErrorTrap trap = quietTrap("DeleteButton_Click");
    const int position = searchedPosition(trap);
    if (position < 0)
        return;
    trap.step([&] {
        // The index is looked up before the removal; afterwards the same position belongs to
        // another row or to none.
        const int index = m_model->entryIndex(position);
        // The view moves the choice off a removed row; that is not a click.
        const QScopedValueRollback quiet(m_quietSelection, true);
        // A deletion is lost at the next load unless it is saved.
        m_document.removeEntry(index);
        // With no row chosen, the choice made in the next step is sure to be a change and to send
        // its signal. After row 0 is deleted, the view could already stand on the new row 0, and
        // the deleted entry would stay on show.
        selectPosition(-1);
    });
    trap.step([&] {
        // The row above takes over: after row 3 is deleted, row 2 is chosen, and after row 0, the
        // new row 0. The test below fails only when no rows are left, as 0 is not less than 0.
        const int next = position == 0 ? 0 : position - 1;
        if (next < m_model->count()) {
            selectPosition(next);
        } else {
            // Nothing is left to show; the deleted entry is not shown as if it were.
            clearBoxes();
            m_undo->setEnabled(false);
        }
    });
}

// Both boxes go back in one step, to the stored entry when one is edited and to empty text when
// one is added. Filling them enables Undo again through textBoxChanged, so it is disabled last.
void WordListEditor::undoTyping()
{
    if (m_editing)
        showEntry(m_editedEntry);
    else
        clearBoxes();
    m_undo->setEnabled(false);
}

// Only the two entry boxes count. With the focus anywhere else, the search field included, the
// result is null and clipboardAction does nothing.
QWidget *WordListEditor::focusedTextBox() const
{
    QWidget *focused = focusWidget();
    if (focused == m_wordBox || focused == m_definitionBox)
        return focused;
    return nullptr;
}

void WordListEditor::clipboardAction(QAction *action)
{
    QWidget *box = focusedTextBox();
    if (!box)
        return;
    const QString name = action->objectName();
    // The two box classes have no common base with cut or paste, so each gets its own branch.
    // Delete inserts an empty string here, which replaces the selection and leaves the clipboard
    // alone.
    if (auto *line = qobject_cast<QLineEdit *>(box)) {
        if (name == QStringLiteral("EditMenuCut"))
            line->cut();
        else if (name == QStringLiteral("EditMenuCopy"))
            line->copy();
        else if (name == QStringLiteral("EditMenuPaste"))
            line->paste();
        else if (name == QStringLiteral("EditMenuDelete") && line->hasSelectedText())
            line->insert(QString());
        else if (name == QStringLiteral("EditMenuSel"))
            line->selectAll();
        return;
    }
    // No null test is needed: focusedTextBox returns one of two boxes, and the line edit has been
    // dealt with above.
    auto *text = qobject_cast<QPlainTextEdit *>(box);
    if (name == QStringLiteral("EditMenuCut"))
        text->cut();
    else if (name == QStringLiteral("EditMenuCopy"))
        text->copy();
    else if (name == QStringLiteral("EditMenuPaste"))
        text->paste();
    else if (name == QStringLiteral("EditMenuDelete"))
        text->textCursor().removeSelectedText();
    else if (name == QStringLiteral("EditMenuSel"))
        text->selectAll();
}

void WordListEditor::save()
{
    if (m_inEditLayout)
        return;
    // Taken before the save, because the reload after it runs showLoadedList, which can move the
    // choice to the first row.
    const int position = selectedPosition();
    saveList();
    m_list->setFocus();
    // The same place, not the same entry: the list has been read again in file order.
    if (position >= 0 && position < m_model->count())
        selectPosition(position);
}

// The counterpart of the first step in formActivate; both must use the same section and fields, or
// the ticks would not come back as they were left.
void WordListEditor::saveTicks()
{
    const auto ticks = saveorder::fields(saveorder::EditorSection);
    saveorder::write(saveorder::EditorSection, shownFields<saveorder::Ticks>(this, ticks));
}

void WordListEditor::saveList()
{
    if (saveWordList(m_document, rows(), saveAlphabetically()) == SaveOutcome::NothingToSave)
        ui().message(tr("This word list does not contain any words. It will not be saved."));
}

// Closes a document without entries and leaves any other open. Its callers have hidden the window
// by then.
void WordListEditor::showWelcomeIfEmpty()
{
    if (m_document.entryCount() <= 0)
        m_document.close();
}

void WordListEditor::saveAndClose()
{
    if (m_inEditLayout)
        return;
    hide();
    // Written apart from the list, so the chosen order is kept even when there is nothing to save.
    saveTicks();
    if (!m_document.isPictureList())
        saveList();
    showWelcomeIfEmpty();
}

void WordListEditor::saveAndExit()
{
    if (m_inEditLayout)
        return;
    hide();
    saveTicks();
    saveList();
    showWelcomeIfEmpty();
}

bool WordListEditor::leaveWithoutSaving()
{
    if (!m_document.isModified()) {
        hide();
        return true;
    }
    // Only a No keeps the window and its changes. Any other answer goes on to discard them.
    if (ui().question(tr("Do you really want to exit without saving changes?")) == Answer::No)
        return false;
    m_document.setModified(false);
    hide();
    // Giving up the changes means reading the file again, since the edits were made in the shared
    // document itself.
    m_document.load();
    return true;
}

void WordListEditor::closeWithoutSaving()
{
    if (m_inEditLayout)
        return;
    if (!leaveWithoutSaving())
        return;
    showWelcomeIfEmpty();
}

void WordListEditor::closeEvent(QCloseEvent *event)
{
    // Read beforehand, because leaveWithoutSaving clears the flag. A window closed without changes
    // leaves even an empty document open.
    const bool asked = m_document.isModified();
    if (!leaveWithoutSaving()) {
        event->ignore();
        return;
    }
    event->accept();
    if (asked)
        showWelcomeIfEmpty();
}

void WordListEditor::openAnotherList()
{
    if (m_inEditLayout)
        return;
    // A cancelled file dialog ends the command without a word. Other failures show the message and
    // return no action of their own.
    ErrorTrap trap(QStringLiteral("DatabaseEditor.OpenMenu_Click"), TrapStyle::Ask,
                   [](const Failure &f) -> std::optional<TrapAction> {
                       if (f.number == failure::CancelError)
                           return TrapAction::Leave;
                       ui().message(tr("Error loading from file."));
                       return std::nullopt;
                   });
    // The open list is saved before a new one is chosen. If this step fails, the command ends with
    // the old path still set.
    if (!trap.step([&] {
            if (!m_document.isPictureList())
                saveList();
        }))
        return;
    QString chosen;
    if (!trap.step([&] { chosen = chooseListFile(); }))
        return;
    // load() takes no path and works from the document's own, so the path must be set first.
    if (!trap.step([&] { m_document.setPath(chosen); }))
        return;
    if (!trap.step([&] { chosen.isEmpty() ? disableButtons() : enableButtons(); }))
        return;
    if (!chosen.isEmpty() && !trap.step([&] { m_document.load(); }))
        return;
    trap.step([&] {
        // What kind of list the file holds is known only once it is loaded, so this test comes
        // last.
        if (!m_document.isPictureList()) {
            m_add->setFocus();
            return;
        }
        ui().message(tr("This is not a word list. The word list editor will be closed."));
        hide();
    });
}

void WordListEditor::addMathFacts()
{
    MathFactsDialog dialog(m_document, nextEntryIndex(), this);
    connect(&dialog, &MathFactsDialog::factsAdded, this, &WordListEditor::showAddedFacts);
    dialog.exec();
    // changeEvent skips the refresh while a modal dialog is up, so it is made here. A hidden
    // window is left out, as showEditor refreshes it when it is next shown.
    if (isVisible())
        formActivate();
}

void WordListEditor::showAddedFacts(int, int count)
{
    if (count <= 0)
        return;
    // The facts stand at the end of the list, so the last row is the last fact added and the first
    // index is not needed.
    selectPosition(m_model->count() - 1);
    m_list->scrollToBottom();
}

// --- what a load tells the window ---

void WordListEditor::resetToBrowse()
{
    clearBoxes();
    // Clearing a word box that is empty already sends no change signal, so the labels are emptied
    // directly as well.
    m_wordLabel->clear();
    m_definitionLabel->clear();
    showBrowseControls();
}

void WordListEditor::showLoadedPath(const QString &path)
{
    m_path->setText(path);
    // The label's name says what it is; screen readers read the path from here.
    m_path->setAccessibleDescription(path);
    m_path->setToolTip(path);
}

// --- window events ---

void WordListEditor::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // The event comes both when the window gains and when it loses activation; only the gain
    // counts. Under a modal dialog the refresh is left out, since it would empty the search field
    // behind it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible() &&
        !QApplication::activeModalWidget())
        formActivate();
}

bool WordListEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_central && event->type() == QEvent::Resize) {
        // The growth is measured from the design size, not from the last resize. A central widget
        // 40 pixels wider than designed gives 40, however many resizes led there, so rounding
        // errors do not add up.
        m_controls.follow(m_central->size() - designPixels());
        return false;
    }
    if (watched == m_search) {
        // Ctrl+Z and Ctrl+Shift+Z undo and redo the list's steps, not the typed search.
        const auto *key = static_cast<QKeyEvent *>(event);
        // Returning true keeps the line edit from claiming these keys, so they go on to the
        // window's shortcuts. The event is read as a key event only after its type has matched,
        // which the order of the && ensures.
        return event->type() == QEvent::ShortcutOverride &&
               (key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Z) ||
                key->keyCombination() == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z));
    }
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent *>(event)->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_U))
        return true; // Undo of the Edit menu, not the text box's own delete-line key
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == m_list) {
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            editEntry();
            return true;
        }
        return false;
    }
    // Enter in the definition starts a new line of it; Ctrl+Enter stores the entry.
    if (watched == m_definitionBox && m_inEditLayout &&
        (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        (key->modifiers() & Qt::ControlModifier)) {
        storeEntry();
        return true;
    }
    // Escape leaves the add/edit layout as its Cancel does.
    if (key->key() == Qt::Key_Escape && m_inEditLayout) {
        cancelEntry();
        return true;
    }
    // In the browse layout only the entry list takes typed characters.
    const QString text = key->text();
    // Space is let through because it presses the focused button, and Ctrl and Alt combinations
    // because they are shortcuts. With the focus on the Add button, a plain x beeps, while Tab,
    // which is not printable, moves on as usual.
    const bool character = text.size() == 1 && text.front().isPrint() &&
                           text.front() != QLatin1Char(' ') &&
                           !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!m_inEditLayout && character) {
        ui().beep();
        return true;
    }
    return false;
}

} // namespace lexicard
