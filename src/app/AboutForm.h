#pragma once

#include <QWidget>

namespace lexicard {

// "About Lexicard": icon, product name and version; closed with its close box.
class AboutForm : public QWidget
{
    Q_OBJECT
public:
    explicit AboutForm(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace lexicard
