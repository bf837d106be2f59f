/*
 * Runs the dialog that turns a word list into a picture list, and the function that gathers the
 * words and opens it. The state is m_items, whose index is also the table row: matchAll fills it
 * from the picture library, and swapPicture, choosePictureFile, setWord and removeWord change one
 * entry and then redraw through showRow. Nothing is read back from the table except an edited
 * word, so a change to m_items must be followed by showRow to become visible. save writes m_items
 * to disk in the style the outlines box shows.
 */
#include "editors/ui/MakePictureList.h"

#include "core/Failure.h"
#include "widgets/ListFileDialog.h"
#include "core/UserInterface.h"
#include "editors/PictureFiles.h"
#include "editors/ui/LibraryLanguageBox.h"
#include "lists/ListDocument.h"
#include "widgets/Centre.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace lexicard {

namespace {

// Sides of the square pictures in pixels. Row height and label size are derived from PictureSize:
// rows are 64 + 12 = 76 high and the label is at least 64 + 8 = 72 each way, so the picture fits
// with a margin.
constexpr int PictureSize = 64;
constexpr int OtherSize = 40;
// How many other pictures are asked for per word. matchAll and setWord both pass it, so an edited
// word is offered as many choices as it would get in a full match.
constexpr int Alternatives = 5;

// The values are used directly as table column numbers, 0 to 3, so their order must agree with the
// header labels and the column count given in the constructor.
enum Column { WordColumn, PictureColumn, OthersColumn, ActionsColumn };

} // namespace

// Builds the controls first and calls matchAll near the end, because matching reads the language
// box and drawing the rows needs the table, the outlines box and the summary label.
MakePictureList::MakePictureList(const QStringList &words, const QString &sourceList,
                                 QWidget *parent)
    : QDialog(parent), m_sourceList(sourceList)
{
    setObjectName(QStringLiteral("MakePictureList"));
    setWindowTitle(tr("Make a Picture List"));
    // Items start with a word and nothing else; matchAll adds the pictures.
    for (const QString &word : words)
        m_items << PictureListItem{word, {}, {}, {}};

    auto *intro =
        new QLabel(tr("Each word has the picture that matches it best. Click one of the other "
                      "pictures to use it instead, change a word to look again, choose a "
                      "picture file of your own, or remove a word. Words without a picture "
                      "keep their caption."),
                   this);
    intro->setWordWrap(true);

    auto *languageCaption = new QLabel(tr("&Language of the words:"), this);
    m_language = new QComboBox(this);
    m_language->setObjectName(QStringLiteral("LanguageBox"));
    m_language->setAccessibleName(tr("Language of the words"));
    languageCaption->setBuddy(m_language);
    // Done before the first matchAll, which takes the language from this box.
    fillLibraryLanguages(m_language, sourceList);
    m_outlines = new QCheckBox(tr("&Outlines, for colouring in"), this);
    m_outlines->setObjectName(QStringLiteral("OutlineCheck"));
    m_outlines->setEnabled(PictureLibrary::installed().hasOutlines());
    auto *options = new QHBoxLayout;
    options->addWidget(languageCaption);
    options->addWidget(m_language, 1);
    options->addSpacing(12);
    options->addWidget(m_outlines);

    m_table = new QTableWidget(0, 4, this);
    m_table->setObjectName(QStringLiteral("PictureRows"));
    m_table->setAccessibleName(tr("Words and their pictures"));
    m_table->setHorizontalHeaderLabels(
        {tr("Word"), tr("Picture"), tr("Other pictures"), QString()});
    m_table->verticalHeader()->setDefaultSectionSize(PictureSize + 12);
    m_table->horizontalHeader()->setSectionResizeMode(WordColumn, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionResizeMode(PictureColumn, QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(OthersColumn, QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(ActionsColumn, QHeaderView::ResizeToContents);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_summary = new QLabel(this);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *saveButton =
        buttons->addButton(tr("&Save Picture List..."), QDialogButtonBox::AcceptRole);
    saveButton->setObjectName(QStringLiteral("SaveButton"));
    QPushButton *cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("CancelButton"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(options);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_summary);
    layout->addWidget(buttons);

    // activated fires when the person chooses an entry, not when the index is set by code. That is
    // why setLanguage has to remember the language and match again itself.
    connect(m_language, &QComboBox::activated, this, [this] {
        rememberLibraryLanguage(m_language, m_sourceList);
        matchAll();
    });
    // toggled also fires when code changes the box, so setOutlines needs no redraw of its own. The
    // matches do not depend on the style; redrawing is enough, and swaps and picked files survive.
    connect(m_outlines, &QCheckBox::toggled, this, [this] {
        for (int row = 0; row < m_items.size(); ++row)
            showRow(row);
    });
    // itemChanged is also emitted when showRow puts a new item into the table. m_filling tells
    // those changes from an edit by the person.
    connect(m_table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (!m_filling && item->column() == WordColumn)
            setWord(item->row(), item->text());
    });
    // The button's own click is used so that the dialog closes only if save returns true. A
    // cancelled file dialog, a refused replacement or a failed write leaves it open with the
    // choices intact.
    connect(saveButton, &QPushButton::clicked, this, [this] {
        if (save())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    matchAll();
    resize(720, 560);
    centreOnScreen(this);
}

QString MakePictureList::language() const
{
    return m_language->currentData().toString();
}

// A language the box does not offer is ignored: the current choice, the remembered one and the
// pictures stay as they are.
void MakePictureList::setLanguage(const QString &locale)
{
    const int row = m_language->findData(locale);
    if (row < 0)
        return;
    m_language->setCurrentIndex(row);
    rememberLibraryLanguage(m_language, m_sourceList);
    matchAll();
}

void MakePictureList::setOutlines(bool outlines)
{
    m_outlines->setChecked(outlines);
}

PictureStyle MakePictureList::style() const
{
    return m_outlines->isChecked() ? PictureStyle::Outline : PictureStyle::Colour;
}

// Looks up every word again in the current language. Only the words are carried over into the new
// items, so swapped pictures and files picked by hand are given up here, unlike in setWord, which
// keeps the file.
void MakePictureList::matchAll()
{
    QStringList words;
    for (const PictureListItem &item : std::as_const(m_items))
        words << item.word;
    m_items = matchPictures(PictureLibrary::installed(), words, language(), Alternatives);
    m_filling = true;
    m_table->setRowCount(int(m_items.size()));
    m_filling = false;
    for (int row = 0; row < m_items.size(); ++row)
        showRow(row);
}

// Rebuilds the row's four cells from its item and then recounts the summary. The cell widgets are
// new each time; setCellWidget hands them to the table, which disposes of the ones they replace.
void MakePictureList::showRow(int row)
{
    const PictureListItem &item = m_items.at(row);
    PictureLibrary &library = PictureLibrary::installed();
    // Without the flag, setItem would trigger itemChanged, which calls setWord, which calls
    // showRow again without end.
    m_filling = true;
    auto *word = new QTableWidgetItem(item.word);
    m_table->setItem(row, WordColumn, word);
    m_filling = false;

    auto *picture = new QLabel;
    picture->setAlignment(Qt::AlignCenter);
    picture->setMinimumSize(PictureSize + 8, PictureSize + 8);
    // A file picked by hand takes precedence over the library's picture. Its path does not depend
    // on the style, so the outlines box leaves such a picture unchanged.
    const QString file = !item.file.isEmpty() ? item.file : library.pictureFile(item.code, style());
    if (item.hasPicture()) {
        const QIcon icon(file);
        picture->setPixmap(icon.pixmap(PictureSize, PictureSize));
        const QString name = !item.file.isEmpty() ? QFileInfo(item.file).fileName()
                                                  : library.picture(item.code, language()).name;
        picture->setToolTip(name);
        // The word is part of the accessible name here and on the buttons below, because otherwise
        // the controls of different rows would read the same.
        picture->setAccessibleName(tr("Picture of %1: %2").arg(item.word, name));
    } else {
        picture->setText(tr("No picture"));
        picture->setAccessibleName(tr("No picture for %1").arg(item.word));
    }
    m_table->setCellWidget(row, PictureColumn, picture);

    auto *others = new QWidget;
    auto *othersLayout = new QHBoxLayout(others);
    othersLayout->setContentsMargins(4, 0, 4, 0);
    for (int i = 0; i < item.alternatives.size(); ++i) {
        auto *button = new QToolButton(others);
        const QString code = item.alternatives.at(i);
        const QString name = library.picture(code, language()).name;
        button->setObjectName(QStringLiteral("Other%1").arg(i));
        button->setIcon(QIcon(library.pictureFile(code, style())));
        button->setIconSize(QSize(OtherSize, OtherSize));
        button->setToolTip(name);
        button->setAccessibleName(tr("Use %1 for %2").arg(name, item.word));
        othersLayout->addWidget(button);
        // These buttons keep the row number they were made with, so a row that moves must be
        // redrawn; removeWord does that for the rows below the removed one.
        connect(button, &QToolButton::clicked, this, [this, row, i] { swapPicture(row, i); });
    }
    othersLayout->addStretch();
    m_table->setCellWidget(row, OthersColumn, others);

    auto *actions = new QWidget;
    auto *actionsLayout = new QHBoxLayout(actions);
    actionsLayout->setContentsMargins(4, 0, 4, 0);
    auto *choose = new QPushButton(tr("Choose..."), actions);
    choose->setObjectName(QStringLiteral("ChooseButton"));
    choose->setAccessibleName(tr("Choose a picture file for %1").arg(item.word));
    auto *remove = new QPushButton(tr("Remove"), actions);
    remove->setObjectName(QStringLiteral("RemoveButton"));
    remove->setAccessibleName(tr("Remove %1").arg(item.word));
    actionsLayout->addWidget(choose);
    actionsLayout->addWidget(remove);
    m_table->setCellWidget(row, ActionsColumn, actions);
    // The row a button sits in is looked up when pressed: rows above may be gone by then.
    const auto rowOf = [this](QWidget *cell) {
        for (int r = 0; r < m_table->rowCount(); ++r) {
            if (m_table->cellWidget(r, ActionsColumn) == cell)
                return r;
        }
        return -1;
    };
    // The cell widget identifies the row. If it is no longer in the table, rowOf gives -1 and the
    // press does nothing.
    connect(choose, &QPushButton::clicked, this, [this, actions, rowOf] {
        if (const int r = rowOf(actions); r >= 0)
            choosePictureFile(r);
    });
    connect(remove, &QPushButton::clicked, this, [this, actions, rowOf] {
        if (const int r = rowOf(actions); r >= 0)
            removeWord(r);
    });

    // Counted over the whole list, not just this row, so redrawing any single row brings the
    // summary up to date.
    int found = 0;
    for (const PictureListItem &i : std::as_const(m_items))
        found += i.hasPicture() ? 1 : 0;
    m_summary->setText(tr("%1 of %2 words have a picture.").arg(found).arg(m_items.size()));
}

// Exchanges the main picture with one of the others. With code A and others B, C, D, alternative 1
// gives code C and others B, A, D. An index out of range changes nothing.
void MakePictureList::swapPicture(int row, int alternative)
{
    if (row < 0 || row >= m_items.size())
        return;
    PictureListItem &item = m_items[row];
    if (alternative < 0 || alternative >= item.alternatives.size())
        return;
    const QString chosen = item.alternatives.at(alternative);
    // Without a library picture there is nothing to put back, so the list shrinks: no code and
    // others B, C, D with alternative 1 gives code C and others B, D.
    if (item.code.isEmpty())
        item.alternatives.removeAt(alternative);
    else
        item.alternatives[alternative] = item.code;
    item.code = chosen;
    // A file left in place would still be shown instead of the chosen picture.
    item.file.clear();
    showRow(row);
}

void MakePictureList::choosePictureFile(int row)
{
    if (row < 0 || row >= m_items.size())
        return;
    QStringList filters{tr("Pictures (%1)").arg(supportedPicturePatterns().join(u' ')),
                        tr("All Files (*)")};
    const auto chosen = ui().chooseFile(tr("Choose a Picture"), filters);
    if (!chosen || chosen->isEmpty())
        return;
    // The library code and the alternatives stay in the item, so a later swap can return to a
    // library picture.
    m_items[row].file = *chosen;
    showRow(row);
}

void MakePictureList::removeWord(int row)
{
    if (row < 0 || row >= m_items.size())
        return;
    // Item and table row go together to keep their indexes equal. Of five words, removing row 2
    // moves rows 3 and 4 to 2 and 3, and both are redrawn. Removing row 4 leaves nothing below it,
    // so row 0 is redrawn just to refresh the count.
    m_items.removeAt(row);
    m_table->removeRow(row);
    // The rows below moved up: their buttons learn their new rows.
    for (int r = row; r < m_items.size(); ++r)
        showRow(r);
    if (m_items.isEmpty())
        m_summary->setText(tr("No words left."));
    else if (row >= m_items.size())
        showRow(0); // the count
}

// Looks for pictures for one edited word and leaves the other rows alone. A blank word is not
// looked up, and the item keeps its old one.
void MakePictureList::setWord(int row, const QString &word)
{
    if (row < 0 || row >= m_items.size() || word.trimmed().isEmpty())
        return;
    // One word goes in, and front() relies on at least one item coming back, even for a word
    // without a match.
    const PictureListItem found =
        matchPictures(PictureLibrary::installed(), {word.trimmed()}, language(), Alternatives).front();
    PictureListItem &item = m_items[row];
    item.word = found.word;
    // A file picked by hand stays; the library's choice follows the new word.
    item.code = found.code;
    item.alternatives = found.alternatives;
    showRow(row);
}

// Uses the open list's words if it is a word list that has some; a picture list or an empty list
// leads to the file dialog instead.
MakePictureList *makePictureListFrom(const ListDocument &list, QWidget *parent)
{
    if (!PictureLibrary::installed().isAvailable()) {
        ui().message(MakePictureList::tr("The picture library is not installed."));
        return nullptr;
    }
    QStringList words;
    QString source = list.path();
    if (!list.isPictureList())
        words = wordsOfList(list.entries());
    if (words.isEmpty()) {
        // No word list open: the person names one.
        try {
            // source is replaced as well, so the dialog remembers its language for, and suggests a
            // file name from, the list actually used.
            source = chooseListFile(MakePictureList::tr("Choose a Word List"));
        } catch (const Failure &) {
            return nullptr;
        }
        if (source.isEmpty())
            return nullptr;
        ListDocument other;
        other.setPath(source);
        try {
            // A failed load is not reported here. If it leaves no entries, the message about a
            // list without words follows.
            other.load();
        } catch (const Failure &) {
        }
        if (!other.isPictureList())
            words = wordsOfList(other.entries());
        if (words.isEmpty()) {
            ui().message(
                MakePictureList::tr("%1 holds no words to find pictures for.").arg(source));
            return nullptr;
        }
    }
    auto *dialog = new MakePictureList(words, source, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // open returns at once, so the caller receives a dialog still in use. It deletes itself on
    // closing, and the pointer must not be kept beyond that.
    dialog->open();
    return dialog;
}

bool MakePictureList::save()
{
    if (m_items.isEmpty()) {
        ui().message(tr("There are no words to make a picture list of."));
        return false;
    }
    const QFileInfo source(m_sourceList);
    // Suggests a name beside the word list: "animals.DAT" becomes "animals pictures.DAT" in the
    // same folder. completeBaseName cuts at the last dot only, so "unit.1.DAT" gives "unit.1
    // pictures.DAT".
    const QString suggested =
        m_sourceList.isEmpty()
            ? QStringLiteral("pictures.DAT")
            : source.absoluteDir().filePath(source.completeBaseName() + QStringLiteral(" pictures.DAT"));
    const auto chosen = ui().chooseSaveFile(tr("Save the Picture List"), suggested,
                                            listFileFilters().join(QStringLiteral(";;")));
    if (!chosen || chosen->isEmpty())
        return false;
    // The extension is settled before the check for an existing file, so the question concerns the
    // very path that will be written.
    const QString path = withListExtension(*chosen);
    if (QFileInfo::exists(path) &&
        ui().questionDefaultNo(tr("%1 already exists. Replace it?").arg(path)) != Answer::Yes)
        return false;
    try {
        writePictureList(PictureLibrary::installed(), path, m_items, style());
    } catch (const Failure &failure) {
        ui().message(failure.description);
        return false;
    }
    // The new list's words are in the same language as the word list's.
    rememberLibraryLanguage(m_language, path);
    // Emitted only after the write has succeeded, so receivers can open the file.
    emit pictureListSaved(path);
    return true;
}

} // namespace lexicard
