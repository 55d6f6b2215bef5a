#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QrCodeView;

// Turns the live view for players' phones on and off, and shows where to find it: the address as a
// link and as a QR code. It never blocks the main window.
class LiveViewDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LiveViewDialog(QWidget *owner = nullptr);

    // The view runs at `address`.
    void showAddress(const QString &address);
    // The view is off; a reason when it could not start.
    void showStopped(const QString &reason = QString());

signals:
    void liveViewToggled(bool on);

private:
    QCheckBox *m_enabled;
    QLabel *m_address;
    QrCodeView *m_code;
};
