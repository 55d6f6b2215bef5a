#pragma once

#include "gui/widgets/FormAnimation.h"

#include <QDialog>
#include <QUrl>

#include <functional>

class QLabel;

// The about window: the maker's web site and support address, opened and closed with an animation.
// It never blocks the main window.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    // Opens a web address with the desktop's default program; true when that worked.
    using UrlOpener = std::function<bool(const QUrl &)>;

    static QUrl websiteAddress();
    static QString supportAddress();

    explicit AboutDialog(QWidget *owner = nullptr);

    // What a click on a logo of the main window does: shows the window with its appearing
    // effect, or plays that effect again from the start while the window is open.
    void showAnimated();

    void setUrlOpener(UrlOpener opener);
    FormAnimation &animation() { return m_animation; }

public slots:
    // Escape closes the window the same way as its close button.
    void reject() override;

protected:
    // The close goes on once the disappearing effect has hidden the window.
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openWebsite();
    void markLinkVisited();

    FormAnimation m_animation;
    UrlOpener m_openUrl;
    QLabel *m_link;
};
