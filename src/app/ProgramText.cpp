/*
 * Assembles the version texts and the opening log block from the program's version, platform name
 * and word size. The About text is built on the title text, so a changed title pattern shows in
 * both, and both look up their translation at the moment of the call.
 */
#include "app/ProgramText.h"

#include "core/ProgramDir.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QSysInfo>

namespace lexicard {

QString platformName()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("Windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macOS");
#elif defined(Q_OS_LINUX)
    return QStringLiteral("Linux");
#else
    return QSysInfo::kernelType();
#endif
}

QString wordSizeText()
{
    return QString::number(QSysInfo::WordSize) + QStringLiteral("-bit");
}

QString titleVersionText()
{
    return QCoreApplication::translate("lexicard::ProgramText", "Version %1 for %2")
        .arg(programVersion(), platformName());
}

QString aboutVersionText()
{
    // The log keeps the English word size; the window shows it in the person's language.
    return QCoreApplication::translate("lexicard::ProgramText", "%1 %2-bit")
        .arg(titleVersionText(), QString::number(QSysInfo::WordSize));
}

QString startupLogBlock()
{
    // completeBaseName() cuts at the last dot alone: a program file "cards.v2.exe" is logged as
    // "cards.v2".
    const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    const QStringList lines{
        QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat),
        exe,
        programDirectory(),
        programVersion(),
        wordSizeText(),
    };
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace lexicard
