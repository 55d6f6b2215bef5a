#pragma once

#include "qr/QrCode.h"

#include <QWidget>

#include <optional>

// A QR code drawn with whole pixels a module and the light margin around it that readers need.
class QrCodeView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int quietModules = 4;

    explicit QrCodeView(QWidget *parent = nullptr);

    // Nothing is drawn for an empty text or one too long for a code.
    void setText(const QString &text);
    const std::optional<QrCode> &code() const { return m_code; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<QrCode> m_code;
};
