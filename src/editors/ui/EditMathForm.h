#pragma once

#include "editors/MathFacts.h"
#include "widgets/ControlSet.h"

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace lexicard {

class DatabaseEditor;
class RandomSource;

// "Add Math Funtions To List": appends arithmetic facts to the open word list and to
// the word list editor's entry list. Modal; made afresh for each showing, its controls
// read from the store.
class EditMathForm : public QDialog
{
    Q_OBJECT
public:
    explicit EditMathForm(DatabaseEditor &editor, QWidget *parent = nullptr);

    // Where "Add Functions" takes its random source from; one source per press.
    // The program seeds from the clock; tests give a fixed seed.
    using RandomFactory = std::function<std::unique_ptr<RandomSource>()>;
    static void setRandomFactory(RandomFactory factory);

    void GetMathListSettings();
    void SaveMathListSettings();
    math::FactOptions currentOptions() const;

    void Command1_Click(); // "Add Functions"
    void Command2_Click(); // "Cancel"

protected:
    void showEvent(QShowEvent *event) override;

private:
    void randomTextChanged();

    DatabaseEditor &m_editor;
    controls::ControlSet m_controls;
    QCheckBox *m_add = nullptr;
    QCheckBox *m_sub = nullptr;
    QCheckBox *m_mult = nullptr;
    QCheckBox *m_div = nullptr;
    QLineEdit *m_from = nullptr;
    QLineEdit *m_to = nullptr;
    QRadioButton *m_all = nullptr;
    QRadioButton *m_random = nullptr;
    QLineEdit *m_number = nullptr;
    QCheckBox *m_negative = nullptr;
    QCheckBox *m_fraction = nullptr;
};

} // namespace lexicard
