/*
 * Shows the live view's state in a checkbox, an address link and a QR code, and passes only the
 * director's own clicks on the box on through liveViewToggled. The owner sets the shown state with
 * showAddress() when the view runs and with showStopped() when it is off or could not start. Both
 * block the box's signal while they set it, so their updates never come back as a request.
 */
#include "gui/dialogs/LiveViewDialog.h"

#include "gui/widgets/QrCodeView.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

LiveViewDialog::LiveViewDialog(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("dlgLiveView"));
    setWindowTitle(QStringLiteral("Live View"));
    auto *layout = new QVBoxLayout(this);
    m_enabled = new QCheckBox(QStringLiteral("Live view on the network"), this);
    m_enabled->setObjectName(QStringLiteral("cbLiveView"));
    layout->addWidget(m_enabled);
    auto *hint = new QLabel(
        QStringLiteral("Players on the same network open this address or scan the code to follow the clock."), this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    m_address = new QLabel(this);
    m_address->setObjectName(QStringLiteral("lblLiveViewAddress"));
    m_address->setTextInteractionFlags(Qt::TextBrowserInteraction);
    m_address->setOpenExternalLinks(true);
    m_address->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_address);
    m_code = new QrCodeView(this);
    m_code->setObjectName(QStringLiteral("qrLiveView"));
    m_code->setMinimumSize(200, 200);
    layout->addWidget(m_code, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    connect(m_enabled, &QCheckBox::toggled, this, &LiveViewDialog::liveViewToggled);
    // Each dialog opens in the off state, with the default text and the code hidden, until the
    // owner says otherwise.
    showStopped();
}

void LiveViewDialog::showAddress(const QString &address)
{
    // Without the blocker, checking the box here would emit liveViewToggled(true) and ask to start
    // a view that is already running.
    const QSignalBlocker quiet(m_enabled);
    m_enabled->setChecked(true);
    // The address is the program's own, built from a number and a port; escaped all the same.
    m_address->setTextFormat(Qt::RichText);
    m_address->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(address.toHtmlEscaped()));
    m_address->setAccessibleName(address);
    // The code carries the bare address, not the escaped link text.
    m_code->setText(address);
    m_code->show();
}

void LiveViewDialog::showStopped(const QString &reason)
{
    const QSignalBlocker quiet(m_enabled);
    m_enabled->setChecked(false);
    // Plain text, so a reason shows exactly as written and is never read as markup.
    m_address->setTextFormat(Qt::PlainText);
    m_address->setText(reason.isEmpty() ? QStringLiteral("The live view is off.") : reason);
    m_address->setAccessibleName(m_address->text());
    m_code->setText(QString());
    m_code->hide();
}
