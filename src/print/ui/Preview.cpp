#include "print/ui/Preview.h"

namespace lexicard {

// Scaffold: replaced by the real preview window.
struct Preview::Impl
{
};

Preview::Preview(const CardSet &, std::function<CardOptions()>, QWidget *parent)
    : QWidget(parent), d(new Impl)
{
    setWindowTitle(QStringLiteral("Print Preview"));
}

Preview::~Preview()
{
    delete d;
}

} // namespace lexicard
