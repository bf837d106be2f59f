/*
 * Drives the window where a picture list is browsed, changed, saved and left. It has two layouts,
 * browse and add/edit, and whether the OK button is hidden tells which one is showing. The list
 * box shows the document through a sorting proxy, so a row must be turned into an entry index
 * before the document is touched. An add or edit records its target in m_editing and
 * m_editedEntry, and the text boxes reach the document only when the entry is stored. The
 * document's reset signal refills the view, and leaving hides the window rather than destroying
 * it.
 */
#include "editors/ui/PictureListEditor.h"

#include "core/ErrorReporter.h"
#include "core/ErrorTrap.h"
#include "widgets/HelpTopics.h"
#include "widgets/ListFileDialog.h"
#include "core/UserInterface.h"
#include "editors/ui/PictureFinder.h"
#include "editors/ui/ListBoxes.h"
#include "editors/ui/PictureBox.h"
#include "editors/ui/PictureListLayout.h"
#include "lists/Collation.h"
#include "lists/ListFileFormat.h"
#include "lists/ListModel.h"
#include "lists/ListWriters.h"
#include "widgets/DesignFont.h"
#include "widgets/Centre.h"
#include "widgets/Twips.h"
#include "speech/ui/LanguageBox.h"
#include "speech/ui/SayButton.h"
#include "widgets/UndoActions.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QItemSelectionModel>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>

#include <algorithm>

namespace lexicard {

namespace {

// Marks the controls that take typed keys in the browse layout.
const char *const TagProperty = "tag";
const QString searchTag = QStringLiteral("SearchString");

// A free function has no tr() of its own, so the context is spelled out to keep the text among the
// class's translations.
QString notPictureList()
{
    return QCoreApplication::translate(
        "lexicard::PictureListEditor",
        "This is not a picture list. The picture list editor will be closed.");
}

// Runs `work`, passing over any failure: the steps that ignore failures.
void ignoringFailures(const std::function<void()> &work)
{
    // Only Failure is swallowed; any other exception passes through. Whatever `work` did before it
    // failed stays done, and the steps after the failing one are skipped.
    try {
        work();
    } catch (const Failure &) {
    }
}

} // namespace

// The list's captions in alphabetical order, entries that compare equal in their order,
// so the binary search of findListItem finds every caption. Rows show only while the
// open list is a picture list and the editor has not emptied its view.
class CaptionOrder : public QSortFilterProxyModel
{
public:
    // Dynamic sorting keeps an order up to date but does not choose one. Without the sort(0) call
    // the proxy would keep the source order, and the binary search over captions would miss
    // entries.
    CaptionOrder(ListModel *rows, QObject *parent) : QSortFilterProxyModel(parent), m_rows(rows)
    {
        setSourceModel(rows);
        setDynamicSortFilter(true);
        sort(0);
    }

    void setShowing(bool showing)
    {
        // Filtering again can drop rows and their selection, so an unchanged state does no work.
        if (showing == m_showing)
            return;
        m_showing = showing;
        invalidateFilter();
    }

    // `row` must be a shown row. For any other, index() is invalid and its data converts to 0,
    // which looks like the first entry, so callers test for -1 first.
    int entryIndex(int row) const { return index(row, 0).data(EntryIndexRole).toInt(); }
    // The row of the entry at `entry`; -1 when it is not shown.
    int rowOf(int entry) const
    {
        const int sourceRow = m_rows->rowOf(entry);
        // A source row that the filter hides maps to an invalid index, whose row() is also -1, so
        // both ways of not being shown give the same answer.
        return sourceRow < 0 ? -1 : mapFromSource(m_rows->index(sourceRow)).row();
    }

protected:
    bool filterAcceptsRow(int, const QModelIndex &) const override
    {
        // The row itself is not looked at: either every row shows or none does. The answer hangs
        // on state outside the row, which is why setShowing has to invalidate the filter.
        return m_showing && m_rows->document() && m_rows->document()->isPictureList();
    }
    bool lessThan(const QModelIndex &a, const QModelIndex &b) const override
    {
        const QList<ListEntry> &entries = m_rows->document()->entries();
        const int ea = m_rows->entryIndex(a.row());
        const int eb = m_rows->entryIndex(b.row());
        // Captions are compared without outer spaces, and ties fall back to the entry index. With
        // "cat" at entry 2 and "cat " at entry 5, the trimmed texts are equal and 2 < 5 puts entry
        // 2 first. The tie-break keeps the order of duplicates definite.
        const int order =
            compareListTexts(entries.at(ea).word.trimmed(), entries.at(eb).word.trimmed());
        return order != 0 ? order < 0 : ea < eb;
    }

private:
    ListModel *m_rows;
    bool m_showing = true;
};

PictureListEditor::PictureListEditor(ListDocument &list, QWidget *parent)
    : QMainWindow(parent), m_document(list)
{
    setUpWindow(this, QStringLiteral("PictureListEditor"), tr("Picture List Editor"));

    auto *central = new QWidget(this);
    setCentralWidget(central);
    m_controls.build(central, layout::pictureListEditor(), "lexicard::PictureListEditor");
    central->setMinimumSize(twips::toPixels(layout::pictureListEditorSize()));
    const controls::ControlSet &c = m_controls;
    m_list = c.get<QListView>(QStringLiteral("DatabaseBox"));
    m_rows = new CaptionOrder(new ListModel(m_document, this), this);
    m_list->setModel(m_rows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_search = c.get<QLineEdit>(QStringLiteral("DatabaseBoxText"));
    m_wordBox = c.get<QLineEdit>(QStringLiteral("WordBox"));
    m_definitionBox = c.get<QLineEdit>(QStringLiteral("DefinitionBox"));
    m_wordLabel = c.get<QLabel>(QStringLiteral("WordLabel"));
    m_definitionLabel = c.get<QLabel>(QStringLiteral("DefinitionLabel"));
    m_pathLabel = c.get<QLabel>(QStringLiteral("Label4"));
    m_preview = c.get<PictureBox>(QStringLiteral("Image1"));
    m_preview->setDesignSize(m_preview->size());
    m_add = c.get<QPushButton>(QStringLiteral("AddButton"));
    m_edit = c.get<QPushButton>(QStringLiteral("EditButton"));
    m_delete = c.get<QPushButton>(QStringLiteral("DeleteButton"));
    m_ok = c.get<QPushButton>(QStringLiteral("OKButton"));
    m_cancel = c.get<QPushButton>(QStringLiteral("CancelButton"));
    m_browse = c.get<QPushButton>(QStringLiteral("Command1"));
    m_search->setProperty(TagProperty, searchTag);
    m_list->setProperty(TagProperty, searchTag);
    m_wordLabel->setBuddy(m_wordBox);
    c.get<QLabel>(QStringLiteral("Label1"))->setBuddy(m_wordBox);
    c.get<QLabel>(QStringLiteral("Label2"))->setBuddy(m_definitionBox);
    setTabOrder(m_search, m_list);

    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    QAction *open = file->addAction(
        QCoreApplication::translate("lexicard::PictureListEditor/FileMenu", "&Open"));
    open->setObjectName(QStringLiteral("OpenMenu"));
    QAction *save = file->addAction(
        QCoreApplication::translate("lexicard::PictureListEditor/FileMenu", "&Save"));
    save->setObjectName(QStringLiteral("FileMenuSave"));
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    QAction *exit = file->addAction(
        QCoreApplication::translate("lexicard::PictureListEditor/FileMenu", "Save and E&xit"));
    exit->setObjectName(QStringLiteral("ExitMenu"));
    QMenu *edit = menuBar()->addMenu(tr("Edi&t"));
    edit->setObjectName(QStringLiteral("EditMenu"));
    m_steps = new UndoActions(edit, m_document.undoStack());
    // Help acts when clicked itself.
    QAction *help = menuBar()->addAction(tr("&Help"));
    help->setObjectName(QStringLiteral("HelpMenu"));

    // The design size covers the central widget only, so the menu bar's height is added on top. A
    // 400 by 300 design with a 22 pixel menu bar gives a window of 400 by 322.
    const QSize client(centralWidget()->minimumSize());
    resize(client.width(), client.height() + menuBar()->sizeHint().height());

    connect(open, &QAction::triggered, this, &PictureListEditor::openAnotherList);
    connect(save, &QAction::triggered, this, &PictureListEditor::save);
    connect(exit, &QAction::triggered, this, &PictureListEditor::saveAndExit);
    connect(help, &QAction::triggered, this,
            [] { ui().showHelpTopic(help::PictureListEditor); });
    connect(m_add, &QPushButton::clicked, this, &PictureListEditor::addEntry);
    connect(m_edit, &QPushButton::clicked, this, &PictureListEditor::editEntry);
    connect(m_delete, &QPushButton::clicked, this, &PictureListEditor::deleteEntry);
    connect(m_ok, &QPushButton::clicked, this, &PictureListEditor::storeEntry);
    connect(m_cancel, &QPushButton::clicked, this, &PictureListEditor::cancelEntry);
    connect(m_browse, &QPushButton::clicked, this, &PictureListEditor::browse);
    connect(c.get<QPushButton>(QStringLiteral("OKCommand")), &QPushButton::clicked, this,
            &PictureListEditor::saveAndExit);
    connect(c.get<QPushButton>(QStringLiteral("CancelCommand")), &QPushButton::clicked, this,
            &PictureListEditor::closeWithoutSaving);
    // This must come after setModel, which gives the view a new selection model; a connection made
    // earlier would watch the old one.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PictureListEditor::selectionChanged);
    // Only what the person types counts as a change; texts the editor puts in do not.
    connect(m_wordBox, &QLineEdit::textEdited, this, &PictureListEditor::textEdited);
    connect(m_definitionBox, &QLineEdit::textEdited, this, &PictureListEditor::textEdited);
    // Enter in either box stores the entry, as OK does.
    connect(m_wordBox, &QLineEdit::returnPressed, this, &PictureListEditor::storeEntry);
    connect(m_definitionBox, &QLineEdit::returnPressed, this, &PictureListEditor::storeEntry);
    // Escape is the Cancel of the layout shown: the add/edit Cancel, or the window's.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this,
            [this] { inEditLayout() ? cancelEntry() : closeWithoutSaving(); });
    // textChanged fires for typed and programmatic changes alike, so the labels of the browse
    // layout mirror the boxes even while these are hidden. Filling or clearing a box is enough to
    // update its label.
    connect(m_wordBox, &QLineEdit::textChanged, m_wordLabel, &QLabel::setText);
    connect(m_definitionBox, &QLineEdit::textChanged, m_definitionLabel, &QLabel::setText);

    // Installed on the application, the filter also sees events meant for other windows, which is
    // why eventFilter compares the target's window with this one.
    qApp->installEventFilter(this);
    followList();
    centreOnScreen(this);
}

PictureListEditor::~PictureListEditor() = default;

void PictureListEditor::followList()
{
    connect(&m_document, &ListDocument::reset, this, [this] {
        // A list loaded by another command numbers its entries anew: an edit under way
        // would store into the wrong entry, so it goes on as an addition.
        if (!m_ownSave)
            m_editing = false;
        // The rows must be let through before rowCount() is read below, because a view emptied by
        // showNoList or activated would count 0 whatever was loaded.
        m_rows->setShowing(true);
        if (!m_document.isPictureList())
            hide();
        // Without rows the boxes are emptied in either layout. Otherwise choosing row 0 runs
        // selectionChanged, which fills the boxes only in the browse layout, so texts in the
        // add/edit layout are kept.
        if (m_rows->rowCount() == 0)
            clearBoxes();
        else if (m_document.readToTheEnd())
            chooseRow(0);
        setPathLabels(m_document.path());
    });
    auto *language = qobject_cast<LanguageBox *>(m_controls.widget(QStringLiteral("LanguageBox")));
    // The button gets a function instead of a text, so it reads the word box at the moment it asks
    // and not as it was when the window was made.
    qobject_cast<SayButton *>(m_controls.widget(QStringLiteral("SayButton")))
        ->setSource(language, [this] { return m_wordBox->text(); });
    connect(&m_document, &ListDocument::reset, language,
            [this, language] { language->followList(m_document.path()); });
}

// In single selection mode, making an index current also selects it. When that changes the
// selection, selectionChanged loads the entry into the boxes and preview.
void PictureListEditor::chooseRow(int row)
{
    m_list->setCurrentIndex(m_rows->index(row, 0));
}

// Selects an entry without reloading it into the boxes. Blocking the selection model also silences
// the signals by which the view learns what to repaint, so the viewport is updated by hand. An
// entry that is not shown leaves the selection alone.
void PictureListEditor::chooseEntryQuietly(int entry)
{
    const int row = m_rows->rowOf(entry);
    if (row < 0)
        return;
    const QSignalBlocker quiet(m_list->selectionModel());
    chooseRow(row);
    m_list->viewport()->update();
}

// Made at the first use and kept. The connections belong inside the creation branch: made on each
// call, they would deliver every pick several times.
PictureFinder *PictureListEditor::finder()
{
    if (!m_finder) {
        m_finder = new PictureFinder(m_document, this);
        connect(m_finder, &PictureFinder::locationPicked, this, &PictureListEditor::takeLocation);
        connect(m_finder, &PictureFinder::picturePicked, this, &PictureListEditor::takePicture);
    }
    return m_finder;
}

void PictureListEditor::disableButtons()
{
    for (QPushButton *b : {m_add, m_edit, m_delete})
        b->setEnabled(false);
}

void PictureListEditor::enableButtons()
{
    for (QPushButton *b : {m_add, m_edit, m_delete})
        b->setEnabled(true);
}

bool PictureListEditor::inEditLayout() const
{
    // isHidden() speaks of the button's own state. isVisible() would also be false whenever the
    // whole window is hidden, and an edit under way would then pass for the browse layout.
    return !m_ok->isHidden();
}

int PictureListEditor::selectedRow() const
{
    // The current index can outlive the selection: clearSelection(), as used in deleteEntry,
    // leaves it in place. Both are tested so that a row no longer selected is not edited or
    // deleted.
    const QModelIndex current = m_list->currentIndex();
    return current.isValid() && m_list->selectionModel()->isSelected(current) ? current.row()
                                                                                : -1;
}

// --- private procedures ---

void PictureListEditor::clearBoxes()
{
    m_wordBox->clear();
    m_definitionBox->clear();
    m_preview->clear();
}

// The texts are stored as they stand in the boxes, outer spaces included; showEntry and the sort
// order trim them when reading. m_editing must be set correctly beforehand, as it alone decides
// between replacing and putting.
void PictureListEditor::storeEntryAt(int index)
{
    const ListEntry entry{m_wordBox->text(), m_definitionBox->text(), 0};
    if (m_editing)
        m_document.replaceEntry(index, entry);
    else
        m_document.putEntry(index, entry);
}

void PictureListEditor::showEntry(int index)
{
    // `index` is an entry index, not a row. The texts are set before the picture is loaded, so
    // they belong to the new entry even if loadPicture throws. setText does not emit textEdited,
    // so showing an entry never marks the document as changed.
    const ListEntry &entry = m_document.entryAt(index);
    m_wordBox->setText(entry.word.trimmed());
    m_definitionBox->setText(entry.definition.trimmed());
    // A picture that cannot be loaded leaves the preview as it was, without a word.
    const QString path = m_definitionBox->text();
    m_preview->setPicture(loadPicture(path, m_document.path()), path);
}

void PictureListEditor::showEditControls()
{
    for (QWidget *w : {static_cast<QWidget *>(m_add), static_cast<QWidget *>(m_edit),
                       static_cast<QWidget *>(m_delete), static_cast<QWidget *>(m_wordLabel),
                       static_cast<QWidget *>(m_definitionLabel)})
        w->hide();
    for (QWidget *w : {static_cast<QWidget *>(m_ok), static_cast<QWidget *>(m_cancel),
                       static_cast<QWidget *>(m_browse), static_cast<QWidget *>(m_wordBox),
                       static_cast<QWidget *>(m_definitionBox)})
        w->show();
    // While an entry is being written, the selection and the undo steps are locked, since either
    // could change what m_editedEntry refers to. showBrowseControls unlocks them, so every way out
    // of the layout has to go through it.
    m_list->setEnabled(false);
    m_search->setEnabled(false);
    m_steps->setAllowed(false);
}

void PictureListEditor::showBrowseControls()
{
    for (QWidget *w : {static_cast<QWidget *>(m_ok), static_cast<QWidget *>(m_cancel),
                       static_cast<QWidget *>(m_browse), static_cast<QWidget *>(m_wordBox),
                       static_cast<QWidget *>(m_definitionBox)})
        w->hide();
    for (QWidget *w : {static_cast<QWidget *>(m_add), static_cast<QWidget *>(m_edit),
                       static_cast<QWidget *>(m_delete), static_cast<QWidget *>(m_wordLabel),
                       static_cast<QWidget *>(m_definitionLabel)})
        w->show();
    m_list->setEnabled(true);
    m_search->setEnabled(true);
    m_steps->setAllowed(true);
}

void PictureListEditor::selectionChanged()
{
    const int row = selectedRow();
    if (row < 0 || inEditLayout())
        return;
    const int index = m_rows->entryIndex(row);
    ignoringFailures([&] { showEntry(index); });
}

void PictureListEditor::textEdited()
{
    m_document.markTyped();
}

// --- buttons ---

void PictureListEditor::addEntry()
{
    // A row selected by this search loads its entry into the boxes through selectionChanged, so
    // they are cleared afterwards, not before.
    findListItem(m_search->text(), *m_list);
    clearBoxes();
    // Nothing is selected, so the text searched for becomes the start of the new word.
    if (selectedRow() < 0)
        m_wordBox->setText(m_search->text());
    // Remembered before any typing, because textEdited reports each typed change to the document.
    // An entry that is given up puts this value back: a list that was unmodified is unmodified
    // again.
    m_modifiedBeforeEntry = m_document.isModified();
    showEditControls();
    m_editing = false;
    m_wordBox->setFocus();
}

void PictureListEditor::editEntry()
{
    findListItem(m_search->text(), *m_list);
    const int row = selectedRow();
    if (row < 0) {
        ui().beep();
        return;
    }
    m_modifiedBeforeEntry = m_document.isModified();
    showEditControls();
    m_editing = true;
    // The entry index is kept rather than the row, because rows follow the alphabet and can shift.
    // The boxes need no filling: selecting the row has done that.
    m_editedEntry = m_rows->entryIndex(row);
}

void PictureListEditor::storeEntry()
{
    const auto leaveStoringNothing = [this] {
        // Typing that was not stored changed nothing.
        m_document.setModified(m_modifiedBeforeEntry);
        // The layout has to change first, as selectionChanged returns at once while the add/edit
        // layout is showing.
        showBrowseControls();
        // Show the selected entry again rather than texts that were not stored.
        if (selectedRow() >= 0)
            selectionChanged();
        else
            clearBoxes();
    };
    // An entry needs both a word and a picture location. If either is blank or only spaces,
    // nothing is stored and the editor goes back to browsing.
    if (m_wordBox->text().trimmed().isEmpty() || m_definitionBox->text().trimmed().isEmpty()) {
        leaveStoringNothing();
        return;
    }

    bool missing = false;
    ErrorTrap trap(QStringLiteral("PictureListEditor.OKButton_Click"), TrapStyle::Ask,
                   [&missing](const Failure &f) -> std::optional<TrapAction> {
                       if (f.number != failure::FileNotFound)
                           return std::nullopt;
                       reportError(f, false);
                       missing = true;
                       return TrapAction::Leave;
                   });
    const QString path = m_definitionBox->text();
    const bool goOn = trap.step([&] { m_preview->setPicture(loadPicture(path, m_document.path()), path); });
    // Tested ahead of goOn, so a missing file gets its own message whatever step() returned. The
    // entry is given up here, whereas the goOn test below keeps the boxes open.
    if (missing) {
        ui().message(tr("Picture doesn't exist."));
        m_document.setModified(m_modifiedBeforeEntry);
        clearBoxes();
        showBrowseControls();
        return;
    }
    if (!goOn)
        return; // No: the entry stays in the boxes to be put right

    // An edit goes back to its own index. An addition goes one past the last entry, so with 7
    // entries it gets index 7; when the list box shows no rows it gets 0.
    const int index = m_editing ? m_editedEntry
                                : (m_rows->rowCount() == 0 ? 0 : int(m_document.entries().size()));
    // The list box follows the entry only once the entry is stored.
    ErrorTrap store(QStringLiteral("PictureListEditor.OKButton_Click"));
    // If storing fails, the add/edit layout stays with its texts, so nothing typed is lost.
    if (!store.step([&] { storeEntryAt(index); }))
        return;
    // The list shows the stored entry in its sorted place.
    m_rows->setShowing(true);
    chooseEntryQuietly(index);
    showBrowseControls();
}

void PictureListEditor::cancelEntry()
{
    m_document.setModified(m_modifiedBeforeEntry);
    // Browse layout first, since selectionChanged does nothing in the other one. A cancelled edit
    // then shows the selected entry as stored, while a cancelled addition just empties the boxes.
    showBrowseControls();
    if (m_editing)
        selectionChanged();
    else
        clearBoxes();
}

void PictureListEditor::deleteEntry()
{
    ignoringFailures([&] {
        findListItem(m_search->text(), *m_list);
        const int p = selectedRow();
        if (p < 0) {
            ui().beep();
            return;
        }
        // Read before the removal, while row `p` still stands for the chosen entry.
        const int index = m_rows->entryIndex(p);
        if (index >= 0 && index < m_document.entries().size())
            m_document.removeEntry(index);
        // The row above the deleted one is chosen next: deleting row 3 chooses row 2. Deleting row
        // 0 chooses the new row 0, and when no row is left the selection and boxes are cleared
        // instead.
        const int q = p == 0 ? 0 : p - 1;
        if (q < m_rows->rowCount()) {
            chooseRow(q);
        } else {
            m_list->clearSelection();
            clearBoxes();
        }
    });
}

void PictureListEditor::browse()
{
    finder()->showFinder();
    // The preview shows what the location names now; the finder brings the rest.
    const QString path = m_definitionBox->text();
    try {
        m_preview->setPicture(loadPicture(path, m_document.path()), path);
    } catch (const Failure &) {
        // No message is shown, only the place is recorded. The preview keeps its picture, because
        // loadPicture threw before setPicture could run.
        errorState().errorSource = QStringLiteral("PictureListEditor.Command1_Click");
    }
}

void PictureListEditor::takeLocation(const QString &path)
{
    // setText does not emit textEdited, so picking a file does not mark the document; the location
    // counts only once storeEntry runs.
    m_definitionBox->setText(path);
}

void PictureListEditor::takePicture(const PicturePtr &picture, const QString &path)
{
    m_preview->setPicture(picture, path);
}

// --- leaving, saving and opening ---

bool PictureListEditor::pictureListIsOpen()
{
    // A document without a path passes as well, since there is no word list file that a save could
    // overwrite.
    if (!m_document.hasPath() || m_document.isPictureList())
        return true;
    // Never write a word list in the picture list format.
    ui().message(notPictureList());
    hide();
    return false;
}

void PictureListEditor::savePictureList()
{
    // The save numbers the live entries afresh in index order; an entry being edited
    // keeps its identity through that.
    const QList<ListEntry> &entries = m_document.entries();
    int renumbered = 0;
    // Counts the entries before the edited one that are live and have a word, which gives its
    // number after the save. With m_editedEntry at 5, entry 1 deleted and entry 3 blank, entries
    // 0, 2 and 4 count, so it becomes 3. This has to be done before the save changes the entries.
    for (int i = 0; i < m_editedEntry && i < entries.size(); ++i) {
        const ListEntry &e = entries.at(i);
        if (!e.deleted && !e.word.trimmed().isEmpty())
            ++renumbered;
    }
    m_ownSave = true;
    const QString before = m_document.path();
    // The qualifier is needed: the member of the same name hides the free function and takes no
    // arguments.
    const SaveOutcome outcome = lexicard::savePictureList(m_document);
    m_ownSave = false;
    if (outcome == SaveOutcome::NothingToSave) {
        ui().message(tr("This picture list does not contain any pictures. It will not be saved."));
        m_document.close();
    }
    // The new number is taken over only if the document came out unmodified and under the same
    // path. Otherwise the old index stands.
    if (m_editing && !m_document.isModified() && m_document.path() == before)
        m_editedEntry = renumbered;
}

void PictureListEditor::save()
{
    if (pictureListIsOpen())
        savePictureList();
}

void PictureListEditor::saveAndExit()
{
    hide();
    if (!pictureListIsOpen())
        return;
    savePictureList();
    if (m_document.entryCount() <= 0)
        m_document.close();
}

// Returns false only when the person declines to drop the changes, and the window then stays. On
// Yes the changes are dropped by loading the list again; a failed load is passed over and the
// window is hidden all the same. The modified flag is cleared first, so callers who need its old
// value must read it before calling.
bool PictureListEditor::leaveWithoutSaving()
{
    if (m_document.isModified()) {
        const Answer answer =
            ui().question(tr("Do you really want to exit without saving changes?"));
        errorState().errorResponse = short(answer);
        if (answer != Answer::Yes)
            return false;
        m_document.setModified(false);
        hide();
        ignoringFailures([&] { m_document.load(); });
        return true;
    }
    hide();
    return true;
}

void PictureListEditor::closeWithoutSaving()
{
    if (!leaveWithoutSaving())
        return;
    if (m_document.entryCount() <= 0)
        m_document.close();
}

void PictureListEditor::openAnotherList()
{
    // The open list is saved without asking; a word list is never written here.
    ignoringFailures([&] {
        if (m_document.isPictureList())
            savePictureList();
    });
    ignoringFailures([&] {
        // The path is emptied only after the save above, which works on the list still open.
        m_document.setPath(QString());
        m_document.releaseEditors();
    });
    QString chosen;
    try {
        chosen = chooseListFile();
    } catch (const Failure &f) {
        // The former path is already gone by now, so cancelling the dialog leaves the editor with
        // no list rather than returning to the previous one.
        if (f.number == failure::CancelError) {
            showNoList();
            return;
        }
    }
    m_document.setPath(chosen);
    if (chosen.isEmpty())
        disableButtons();
    else
        enableButtons();
    // A load that fails is passed over; the test below then decides by what the document holds
    // whether the editor can stay.
    ignoringFailures([&] { m_document.load(); });
    if (m_document.isPictureList())
        return;
    ui().message(notPictureList());
    hide();
}

void PictureListEditor::showNoList()
{
    // Hides the rows whatever the document still holds. They come back with the next reset of the
    // document or the next stored entry.
    m_rows->setShowing(false);
    disableButtons();
    m_wordBox->clear();
    m_definitionBox->clear();
    setPathLabels(m_document.path());
}

void PictureListEditor::openOn(NewPictureListOutcome outcome)
{
    switch (outcome) {
    case NewPictureListOutcome::NoList:
        showNoList();
        return;
    case NewPictureListOutcome::WordList:
        // The word list is the open list now; this editor does not edit it.
        ui().message(notPictureList());
        hide();
        return;
    case NewPictureListOutcome::Kept:
        return;
    case NewPictureListOutcome::PictureList:
        show();
        raise();
        // Activation sends WindowActivate, and activated() then sets the buttons, search field and
        // path label, so they are not set here.
        activateWindow();
        return;
    }
}

void PictureListEditor::setPathLabels(const QString &path)
{
    m_pathLabel->setText(path);
    m_pathLabel->setAccessibleDescription(path);
}

// --- window events ---

void PictureListEditor::activated()
{
    raise();
    if (m_document.hasPath()) {
        enableButtons();
    } else {
        m_rows->setShowing(false);
        disableButtons();
        m_wordBox->clear();
        m_definitionBox->clear();
    }
    // This runs at each activation, also on coming back from a dialog, so a search text does not
    // survive leaving the window.
    m_search->clear();
    setPathLabels(m_document.path());
}

bool PictureListEditor::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        activated();
    return QMainWindow::event(event);
}

bool PictureListEditor::eventFilter(QObject *watched, QEvent *event)
{
    // The window sees typed characters first: in the browse layout only the entry
    // list and its edit field take them. Space and Enter still press buttons.
    // Enter on a focused button presses it, as in a dialog.
    if (event->type() == QEvent::KeyPress && isVisible()) {
        // This part applies in both layouts. Returning true consumes the key, so the button is
        // pressed once and the key goes no further.
        const int key = static_cast<QKeyEvent *>(event)->key();
        auto *button = qobject_cast<QPushButton *>(watched);
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && button &&
            button->window() == this && button->isEnabled() && button->isVisible()) {
            button->click();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && isVisible() && !inEditLayout()) {
        auto *widget = qobject_cast<QWidget *>(watched);
        auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        // Counts printable characters without Ctrl, Alt or Meta. "k" and Shift+K are typed text;
        // Ctrl+S, Tab and the space are not, so shortcuts, focus movement and button presses still
        // work.
        const bool typed = !text.isEmpty() && text.at(0).isPrint() && text != QStringLiteral(" ") &&
                           !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier |
                                                 Qt::MetaModifier));
        if (typed && widget && widget->window() == this) {
            const QWidget *focused = QApplication::focusWidget();
            // With the focus on the Add button, "k" beeps and is swallowed; in the search field or
            // the list, which carry the tag, it passes through.
            if (!focused || focused->property(TagProperty).toString() != searchTag) {
                ui().beep();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void PictureListEditor::closeEvent(QCloseEvent *event)
{
    // Read first because leaveWithoutSaving clears the flag. The document is closed below only if
    // there were changes to drop and the list has no entries after them.
    const bool hadChanges = m_document.isModified();
    if (!leaveWithoutSaving()) {
        event->ignore();
        return;
    }
    event->ignore(); // hidden, not closed: the window keeps its entry list
    if (hadChanges && m_document.entryCount() <= 0)
        m_document.close();
}

void PictureListEditor::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The controls are given the growth over the design size, not the size itself: a central
    // widget 450 pixels wide on a 400 pixel design passes 50. At the design size the difference is
    // zero.
    m_controls.follow(centralWidget()->size() -
                       twips::toPixels(layout::pictureListEditorSize()));
}

} // namespace lexicard
