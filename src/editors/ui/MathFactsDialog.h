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

class ListDocument;
class RandomSource;

// "Add Math Funtions To List": puts arithmetic facts into `list` from `firstIndex` on
// and tells the editor that opened it (factsAdded). Modal; made afresh for each
// showing, its controls read from the store.
class MathFactsDialog : public QDialog
{
    Q_OBJECT
public:
    MathFactsDialog(ListDocument &list, int firstIndex, QWidget *parent = nullptr);

    // Where "Add Functions" takes its random source from; one source per press.
    // The program seeds from the clock; tests give a fixed seed.
    using RandomFactory = std::function<std::unique_ptr<RandomSource>()>;
    static void setRandomFactory(RandomFactory factory);

    void readSettings();
    void storeSettings();
    math::FactOptions currentOptions() const;

    void addFacts(); // "Add Functions"
    void cancel(); // "Cancel"

signals:
    // `count` facts now stand in the list from `first` on.
    void factsAdded(int first, int count);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void randomTextChanged();

    ListDocument &m_list;
    int m_firstIndex = 0;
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
