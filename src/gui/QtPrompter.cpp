/*
 * Implements Prompter with modal Qt dialogs opened over m_parent. Message boxes and Yes/No
 * questions share the ask helper, which shows plain text and returns the button pressed. The file
 * dialogs turn the program's description|pattern filters into Qt's form and return paths with
 * native separators. Each cancelled dialog returns a fixed value: the default text for inputBox
 * and an empty text for the others.
 */
#include "gui/QtPrompter.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

QtPrompter::QtPrompter(QWidget *parent)
    : m_parent(parent)
{
}

void QtPrompter::setParent(QWidget *parent)
{
    // Dialogs opened afterwards use the new parent; the widget is not owned.
    m_parent = parent;
}

namespace {

// Messages quote names and values from files and the database: they are shown as typed, never as markup.
QMessageBox::StandardButton ask(QWidget *parent, QMessageBox::Icon icon, const QString &caption, const QString &text,
                                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, caption, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    // exec returns the standard button that closed the box, which confirm compares with Yes.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

void QtPrompter::showInformation(const QString &text)
{
    // Information and plain messages are captioned with the application name.
    ask(m_parent, QMessageBox::Information, QApplication::applicationName(), text, QMessageBox::Ok, QMessageBox::Ok);
}

void QtPrompter::showError(const QString &text)
{
    ask(m_parent, QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok, QMessageBox::Ok);
}

void QtPrompter::showMessage(const QString &text)
{
    ask(m_parent, QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtPrompter::confirm(const QString &text)
{
    return ask(m_parent, QMessageBox::Question, QStringLiteral("Confirm"), text, QMessageBox::Yes | QMessageBox::No,
               QMessageBox::Yes)
           == QMessageBox::Yes;
}

bool QtPrompter::confirmDefaultNo(const QString &text)
{
    // The default is No, so pressing Enter does not confirm.
    return ask(m_parent, QMessageBox::Question, QStringLiteral("Confirm"), text, QMessageBox::Yes | QMessageBox::No,
               QMessageBox::No)
           == QMessageBox::Yes;
}

QString QtPrompter::inputBox(const QString &caption, const QString &prompt, const QString &defaultText)
{
    bool accepted = false;
    const QString text = QInputDialog::getText(m_parent, caption, prompt, QLineEdit::Normal, defaultText, &accepted);
    // A cancel and an accepted, unchanged default give the same result.
    return accepted ? text : defaultText;
}

QString QtPrompter::saveFileName(const QString &filter, const QString &defaultExtension,
                                 const QString &suggestedFileName)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Example: "CSV files|*.csv" becomes "CSV files (*.csv)". Any text without exactly one bar is
    // passed on unchanged.
    const QString qtFilter = parts.size() == 2 ? QStringLiteral("%1 (%2)").arg(parts[0], parts[1]) : filter;
    // No starting folder is given, so the dialog picks its own.
    QFileDialog dialog(m_parent, QString(), QString(), qtFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A typed name without an extension gets it added, so "results" becomes "results.csv".
    dialog.setDefaultSuffix(defaultExtension);
    dialog.selectFile(suggestedFileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    // Only the first selected file is returned, with the platform's separators.
    return QDir::toNativeSeparators(dialog.selectedFiles().first());
}

QString QtPrompter::chooseItem(const QString &caption, const QString &prompt, const QStringList &items)
{
    bool accepted = false;
    // The first item starts selected, and the list cannot be edited into a new value.
    const QString item = QInputDialog::getItem(m_parent, caption, prompt, items, 0, false, &accepted);
    return accepted ? item : QString();
}

QString QtPrompter::openFileName(const QString &filter, const QString &defaultExtension, const QString &initialFolder,
                                 const QString &lastFileName)
{
    // The filter comes as "description|pattern"; Qt wants "description (pattern)".
    const QStringList parts = filter.split(QLatin1Char('|'));
    const QString qtFilter = parts.size() == 2 ? QStringLiteral("%1 (%2)").arg(parts[0], parts[1]) : filter;
    QFileDialog dialog(m_parent, QString(), initialFolder, qtFilter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A name that does not exist may be typed, as in any open-file dialog of the program.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultExtension);
    // An empty last name leaves the dialog with no file selected.
    if (!lastFileName.isEmpty())
        dialog.selectFile(lastFileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return QDir::toNativeSeparators(dialog.selectedFiles().first());
}
