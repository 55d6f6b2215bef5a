#pragma once

#include <QPixmap>
#include <QRect>
#include <QString>

class ClickableLabel;
class QWidget;

// The program's logo, drawn in code.
namespace Logo {

QPixmap picture(const QSize &size);
// The logo as a clickable picture that opens the about dialog.
ClickableLabel *pictureLabel(QWidget *parent, const QString &name, const QRect &geometry);

} // namespace Logo
