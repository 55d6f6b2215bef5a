/*
 * Shows the program's messages, yes/no questions, text prompts and file choices as modal Qt
 * dialogs over the widget held as parent. That parent can be replaced after construction, so
 * dialogs shown before setParent use the constructor's parent.
 */
#include "app/QtPrompter.h"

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
    m_parent = parent;
}

void QtPrompter::showInformation(const QString &text)
{
    QMessageBox::information(m_parent, QApplication::applicationName(), text);
}

void QtPrompter::showError(const QString &text)
{
    // Errors carry a fixed caption instead of the application name the other boxes use.
    QMessageBox::critical(m_parent, QStringLiteral("Error"), text);
}

void QtPrompter::showMessage(const QString &text)
{
    // Built by hand rather than through a static helper so that the box shows no icon.
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok, m_parent);
    box.exec();
}

bool QtPrompter::confirm(const QString &text)
{
    // Yes is the default button, so Enter answers Yes; any answer other than Yes returns false.
    return QMessageBox::question(m_parent, QStringLiteral("Confirm"), text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes)
           == QMessageBox::Yes;
}

bool QtPrompter::confirmDefaultNo(const QString &text)
{
    // As confirm, but Enter answers No, for questions whose Yes loses something.
    return QMessageBox::question(m_parent, QStringLiteral("Confirm"), text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No)
           == QMessageBox::Yes;
}

QString QtPrompter::inputBox(const QString &caption, const QString &prompt, const QString &defaultText)
{
    bool accepted = false;
    const QString text =
        QInputDialog::getText(m_parent, caption, prompt, QLineEdit::Normal, defaultText, &accepted);
    // A cancel returns the default text, so a caller cannot tell it from accepting that text
    // unchanged.
    return accepted ? text : defaultText;
}

QString QtPrompter::openFileName(const QString &filter, const QString &defaultExtension,
                                 const QString &initialFolder, const QString &lastFileName)
{
    // The filter comes as "description|pattern"; Qt wants "description (pattern)".
    const QStringList parts = filter.split(QLatin1Char('|'));
    // "Tournaments|*.trn" becomes "Tournaments (*.trn)"; a filter with no bar or with two bars is
    // passed on unchanged.
    const QString qtFilter = parts.size() == 2 ? QStringLiteral("%1 (%2)").arg(parts[0], parts[1]) : filter;
    QFileDialog dialog(m_parent, QString(), initialFolder, qtFilter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A name that does not exist may be typed, as in any open-file dialog of the program.
    dialog.setFileMode(QFileDialog::AnyFile);
    // A typed name without a suffix gets the default extension appended.
    dialog.setDefaultSuffix(defaultExtension);
    if (!lastFileName.isEmpty())
        dialog.selectFile(lastFileName);
    // An empty string tells the caller that nothing was chosen.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return QDir::toNativeSeparators(dialog.selectedFiles().first());
}
