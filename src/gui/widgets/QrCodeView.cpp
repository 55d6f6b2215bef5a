/*
 * Holds the QR code encoded from the last text given and paints it as black squares on white. The
 * code is centred and drawn as large as whole pixels per module allow.
 */
#include "gui/widgets/QrCodeView.h"

#include <QPainter>

QrCodeView::QrCodeView(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void QrCodeView::setText(const QString &text)
{
    // A failed encode also leaves no code, so the accessible name is cleared just as for an empty
    // text.
    m_code = text.isEmpty() ? std::nullopt : QrCode::encode(text.toUtf8());
    setAccessibleName(m_code ? QStringLiteral("QR code of ") + text : QString());
    update();
}

QSize QrCodeView::sizeHint() const
{
    return QSize(240, 240);
}

void QrCodeView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!m_code)
        return;
    const int modules = m_code->size() + 2 * quietModules;
    // Whole pixels keep every module the same size; blurred edges are what readers fail on.
    const int pixels = qMax(1, qMin(width(), height()) / modules);
    const QPoint origin((width() - pixels * modules) / 2 + quietModules * pixels,
                        (height() - pixels * modules) / 2 + quietModules * pixels);
    for (int y = 0; y < m_code->size(); ++y) {
        for (int x = 0; x < m_code->size(); ++x) {
            if (m_code->isDark(x, y))
                painter.fillRect(QRect(origin + QPoint(x * pixels, y * pixels), QSize(pixels, pixels)), Qt::black);
        }
    }
}
