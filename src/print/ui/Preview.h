#pragma once

#include "cards/CardSet.h"

#include <QWidget>
#include <functional>

namespace lexicard {

// The "Print Preview" window. It rebuilds the whole document of `set` every time
// it becomes active, reading the main window's current options through `options`.
// Closing it deletes it; the main window makes a new one at the next showing.
class Preview : public QWidget
{
    Q_OBJECT
public:
    Preview(const CardSet &set, std::function<CardOptions()> options, QWidget *parent = nullptr);
    ~Preview() override;

private:
    struct Impl;
    Impl *d;
};

} // namespace lexicard
